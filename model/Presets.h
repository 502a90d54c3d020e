// The built-in presets: one constant table of rows (tracks, vehicles, suspensions, engines, drive types,
// transmissions, shift types, couplings, axle ratios, driving styles, weathers), each reached by the
// menu command stored in it, and the appliers that copy a row into the model parts it changes. The
// document's command handlers find the row, call the applier with its members and do the rest (replay,
// dialogs, units, modified flag, views).
#pragma once

#include "CString.h"
#include "shell/ErrorCode.h"
#include "Types.h"

class CPowerCurve;
class CSimSpecChoice;
class CSimSpecFloat;
class CSuspension;
class CTrack;
class CTransmission;
class CVehicle;
class CWeather;

const int PRESET_NUM_VALUES = 12;
const int PRESET_COUNT = 241;

struct ComponentPreset {
    int commandId;
    int index;                        // entry of the document's choice member (0 for axle ratios)
    const char* name;                 // entry text ("" for axle ratios)
    float values[PRESET_NUM_VALUES];  // by family, English units; unused positions 0
    int metric;                       // non-zero: values in metric units (0 in every row)
};

extern const ComponentPreset g_ComponentPresets[PRESET_COUNT];

// The command ids of each family, first and last; consecutive within a family.
const int PRESET_TRACK_FIRST = 33720, PRESET_TRACK_LAST = 33761, PRESET_TRACK_CUSTOM = 33761;
const int PRESET_VEHICLE_FIRST = 33520, PRESET_VEHICLE_LAST = 33578;
const int PRESET_SUSPENSION_FIRST = 33950, PRESET_SUSPENSION_LAST = 33965, PRESET_SUSPENSION_CUSTOM = 33965;
const int PRESET_ENGINE_FIRST = 33450, PRESET_ENGINE_LAST = 33475, PRESET_ENGINE_CUSTOM = 33475;
const int PRESET_DRIVE_FIRST = 33333, PRESET_DRIVE_LAST = 33334;
const int PRESET_MANUAL_FIRST = 33600, PRESET_MANUAL_LAST = 33640;
const int PRESET_AUTOMATIC_FIRST = 33641, PRESET_AUTOMATIC_LAST = 33668;
const int PRESET_SHIFT_FIRST = 33335, PRESET_SHIFT_LAST = 33336;
const int PRESET_COUPLING_FIRST = 33380, PRESET_COUPLING_LAST = 33387, PRESET_COUPLING_CLUTCH = 33380;
const int PRESET_AXLE_FIRST = 33390, PRESET_AXLE_LAST = 33396;
const int PRESET_STYLE_FIRST = 33440, PRESET_STYLE_LAST = 33442;
const int PRESET_WEATHER_FIRST = 33430, PRESET_WEATHER_LAST = 33436;

// Choice entries that no row holds and no typing gives: a file can still carry them.
const int TRANSMISSION_ENTRY_UNLISTED = 70;
const int COUPLING_ENTRY_UNLISTED = 9;
// The entry typed text selects (the choice's last entry).
const int TRANSMISSION_ENTRY_TYPED = 71;
// Coupling entry of the clutch.
const int COUPLING_ENTRY_CLUTCH = 1;

// The row with the command id; null when no row has it.
const ComponentPreset* FindComponentPreset(int commandId);
// TRUE when both ids are in the table, the first does not come after the last and every row between
// them carries the previous row's id + 1.
BOOL IsPresetRangeConsecutive(int firstId, int lastId);
// The row among the ids firstId..lastId whose index is `index`; null when none is.
const ComponentPreset* FindPresetByIndex(int firstId, int lastId, int index);
// Whether a transmission (coupling) type entry stands for a row of the tables or for typed text; a
// document that holds any other entry is reported as having no valid type (codes 14 and 17).
BOOL IsKnownTransmissionEntry(int index);
BOOL IsKnownCouplingEntry(int index);
// The default track file name of a track row ("Phoenix.TK"); null for the custom row.
const char* GetTrackPresetFile(const ComponentPreset& row);
// startupDir + "\TrackFiles (.TK)\DEFTRACKS\" + the row's file (the host build uses '/').
CString GetTrackPresetPath(const CString& startupDir, const ComponentPreset& row);

// The appliers. Each asserts that the row belongs to its family (and is not the family's custom row);
// float members are set in their English unit, which switches them to it: the caller's SetUnits brings
// the display unit back. Choice members take the row's index and name.

// Reads the row's default track into `track` (the caller shows a failure). On success the
// track type takes the row; on failure track and track type stay exactly as they were (also a track
// type that was not set). Returns the reader's code, 0 on success.
ErrorCode ApplyTrackPreset(const ComponentPreset& row, const CString& path, CSimSpecChoice& trackType, CTrack& track);
// Body values, the drive type from value 3 (1 rear, 2 front; anything else asserts), and both wings
// 24 in long, 6 in wide at 0 deg.
void ApplyVehiclePreset(const ComponentPreset& row, CSimSpecChoice& vehicleType, CVehicle& vehicle,
                        CSimSpecChoice& driveType);
// The ten catalogue rows, front springs, dampers, geometry and tires on LF then RF and the front bar,
// then the same at the rear.
void ApplySuspensionPreset(const ComponentPreset& row, CSimSpecChoice& suspensionType, CSuspension& suspension);
// Displacement, the engine preset curve of the row's index, no separate gas curve (the gas curve a
// copy of the curve).
void ApplyEnginePreset(const ComponentPreset& row, CSimSpecChoice& engineType, CSimSpecFloat& displacement,
                       CPowerCurve& powerCurve, CPowerCurve& gasPowerCurve, bool& hasGasCurve);
// What the engine commands do to entries no row holds: such a transmission or coupling type is unset.
void ClearUnlistedDrivetrainEntries(CSimSpecChoice& transmissionType, CSimSpecChoice& couplingType);
void ApplyDrivePreset(const ComponentPreset& row, CSimSpecChoice& driveType);
// The transmission type and the gear ratios (manual and automatic rows alike).
void ApplyTransmissionPreset(const ComponentPreset& row, CSimSpecChoice& transmissionType, CTransmission& transmission);
// Number of gears from value 7; every ratio unset, then ratios 1..n from values 1..n.
void ApplyGearRatios(const ComponentPreset& row, CTransmission& transmission);
// TRUE when choosing `row` replaces a torque converter by the clutch: the handler asks first.
BOOL IsClutchReplacingConverter(const ComponentPreset& row, const CSimSpecChoice& couplingType);
// The coupling type; the converter values from the row, or unset for the clutch.
void ApplyCouplingPreset(const ComponentPreset& row, CSimSpecChoice& couplingType, CTransmission& transmission);
// The rear axle ratio; no choice changes.
void ApplyAxleRatioPreset(const ComponentPreset& row, CTransmission& transmission);
// The driving style and its shift time, steer time, shift accuracy and shift error.
void ApplyDrivingStylePreset(const ComponentPreset& row, CSimSpecChoice& drivingStyle, CSimSpecFloat& shiftTime,
                             CSimSpecFloat& steerTime, CSimSpecFloat& shiftAccuracy, CSimSpecFloat& shiftError);
// The weather conditions and the six weather values.
void ApplyWeatherPreset(const ComponentPreset& row, CSimSpecChoice& weatherConditions, CWeather& weather);
