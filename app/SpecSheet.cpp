// The setup sheet's tables and its window-free decisions.
#include "SpecSheet.h"

#include "shell/Assert.h"
#include "SpecEditRules.h"
#include "SpecSheetIds.h"
#include "Units.h"

namespace {

// The document's preset menus, whose commands the document handles.
const int kPresetsTracks = 148;
// The menus' resource ids; BindEditors binds a row with no menu when the program's resources hold
// none with its id.
const int kPresetsVehicles = 124;
const int kPresetsEngines = 135;
const int kPresetsSuspensions = 168;
const int kPresetsTransmissions = 125;
const int kPresetsCouplings = 123;
const int kPresetsAxleRatios = 128;
const int kPresetsDriveWheels = 121;
const int kPresetsDrivingStyles = 133;
const int kPresetsWeather = 134;

}  // namespace

// Shown in the shift-time editor in place of the parameter's own text while SheetShowsNoShiftTime
// holds; RefreshEditors writes it after each refresh.
const char kSheetNoShiftTimeText[] = "0.000 secs";

// One row per SheetSection, in the enum's order, since the view indexes this table by section
// number. Only notes has no icon, so ShowSectionIcons skips it and SectionIcon returns null for
// it.
const SheetSectionItems g_SheetSections[kSheetSectionCount] = {
    {IDC_SHEET_FRAME_TRACK, IDB_SHEET_CAPTION_TRACK, IDC_SHEET_ICON_TRACK},
    {IDC_SHEET_FRAME_VEHICLE, IDB_SHEET_CAPTION_VEHICLE, IDC_SHEET_ICON_VEHICLE},
    {IDC_SHEET_FRAME_ENGINE, IDB_SHEET_CAPTION_ENGINE, IDC_SHEET_ICON_ENGINE},
    {IDC_SHEET_FRAME_DRIVETRAIN, IDB_SHEET_CAPTION_DRIVETRAIN, IDC_SHEET_ICON_DRIVETRAIN},
    {IDC_SHEET_FRAME_SUSPENSION, IDB_SHEET_CAPTION_SUSPENSION, IDC_SHEET_ICON_SUSPENSION},
    {IDC_SHEET_FRAME_DRIVING, IDB_SHEET_CAPTION_DRIVING, IDC_SHEET_ICON_DRIVING},
    {IDC_SHEET_FRAME_WEATHER, IDB_SHEET_CAPTION_WEATHER, IDC_SHEET_ICON_WEATHER},
    {IDC_SHEET_FRAME_NOTES, IDB_SHEET_CAPTION_NOTES, 0},
};

// DrawDividers draws a dark and a light line at each item's top edge, from rectangles read once at
// the view's initial update.
const int g_SheetDividerIds[kSheetDividerCount] = {
    IDC_SHEET_DIVIDER1, IDC_SHEET_DIVIDER2,  IDC_SHEET_DIVIDER3,  IDC_SHEET_DIVIDER4,
    IDC_SHEET_DIVIDER5, IDC_SHEET_DIVIDER6,  IDC_SHEET_DIVIDER7,  IDC_SHEET_DIVIDER8,
    IDC_SHEET_DIVIDER9, IDC_SHEET_DIVIDER10, IDC_SHEET_DIVIDER11,
};

// Positions are fixed by SheetEditorIndex: wheel rates at 28 to 31, stall, multiplier and slippage
// at 35 to 37, the six gear ratios at 38 to 43, and shift time at 48; a row inserted before any of
// these moves it, and the enum must follow. Each accessor is a captureless lambda that picks a
// member of the document it is given, so the one table serves every document; the four wheel-rate
// rows all pick the same parameter.
const SheetEditorItem g_SheetEditors[kSheetEditorCount] = {
    {IDC_SHEET_TRACK_TYPE, SPEC_VALUE_TEXT, SPEC_ACCESS_EDIT, kPresetsTracks,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_TrackType; }},
    {IDC_SHEET_TRACK_MILES, SPEC_VALUE_DECIMAL, SPEC_ACCESS_DISPLAY, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_TrackLengthMiles; }},
    {IDC_SHEET_TRACK_FEET, SPEC_VALUE_DECIMAL, SPEC_ACCESS_DISPLAY, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_TrackLengthFeet; }},
    {IDC_SHEET_SEGMENTS, SPEC_VALUE_DECIMAL, SPEC_ACCESS_DISPLAY, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_SegmentCount; }},
    {IDC_SHEET_VEHICLE_TYPE, SPEC_VALUE_TEXT, SPEC_ACCESS_EDIT, kPresetsVehicles,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_VehicleType; }},
    {IDC_SHEET_WEIGHT, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Vehicle.m_Weight; }},
    {IDC_SHEET_WHEELBASE, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Vehicle.m_Wheelbase; }},
    {IDC_SHEET_FRONT_TRACK, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Vehicle.m_FrontTrack; }},
    {IDC_SHEET_REAR_TRACK, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Vehicle.m_RearTrack; }},
    {IDC_SHEET_FRONTAL_AREA, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Vehicle.m_FrontalArea; }},
    {IDC_SHEET_DRAG, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Vehicle.m_DragCoeff; }},
    {IDC_SHEET_LIFT, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Vehicle.m_LiftCoeff; }},
    {IDC_SHEET_FRONT_WING_LENGTH, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Vehicle.m_WingLength[FRONT]; }},
    {IDC_SHEET_FRONT_WING_WIDTH, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Vehicle.m_WingWidth[FRONT]; }},
    {IDC_SHEET_FRONT_WING_ANGLE, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Vehicle.m_WingAngle[FRONT]; }},
    {IDC_SHEET_REAR_WING_LENGTH, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Vehicle.m_WingLength[REAR]; }},
    {IDC_SHEET_REAR_WING_WIDTH, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Vehicle.m_WingWidth[REAR]; }},
    {IDC_SHEET_REAR_WING_ANGLE, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Vehicle.m_WingAngle[REAR]; }},
    {IDC_SHEET_CG_HEIGHT, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Vehicle.m_CGHeight; }},
    {IDC_SHEET_CG_LAT, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Vehicle.m_LatCG; }},
    {IDC_SHEET_CG_LONG, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Vehicle.m_LongCG; }},
    {IDC_SHEET_ENGINE_TYPE, SPEC_VALUE_TEXT, SPEC_ACCESS_EDIT, kPresetsEngines,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_EngineType; }},
    {IDC_SHEET_DISPLACEMENT, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_EngineDisplacement; }},
    {IDC_SHEET_PEAK_POWER, SPEC_VALUE_DECIMAL, SPEC_ACCESS_DISPLAY, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_PowerCurve.m_PeakPower; }},
    {IDC_SHEET_PEAK_POWER_RPM, SPEC_VALUE_DECIMAL, SPEC_ACCESS_DISPLAY, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_PowerCurve.m_PeakPowerRPM; }},
    {IDC_SHEET_PEAK_TORQUE, SPEC_VALUE_DECIMAL, SPEC_ACCESS_DISPLAY, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_PowerCurve.m_PeakTorque; }},
    {IDC_SHEET_PEAK_TORQUE_RPM, SPEC_VALUE_DECIMAL, SPEC_ACCESS_DISPLAY, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_PowerCurve.m_PeakTorqueRPM; }},
    {IDC_SHEET_SUSPENSION_TYPE, SPEC_VALUE_TEXT, SPEC_ACCESS_EDIT, kPresetsSuspensions,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_SuspensionType; }},
    {IDC_SHEET_WHEEL_RATE_LF, SPEC_VALUE_DECIMAL, SPEC_ACCESS_DISPLAY, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_WheelRate; }},
    {IDC_SHEET_WHEEL_RATE_RF, SPEC_VALUE_DECIMAL, SPEC_ACCESS_DISPLAY, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_WheelRate; }},
    {IDC_SHEET_WHEEL_RATE_LR, SPEC_VALUE_DECIMAL, SPEC_ACCESS_DISPLAY, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_WheelRate; }},
    {IDC_SHEET_WHEEL_RATE_RR, SPEC_VALUE_DECIMAL, SPEC_ACCESS_DISPLAY, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_WheelRate; }},
    {IDC_SHEET_TRANSMISSION_TYPE, SPEC_VALUE_TEXT, SPEC_ACCESS_EDIT, kPresetsTransmissions,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_TransmissionType; }},
    {IDC_SHEET_GEARS, SPEC_VALUE_WHOLE, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Transmission.m_NumGears; }},
    {IDC_SHEET_COUPLING, SPEC_VALUE_TEXT, SPEC_ACCESS_CHOICE, kPresetsCouplings,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_CouplingType; }},
    {IDC_SHEET_STALL, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Transmission.m_StallSpeed; }},
    {IDC_SHEET_MULTIPLIER, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Transmission.m_TorqueMultiplier; }},
    {IDC_SHEET_SLIPPAGE, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Transmission.m_Slippage; }},
    {IDC_SHEET_GEAR1, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Transmission.m_GearRatio[0]; }},
    {IDC_SHEET_GEAR2, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Transmission.m_GearRatio[1]; }},
    {IDC_SHEET_GEAR3, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Transmission.m_GearRatio[2]; }},
    {IDC_SHEET_GEAR4, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Transmission.m_GearRatio[3]; }},
    {IDC_SHEET_GEAR5, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Transmission.m_GearRatio[4]; }},
    {IDC_SHEET_GEAR6, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Transmission.m_GearRatio[5]; }},
    {IDC_SHEET_AXLE_RATIO, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, kPresetsAxleRatios,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Transmission.m_AxleRatio; }},
    {IDC_SHEET_DRIVE_TYPE, SPEC_VALUE_TEXT, SPEC_ACCESS_CHOICE, kPresetsDriveWheels,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_DriveType; }},
    {IDC_SHEET_DRIVING_STYLE, SPEC_VALUE_TEXT, SPEC_ACCESS_CHOICE, kPresetsDrivingStyles,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_DrivingStyle; }},
    {IDC_SHEET_REDLINE, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_RedlineRPM; }},
    {IDC_SHEET_SHIFT_TIME, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_ShiftTime; }},
    {IDC_SHEET_STEER_TIME, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_SteerTime; }},
    {IDC_SHEET_ACCURACY, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_ShiftAccuracy; }},
    {IDC_SHEET_SHIFT_ERROR, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_ShiftError; }},
    {IDC_SHEET_WEATHER_TYPE, SPEC_VALUE_TEXT, SPEC_ACCESS_EDIT, kPresetsWeather,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_WeatherConditions; }},
    {IDC_SHEET_BAROMETER, SPEC_VALUE_DECIMAL, SPEC_ACCESS_DISPLAY, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Weather.m_Pressure; }},
    {IDC_SHEET_HUMIDITY, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Weather.m_Humidity; }},
    {IDC_SHEET_ELEVATION, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Weather.m_Elevation; }},
    {IDC_SHEET_WIND_SPEED, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Weather.m_WindSpeed; }},
    {IDC_SHEET_WIND_DIRECTION, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Weather.m_WindDirection; }},
    {IDC_SHEET_TEMPERATURE, SPEC_VALUE_DECIMAL, SPEC_ACCESS_EDIT, 0,
     [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Weather.m_Temperature; }},
    {IDC_SHEET_NOTES, SPEC_VALUE_TEXT, SPEC_ACCESS_EDIT, 0, [](CCorvaneDoc& doc) -> CSimSpec& { return doc.m_Notes; }},
};

// Each section maps to one document check, with SHEET_DRIVING using ValidateDriver. A section
// number outside the enum ends the program through AssertFailed.
bool SheetSectionPasses(const CCorvaneDoc& doc, int section)
{
    // The checks fill in an error code that is not read here: only pass or fail reaches the
    // section icon.
    ErrorCode code = 0;
    switch (section) {
    case SHEET_TRACK:
        return doc.ValidateTrack(&code) != FALSE;
    case SHEET_VEHICLE:
        return doc.ValidateVehicle(&code) != FALSE;
    case SHEET_ENGINE:
        return doc.ValidateEngine(&code) != FALSE;
    case SHEET_DRIVETRAIN:
        return doc.ValidateDrivetrain(&code) != FALSE;
    case SHEET_SUSPENSION:
        return doc.ValidateSuspension(&code) != FALSE;
    case SHEET_DRIVING:
        return doc.ValidateDriver(&code) != FALSE;
    case SHEET_WEATHER:
        return doc.ValidateWeather(&code) != FALSE;
    case SHEET_NOTES:
        return true;
    default:
        AssertFailed(__FILE__, __LINE__);
        return false;
    }
}

void SheetEnabledEditors(const CCorvaneDoc& doc, bool enabled[kSheetEditorCount])
{
    // Every editor starts enabled; only the converter values, the shift time and the gear ratios
    // are decided below.
    for (int i = 0; i < kSheetEditorCount; ++i)
        enabled[i] = true;

    // Example: with the clutch, stall, multiplier and slippage are disabled and the shift time is
    // enabled; any other coupling index does the reverse.
    const bool bClutch = doc.m_CouplingType.GetIndex() == kCouplingClutch;
    for (int i = 0; i < kSheetConverterEditors; ++i)
        enabled[SHEET_ED_STALL + i] = !bClutch;
    enabled[SHEET_ED_SHIFT_TIME] = bClutch;

    const CSimSpecInt& gears = doc.m_Transmission.m_NumGears;
    // Example: a known count of four enables the ratios for k = 0 to 3 and disables the rest; an
    // unknown count disables every gear ratio.
    const bool bGearsKnown = gears.IsValid() != FALSE;
    // A known count of zero or less ends the program through AssertFailed.
    FAIL_IF(bGearsKnown && gears.GetValue() <= 0);
    for (int k = 0; k < TRANS_MAX_GEARS; ++k)
        enabled[SHEET_ED_FIRST_GEAR + k] = bGearsKnown && k < gears.GetValue();
}

namespace {

// Stores the value, or marks it unknown when it lies beyond the parameter's limits.
void SetOrInvalidate(CSimSpecFloat& param, float value)
{
    // IsInRange judges against the parameter's own limits, so a value beyond them shows as
    // unknown.
    if (param.IsInRange(value))
        param.SetValue(value);
    else
        param.Invalidate();
}

}  // namespace

void UpdateSheetTrackValues(CCorvaneDoc& doc)
{
    // A track without divisions has no length to compute: CalcLength is not called, and all three
    // values turn unknown.
    if (doc.m_Track.m_NumDivisions <= 0) {
        doc.m_TrackLengthFeet.Invalidate();
        doc.m_TrackLengthMiles.Invalidate();
        doc.m_SegmentCount.Invalidate();
        return;
    }
    // The length comes in feet and miles are derived from it; each has its own range check, so one
    // can be unknown while the other holds a value.
    const float feet = doc.m_Track.CalcLength();
    SetOrInvalidate(doc.m_TrackLengthFeet, feet);
    SetOrInvalidate(doc.m_TrackLengthMiles, feet * kMilesPerFoot);
    // The segment count is taken straight from the track and range-checked the same way.
    if (doc.m_SegmentCount.IsInRange(doc.m_Track.m_NumSegments))
        doc.m_SegmentCount.SetValue(doc.m_Track.m_NumSegments);
    else
        doc.m_SegmentCount.Invalidate();
}

void SetSheetWheelRate(CCorvaneDoc& doc, int corner)
{
    // The corner must be 0 to NUM_CORNERS-1; RefreshEditors passes the editor index minus
    // SHEET_ED_WHEEL_RATE_LF, so editor 30 gives corner 2, LR.
    FAIL_IF(corner < 0 || corner >= NUM_CORNERS);
    // An unknown suspension type makes the rate unknown without asking the suspension for it.
    if (!doc.m_SuspensionType.IsValid()) {
        doc.m_WheelRate.Invalidate();
        return;
    }
    SetOrInvalidate(doc.m_WheelRate, doc.m_Suspension.GetWheelRate(corner));
}

bool SheetShowsNoShiftTime(const CCorvaneDoc& doc)
{
    // An unknown coupling keeps the parameter's own text in the shift-time editor.
    return doc.m_CouplingType.IsValid() && doc.m_CouplingType.GetIndex() != kCouplingClutch;
}
