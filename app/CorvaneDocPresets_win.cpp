// The document's preset commands (the menus of the sheet's edit strips and the Tools menu): the row is
// applied through the portable handlers, the warning before a clutch replaces a torque converter is
// asked here, and the open edit strip is closed, which refreshes the sheet and every view; a command
// from a menu without a strip refreshes them at once.
#include "CorvaneDoc.h"

#include "shell/Assert.h"
#include "shell/MessageCatalogue.h"
#include "Presets.h"
#include "SpecEditRules.h"

namespace {

// A clutch in place of a torque converter loses the converter's values.
const ErrorCode kClutchReplacesConverter = 207;

bool InFamily(UINT nID, int first, int last) { return static_cast<int>(nID) >= first && static_cast<int>(nID) <= last; }

}  // namespace

void CCorvaneDoc::OnPresetCommand(UINT nID)
{
    StopReplay();
    const BOOL applied = ApplyPresetCommand(nID);
    // A new track (or the old one kept after a failed read) is shown whole, not at the last track's zoom.
    if (InFamily(nID, PRESET_TRACK_FIRST, PRESET_TRACK_LAST))
        ZoomTrackFull();
    if (applied) {
        if (!COpenSpecEdit::IsOpen()) {
            AfterLoad();
            NotifyViews();
        }
    }
    if (COpenSpecEdit::IsOpen())
        COpenSpecEdit::CloseOpen();
}

BOOL CCorvaneDoc::ApplyPresetCommand(UINT nID)
{
    const int id = static_cast<int>(nID);
    if (InFamily(nID, PRESET_TRACK_FIRST, PRESET_TRACK_LAST))
        return LoadTrackPreset(id);
    if (InFamily(nID, PRESET_VEHICLE_FIRST, PRESET_VEHICLE_LAST))
        OnVehiclePreset(id);
    else if (InFamily(nID, PRESET_SUSPENSION_FIRST, PRESET_SUSPENSION_LAST))
        OnSuspensionPreset(id);
    else if (InFamily(nID, PRESET_ENGINE_FIRST, PRESET_ENGINE_LAST))
        OnEnginePreset(id);
    else if (InFamily(nID, PRESET_DRIVE_FIRST, PRESET_DRIVE_LAST))
        OnDrivePreset(id);
    else if (InFamily(nID, PRESET_MANUAL_FIRST, PRESET_AUTOMATIC_LAST))
        OnTransmissionPreset(id);
    else if (InFamily(nID, PRESET_COUPLING_FIRST, PRESET_COUPLING_LAST)) {
        if (IsClutchReplacingConverter(*FindPreset(id), m_CouplingType) &&
            ShowWarning(kClutchReplacesConverter) != IDOK)
            return FALSE;
        OnCouplingPreset(id);
    } else if (InFamily(nID, PRESET_AXLE_FIRST, PRESET_AXLE_LAST))
        OnAxleRatioPreset(id);
    else if (InFamily(nID, PRESET_STYLE_FIRST, PRESET_STYLE_LAST))
        OnDrivingStylePreset(id);
    else if (InFamily(nID, PRESET_WEATHER_FIRST, PRESET_WEATHER_LAST))
        OnWeatherPreset(id);
    else
        AssertFailed(__FILE__, __LINE__);
    return TRUE;
}
