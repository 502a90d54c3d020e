// A run document from the built-in preset rows, for host programs and tests.
#include "RunDocument.h"

#include "AI.h"
#include "shell/Assert.h"
#include "CarSpecs.h"
#include "Presets.h"

namespace {

// An id with no preset row goes to FAIL_IF instead of being dereferenced; every caller below
// passes the result straight on.
const ComponentPreset& Row(int id)
{
    const ComponentPreset* row = FindComponentPreset(id);
    FAIL_IF(!row);
    return *row;
}

}  // namespace

CRunDocument::~CRunDocument()
{
    // The simulator keeps the state of the run it drove, but no pointer into a run document that is gone.
    if (g_AI.m_pDoc == this || g_AI.m_pModelDoc == this) {
        g_AI.m_pDoc = nullptr;
        g_AI.m_pModelDoc = nullptr;
        g_AI.m_pTrack = nullptr;
    }
}

// The type entries are stored as indices and the rest as plain values; the redline comes from the
// caller, not from specs.
void CRunDocument::ReadSpecs(const CCarSpecs& specs, float redlineRPM)
{
    m_DriveType = specs.m_DriveType.GetIndex();
    m_CouplingType = specs.m_CouplingType.GetIndex();
    m_EngineDisplacement = specs.m_EngineDisplacement.GetValue();
    m_RedlineRPM = redlineRPM;
    m_ShiftTime = specs.m_ShiftTime.GetValue();
    m_SteerTime = specs.m_SteerTime.GetValue();
    m_ShiftAccuracy = specs.m_ShiftAccuracy.GetValue();
    m_ShiftError = specs.m_ShiftError.GetValue();
}

void CRunDocument::CopyRunFrom(const CRunDocument& other)
{
    // The base assignment copies the car, m_Track included, but not the results. The race line is
    // copied last so that it points at this document's m_Track, which now holds the other
    // document's track.
    static_cast<CCarData&>(*this) = other;
    m_DriveType = other.m_DriveType;
    m_CouplingType = other.m_CouplingType;
    m_EngineDisplacement = other.m_EngineDisplacement;
    m_RedlineRPM = other.m_RedlineRPM;
    m_ShiftTime = other.m_ShiftTime;
    m_SteerTime = other.m_SteerTime;
    m_ShiftAccuracy = other.m_ShiftAccuracy;
    m_ShiftError = other.m_ShiftError;
    m_RaceLine.CopyFrom(other.m_RaceLine, &m_Track);
}

void CRunDocument::HandResultsTo(CResults& target)
{
    // Freeing target before the swap leaves this document holding only emptied storage, which the
    // next Free releases.
    target.Free();
    target.Swap(m_Results);
    m_Results.Free();
    target.DropTimesOfUnkeptLap();
    // Nothing reads the arrays the store outgrew any more.
    target.ReleaseOutgrownArrays();
    const float x = m_Track.m_OriginX, y = m_Track.m_OriginY;
    // A track at the origin needs no shift.
    if (x == 0.0f && y == 0.0f)
        return;
    CVector3* positions = target.GetPositions();
    // The loop runs to the capacity, not to a count of used records, so every slot is shifted: an
    // origin of (1000, -500) turns a position (3, 4) into (1003, -496); z is left as it is.
    for (int i = 0; i < target.GetCapacity(); ++i) {
        positions[i].x += x;
        positions[i].y += y;
    }
}

int ApplyRunPresets(CRunDocument& doc, const CRunPresetIds& ids, const char* trackPath)
{
    CCarSpecs specs;
    CPowerCurve gasCurve;
    bool hasGasCurve = false;

    ApplyVehiclePreset(Row(ids.vehicle), specs.m_VehicleType, doc.m_Vehicle, specs.m_DriveType);
    ApplySuspensionPreset(Row(ids.suspension), specs.m_SuspensionType, doc.m_Suspension);
    ApplyEnginePreset(Row(ids.engine), specs.m_EngineType, specs.m_EngineDisplacement, doc.m_PowerCurve, gasCurve,
                      hasGasCurve);
    ApplyTransmissionPreset(Row(ids.transmission), specs.m_TransmissionType, doc.m_Transmission);
    // The coupling and axle rows write into the same m_Transmission as the transmission row, after
    // it.
    ApplyCouplingPreset(Row(ids.coupling), specs.m_CouplingType, doc.m_Transmission);
    ApplyAxleRatioPreset(Row(ids.axle), doc.m_Transmission);
    ApplyDrivingStylePreset(Row(ids.style), specs.m_DrivingStyle, specs.m_ShiftTime, specs.m_SteerTime,
                            specs.m_ShiftAccuracy, specs.m_ShiftError);
    ApplyWeatherPreset(Row(ids.weather), specs.m_WeatherConditions, doc.m_Weather);
    // As a document caps its redline: the engine runs up to its curve's largest speed.
    doc.ReadSpecs(specs, doc.m_PowerCurve.GetMaxRPM());
    doc.m_Steer.SetDefaults();
    // The rows have just changed the car, so a race line calculated before is marked invalid.
    doc.m_RaceLine.Invalidate();
    // A null path leaves the track untouched and returns 0; otherwise the reader's result is
    // returned as an int.
    return trackPath ? static_cast<int>(doc.m_Track.ReadFile(CString(trackPath))) : 0;
}
