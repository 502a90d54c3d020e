// A run document from the built-in preset rows, for host programs and tests.
#include "RunDocument.h"

#include "shell/Assert.h"
#include "Presets.h"

namespace {

const ComponentPreset& Row(int id)
{
    const ComponentPreset* row = FindComponentPreset(id);
    FAIL_IF(!row);
    return *row;
}

}  // namespace

int ApplyRunPresets(CRunDocument& doc, const CRunPresetIds& ids, const char* trackPath)
{
    CSimSpecChoice vehicleType{"Vehicle Type", 1, 60};
    CSimSpecChoice suspensionType{"Suspension Type", 1, 16};
    CSimSpecChoice engineType{"Engine Type", 1, 26};
    CSimSpecFloat displacement{"Engine Displacement Volume", UNIT_CI, 5.0f, 1500.0f, UNIT_CC, 16.38706f};
    CSimSpecChoice transmissionType{"Transmission Type", 1, 71};
    CSimSpecChoice couplingType{"Transmission Coupling Type", 1, 9};
    CSimSpecChoice driveType{"Drive Type", 1, 2};
    CSimSpecChoice drivingStyle{"Driving Style", 1, 4};
    CSimSpecFloat shiftTime{"Shift Time", UNIT_SECS, 0.0f, 9.999f, UNIT_SECS, 1.0f};
    CSimSpecFloat steerTime{"Steer Time", UNIT_DEG_PER_SEC, 100.0f, 359.9f, UNIT_DEG_PER_SEC, 1.0f};
    CSimSpecFloat shiftAccuracy{"Percentage of time the driver shifts correctly", UNIT_PERCENT, 40.0f, 100.0f,
                                UNIT_PERCENT, 1.0f};
    CSimSpecFloat shiftError{"Range of RPM erorr on a missed shift", UNIT_RPM, 10.0f, 1000.0f, UNIT_RPM, 1.0f};
    CSimSpecChoice weatherConditions{"Weather Conditions", 1, 8};
    CPowerCurve gasCurve;
    bool hasGasCurve = false;

    ApplyVehiclePreset(Row(ids.vehicle), vehicleType, doc.m_Vehicle, driveType);
    ApplySuspensionPreset(Row(ids.suspension), suspensionType, doc.m_Suspension);
    ApplyEnginePreset(Row(ids.engine), engineType, displacement, doc.m_PowerCurve, gasCurve, hasGasCurve);
    ApplyTransmissionPreset(Row(ids.transmission), transmissionType, doc.m_Transmission);
    ApplyCouplingPreset(Row(ids.coupling), couplingType, doc.m_Transmission);
    ApplyAxleRatioPreset(Row(ids.axle), doc.m_Transmission);
    ApplyDrivingStylePreset(Row(ids.style), drivingStyle, shiftTime, steerTime, shiftAccuracy, shiftError);
    ApplyWeatherPreset(Row(ids.weather), weatherConditions, doc.m_Weather);
    doc.m_DriveType = driveType.GetIndex();
    doc.m_CouplingType = couplingType.GetIndex();
    doc.m_EngineDisplacement = displacement.GetValue();
    // As a document caps its redline: the engine runs up to its curve's largest speed.
    doc.m_RedlineRPM = doc.m_PowerCurve.GetMaxRPM();
    doc.m_ShiftTime = shiftTime.GetValue();
    doc.m_SteerTime = steerTime.GetValue();
    doc.m_ShiftAccuracy = shiftAccuracy.GetValue();
    doc.m_ShiftError = shiftError.GetValue();
    doc.m_Steer.SetDefaults();
    doc.m_RaceLine.Invalidate();
    return trackPath ? static_cast<int>(doc.m_Track.ReadFile(CString(trackPath))) : 0;
}
