// The preset appliers: one row copied into the model parts of its family.
#include "Presets.h"

#include "Catalogues.h"
#include "PowerCurve.h"
#include "SimSpec.h"
#include "Suspension.h"
#include "Track.h"
#include "Transmission.h"
#include "Vehicle.h"
#include "Weather.h"

#include "shell/Assert.h"

namespace {

// Value positions (0-based) of a vehicle row.
enum {
    // Positions follow the listed order from 0, so lift is value 10. ApplyVehiclePreset sets the
    // members in a different order than the row stores them.
    VEHICLE_WEIGHT,
    VEHICLE_WHEELBASE,
    VEHICLE_DRIVE,
    VEHICLE_LONG_CG,
    VEHICLE_FRONTAL_AREA,
    VEHICLE_DRAG,
    VEHICLE_LAT_CG,
    VEHICLE_CG_HEIGHT,
    VEHICLE_FRONT_TRACK,
    VEHICLE_REAR_TRACK,
    VEHICLE_LIFT,
};
// Drive values of a vehicle row.
const float kDriveRear = 1.0f, kDriveFront = 2.0f;

// Every preset sets the wings to the smallest wing: 24 in by 6 in at 0 deg.
const float kWingLength = 24.0f, kWingWidth = 6.0f, kWingAngle = 0.0f;

// Value positions of a suspension row: springs, dampers, geometry, tires, bar; front then rear.
enum {
    // SUSPENSION_AXLE_VALUES is 5, both the number of values per axle and the offset of the rear
    // ones: rear springs at 5, rear bar at 9.
    SUSPENSION_SPRINGS,
    SUSPENSION_DAMPERS,
    SUSPENSION_GEOMETRY,
    SUSPENSION_TIRES,
    SUSPENSION_BAR,
    SUSPENSION_AXLE_VALUES
};

// Value position of the gear count in a transmission row.
const int kGearCountValue = 6;

// Value positions of a driving-style row.
enum { STYLE_STEER_TIME = 3, STYLE_SHIFT_TIME = 4, STYLE_SHIFT_ACCURACY = 5, STYLE_SHIFT_ERROR = 6 };

// Every applier writes row values through SetEnglish with this flag.
const BOOL kEnglish = TRUE;

// The range is inclusive. A row from another family stops here before anything is changed.
void RequireFamily(const ComponentPreset& row, int firstId, int lastId)
{
    FAIL_IF(row.commandId < firstId || row.commandId > lastId);
}

void SetChoice(CSimSpecChoice& choice, const ComponentPreset& row)
{
    // Sets the row's index and name; a rejected choice stops at FAIL_IF.
    FAIL_IF(!choice.SetValue(row.index, row.name, FALSE));
}

void SetEnglish(CSimSpecFloat& param, float value) { param.SetValueInUnits(value, kEnglish); }

// A whole-number catalogue row stored as a float; it must lie within its table short of "Custom".
int CatalogRow(float value, int tableSize)
{
    const int row = static_cast<int>(value);
    // With a table size of 10, rows 0..8 pass. Row 9, the table's last entry, fails, and so does
    // 2.5, since it does not convert back to the same float.
    FAIL_IF(row < 0 || row >= tableSize - 1 || static_cast<float>(row) != value);
    return row;
}

}  // namespace

ErrorCode ApplyTrackPreset(const ComponentPreset& row, const CString& path, CSimSpecChoice& trackType, CTrack& track)
{
    // The upper bound leaves out the custom entry, so only listed track rows can be applied.
    RequireFamily(row, PRESET_TRACK_FIRST, PRESET_TRACK_CUSTOM - 1);
    // The reader keeps the track as it was when it fails; the type follows the track only on success.
    const ErrorCode code = track.ReadFile(path);
    // The type follows the track only when the reader returns 0; any other code is passed back to
    // the caller unchanged.
    if (code == 0)
        SetChoice(trackType, row);
    return code;
}

void ApplyVehiclePreset(const ComponentPreset& row, CSimSpecChoice& vehicleType, CVehicle& vehicle,
                        CSimSpecChoice& driveType)
{
    RequireFamily(row, PRESET_VEHICLE_FIRST, PRESET_VEHICLE_LAST);
    const float* v = row.values;
    const float drive = v[VEHICLE_DRIVE];
    // The drive is checked before anything is set, so a row with a bad drive leaves the vehicle
    // and its choices untouched.
    FAIL_IF(drive != kDriveRear && drive != kDriveFront);

    SetChoice(vehicleType, row);
    SetEnglish(vehicle.m_Weight, v[VEHICLE_WEIGHT]);
    SetEnglish(vehicle.m_Wheelbase, v[VEHICLE_WHEELBASE]);
    SetEnglish(vehicle.m_FrontTrack, v[VEHICLE_FRONT_TRACK]);
    SetEnglish(vehicle.m_RearTrack, v[VEHICLE_REAR_TRACK]);
    SetEnglish(vehicle.m_FrontalArea, v[VEHICLE_FRONTAL_AREA]);
    SetEnglish(vehicle.m_DragCoeff, v[VEHICLE_DRAG]);
    SetEnglish(vehicle.m_LiftCoeff, v[VEHICLE_LIFT]);
    SetEnglish(vehicle.m_CGHeight, v[VEHICLE_CG_HEIGHT]);
    SetEnglish(vehicle.m_LatCG, v[VEHICLE_LAT_CG]);
    SetEnglish(vehicle.m_LongCG, v[VEHICLE_LONG_CG]);
    // Drive value 1 applies the first drive preset and 2 applies the last, through
    // ApplyDrivePreset's own family check.
    ApplyDrivePreset(*FindComponentPreset(drive == kDriveRear ? PRESET_DRIVE_FIRST : PRESET_DRIVE_LAST), driveType);
    // The wings on every axle are reset, whatever the vehicle had before.
    for (int wing = 0; wing < NUM_AXLES; ++wing) {
        SetEnglish(vehicle.m_WingLength[wing], kWingLength);
        SetEnglish(vehicle.m_WingWidth[wing], kWingWidth);
        SetEnglish(vehicle.m_WingAngle[wing], kWingAngle);
    }
}

void ApplySuspensionPreset(const ComponentPreset& row, CSimSpecChoice& suspensionType, CSuspension& suspension)
{
    RequireFamily(row, PRESET_SUSPENSION_FIRST, PRESET_SUSPENSION_CUSTOM - 1);
    SetChoice(suspensionType, row);
    const int corners[NUM_AXLES][2] = {{LF, RF}, {LR, RR}};
    for (int axle = 0; axle < NUM_AXLES; ++axle) {
        // Front values start at 0 and rear values at 5.
        const float* v = row.values + axle * SUSPENSION_AXLE_VALUES;
        // All five catalogue rows of an axle are checked before any of its corners changes. The
        // rear checks run only after the front axle has been applied.
        const int springs = CatalogRow(v[SUSPENSION_SPRINGS], SPRING_CATALOG_SIZE);
        const int dampers = CatalogRow(v[SUSPENSION_DAMPERS], DAMPER_CATALOG_SIZE);
        const int geometry = CatalogRow(v[SUSPENSION_GEOMETRY], GEOMETRY_CATALOG_SIZE);
        const int tires = CatalogRow(v[SUSPENSION_TIRES], TIRE_CATALOG_SIZE);
        const int bar = CatalogRow(v[SUSPENSION_BAR], ROLLBAR_CATALOG_SIZE);
        for (int corner : corners[axle])
            ApplySpringCatalogEntry(suspension, corner, springs);
        for (int corner : corners[axle])
            ApplyDamperCatalogEntry(suspension, corner, dampers);
        for (int corner : corners[axle])
            ApplyGeometryCatalogEntry(suspension, corner, geometry);
        for (int corner : corners[axle])
            ApplyTireCatalogEntry(suspension, corner, tires);
        // The roll bar is applied per axle, not per corner.
        ApplyRollbarCatalogEntry(suspension, axle, bar);
    }
}

void ApplyEnginePreset(const ComponentPreset& row, CSimSpecChoice& engineType, CSimSpecFloat& displacement,
                       CPowerCurve& powerCurve, CPowerCurve& gasPowerCurve, bool& hasGasCurve)
{
    RequireFamily(row, PRESET_ENGINE_FIRST, PRESET_ENGINE_CUSTOM - 1);
    SetChoice(engineType, row);
    // Value 0 of an engine row is the displacement. The row's index is then the preset key for the
    // curve.
    SetEnglish(displacement, row.values[0]);
    powerCurve.LoadPreset(row.index);
    hasGasCurve = false;
    // Copied after the load, so the gas curve holds the same points, peaks and lookup state as the
    // preset curve.
    gasPowerCurve = powerCurve;
}

void ClearUnlistedDrivetrainEntries(CSimSpecChoice& transmissionType, CSimSpecChoice& couplingType)
{
    // Only a choice left on its unlisted entry is unset; any other selection stays.
    if (transmissionType.GetIndex() == TRANSMISSION_ENTRY_UNLISTED)
        transmissionType.Invalidate();
    if (couplingType.GetIndex() == COUPLING_ENTRY_UNLISTED)
        couplingType.Invalidate();
}

void ApplyDrivePreset(const ComponentPreset& row, CSimSpecChoice& driveType)
{
    RequireFamily(row, PRESET_DRIVE_FIRST, PRESET_DRIVE_LAST);
    SetChoice(driveType, row);
}

void ApplyTransmissionPreset(const ComponentPreset& row, CSimSpecChoice& transmissionType, CTransmission& transmission)
{
    RequireFamily(row, PRESET_MANUAL_FIRST, PRESET_AUTOMATIC_LAST);
    SetChoice(transmissionType, row);
    ApplyGearRatios(row, transmission);
}

// Checks the family again because it can also be called directly, not only through
// ApplyTransmissionPreset.
void ApplyGearRatios(const ComponentPreset& row, CTransmission& transmission)
{
    RequireFamily(row, PRESET_MANUAL_FIRST, PRESET_AUTOMATIC_LAST);
    // Every ratio slot must be in ratio units before any value is written.
    for (const CSimSpecFloat& ratio : transmission.m_GearRatio) {
        FAIL_IF(ratio.GetUnit() != UNIT_RATIO);
    }
    const float gearsValue = row.values[kGearCountValue];
    const int gears = static_cast<int>(gearsValue);
    // The count is value 6 and must be a whole number from 1 to TRANS_MAX_GEARS. For example, 4.0
    // gives four gears from values 0..3, while 4.5 stops here.
    FAIL_IF(gears < 1 || gears > TRANS_MAX_GEARS || static_cast<float>(gears) != gearsValue);
    transmission.m_NumGears.SetValue(gears);
    // All ratios are unset first, so gears above the new count keep no ratios from an earlier
    // transmission.
    for (CSimSpecFloat& ratio : transmission.m_GearRatio)
        ratio.Invalidate();
    for (int gear = 0; gear < gears; ++gear)
        SetEnglish(transmission.m_GearRatio[gear], row.values[gear]);
}

BOOL IsClutchReplacingConverter(const ComponentPreset& row, const CSimSpecChoice& couplingType)
{
    RequireFamily(row, PRESET_COUPLING_FIRST, PRESET_COUPLING_LAST);
    // True only for the clutch row while a coupling is set to some entry other than the clutch.
    return row.commandId == PRESET_COUPLING_CLUTCH && couplingType.IsValid() &&
           couplingType.GetIndex() != COUPLING_ENTRY_CLUTCH;
}

void ApplyCouplingPreset(const ComponentPreset& row, CSimSpecChoice& couplingType, CTransmission& transmission)
{
    RequireFamily(row, PRESET_COUPLING_FIRST, PRESET_COUPLING_LAST);
    SetChoice(couplingType, row);
    // A clutch has no converter values, so the stall speed, multiplier and slippage are unset
    // instead of taken from the row.
    if (row.commandId == PRESET_COUPLING_CLUTCH) {
        transmission.m_StallSpeed.Invalidate();
        transmission.m_TorqueMultiplier.Invalidate();
        transmission.m_Slippage.Invalidate();
        return;
    }
    SetEnglish(transmission.m_StallSpeed, row.values[0]);
    SetEnglish(transmission.m_TorqueMultiplier, row.values[1]);
    SetEnglish(transmission.m_Slippage, row.values[2]);
}

void ApplyAxleRatioPreset(const ComponentPreset& row, CTransmission& transmission)
{
    RequireFamily(row, PRESET_AXLE_FIRST, PRESET_AXLE_LAST);
    FAIL_IF(transmission.m_AxleRatio.GetUnit() != UNIT_RATIO);
    SetEnglish(transmission.m_AxleRatio, row.values[0]);
}

void ApplyDrivingStylePreset(const ComponentPreset& row, CSimSpecChoice& drivingStyle, CSimSpecFloat& shiftTime,
                             CSimSpecFloat& steerTime, CSimSpecFloat& shiftAccuracy, CSimSpecFloat& shiftError)
{
    RequireFamily(row, PRESET_STYLE_FIRST, PRESET_STYLE_LAST);
    SetChoice(drivingStyle, row);
    // Shift time is value 4 and steer time value 3; values 0..2 of a style row are not used here.
    SetEnglish(shiftTime, row.values[STYLE_SHIFT_TIME]);
    SetEnglish(steerTime, row.values[STYLE_STEER_TIME]);
    SetEnglish(shiftAccuracy, row.values[STYLE_SHIFT_ACCURACY]);
    SetEnglish(shiftError, row.values[STYLE_SHIFT_ERROR]);
}

void ApplyWeatherPreset(const ComponentPreset& row, CSimSpecChoice& weatherConditions, CWeather& weather)
{
    RequireFamily(row, PRESET_WEATHER_FIRST, PRESET_WEATHER_LAST);
    SetChoice(weatherConditions, row);
    // The row's first six values are applied in this order: pressure, humidity, elevation, wind
    // speed, wind direction, temperature.
    CSimSpecFloat* const members[] = {&weather.m_Pressure,  &weather.m_Humidity,      &weather.m_Elevation,
                                      &weather.m_WindSpeed, &weather.m_WindDirection, &weather.m_Temperature};
    int value = 0;
    for (CSimSpecFloat* member : members)
        SetEnglish(*member, row.values[value++]);
}
