// The document's checks before a run, a save, the iterator or a contest entry: six sections in a fixed
// order, the first failing check giving its code.
#include "CorvaneDoc.h"

#include "Engine.h"
#include "Presets.h"
#include "Transmission.h"
#include "shell/ComponentCodes.h"

namespace {

const ErrorCode kErrorRedline = 57;
const ErrorCode kErrorShiftTime = 58;

BOOL Fail(ErrorCode* code, ErrorCode value)
{
    *code = value;
    return FALSE;
}

BOOL FailWithPartCode(ErrorCode* code, short partCode)
{
    return Fail(code, static_cast<ErrorCode>(partCode));
}

}  // namespace

BOOL CCorvaneDoc::ValidateDocument(ErrorCode* code) const
{
    return ValidateTrack(code) && ValidateVehicle(code) && ValidateEngine(code) && ValidateDrivetrain(code) &&
           ValidateDriver(code) && ValidateWeather(code) && ValidateComponents(code);
}

BOOL CCorvaneDoc::ValidateLoadedValues(ErrorCode* code) const
{
    if (!ValidateComponents(code))
        return FALSE;
    // A redline that is not given yet is the engine section's to ask for; one that is given must run.
    if (m_RedlineRPM.IsValid() && !CEngine::IsRunnableRedline(m_RedlineRPM.GetValue()))
        return Fail(code, kErrorRedline);
    if (!IsRunnableShiftTime(m_ShiftTime.GetValue()))
        return Fail(code, kErrorShiftTime);
    return TRUE;
}

BOOL CCorvaneDoc::ValidateComponents(ErrorCode* code) const
{
    const ErrorCode outOfRange = m_Suspension.FindValueOutOfRange();
    if (outOfRange != 0)
        return Fail(code, outOfRange);
    short partCode = 0;
    int field = 0;
    if (!m_Steer.Validate(&partCode, &field))
        return Fail(code, ComponentRangeCode(COMPONENT_STEERING, 0, field));
    return TRUE;
}

BOOL CCorvaneDoc::ValidateTrack(ErrorCode* code) const
{
    if (m_Track.m_NumDivisions <= 1)
        return Fail(code, kErrorTrackData);
    // Divisions alone are not enough: the race line the run follows is laid on a closed loop of points.
    if (m_Track.m_NumPoints < kTrackMinPoints)
        return Fail(code, kErrorTrackData);
    return TRUE;
}

BOOL CCorvaneDoc::ValidateVehicle(ErrorCode* code) const
{
    if (!m_VehicleType.IsValid())
        return Fail(code, 41);
    short partCode = 0;
    if (!m_Vehicle.Validate(&partCode))
        return FailWithPartCode(code, partCode);
    return TRUE;
}

BOOL CCorvaneDoc::ValidateEngine(ErrorCode* code) const
{
    if (!m_EngineType.IsValid())
        return Fail(code, 1);
    if (!m_EngineDisplacement.IsValid())
        return Fail(code, 3);
    short partCode = 0;
    if (!m_PowerCurve.Validate(&partCode))
        return FailWithPartCode(code, partCode);
    if (!m_RedlineRPM.IsValid() || !CEngine::IsRunnableRedline(m_RedlineRPM.GetValue()))
        return Fail(code, kErrorRedline);
    return TRUE;
}

BOOL CCorvaneDoc::ValidateDrivetrain(ErrorCode* code) const
{
    // An entry no table row holds (a file can carry one) counts as no type at all.
    if (!m_TransmissionType.IsValid() || !IsKnownTransmissionEntry(m_TransmissionType.GetIndex()))
        return Fail(code, 14);
    short partCode = 0;
    if (!m_Transmission.Validate(&partCode))
        return FailWithPartCode(code, partCode);
    if (!m_CouplingType.IsValid() || !IsKnownCouplingEntry(m_CouplingType.GetIndex()))
        return Fail(code, 17);
    if (m_CouplingType.GetIndex() != COUPLING_ENTRY_CLUTCH) {
        if (!m_Transmission.m_StallSpeed.IsValid())
            return Fail(code, 18);
        if (!m_Transmission.m_TorqueMultiplier.IsValid())
            return Fail(code, 19);
        if (!m_Transmission.m_Slippage.IsValid())
            return Fail(code, 20);
    }
    if (!m_DriveType.IsValid())
        return Fail(code, 45);
    return TRUE;
}

BOOL CCorvaneDoc::ValidateDriver(ErrorCode* code) const
{
    if (!m_DrivingStyle.IsValid())
        return Fail(code, 56);
    // The run shifts with the value whether or not it was given: a torque converter's sheet offers no
    // shift time to give, so only a value no gearbox can run is refused.
    if (!IsRunnableShiftTime(m_ShiftTime.GetValue()))
        return Fail(code, kErrorShiftTime);
    if (!m_SteerTime.IsValid())
        return Fail(code, 59);
    if (!m_ShiftAccuracy.IsValid())
        return Fail(code, 61);
    if (!m_ShiftError.IsValid())
        return Fail(code, 62);
    return TRUE;
}

BOOL CCorvaneDoc::ValidateWeather(ErrorCode* code) const
{
    short partCode = 0;
    if (!m_WeatherConditions.IsValid() || !m_Weather.Validate(&partCode))
        return Fail(code, 72);
    return TRUE;
}

BOOL CCorvaneDoc::ValidateSuspension(ErrorCode* code) const
{
    if (!m_SuspensionType.IsValid())
        return Fail(code, 115);
    return ValidateComponents(code);
}
