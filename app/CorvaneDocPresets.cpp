// The portable part of the document's preset commands: find the row, apply it through the model's
// appliers, bring the display units back and mark the document modified. Replay, dialogs, the in-place
// editor and the views are the window side's.
#include "CorvaneDoc.h"

#include "shell/Assert.h"
#include "shell/MessageCatalogue.h"
#include "Presets.h"

namespace {

// The custom driving-style index; RefreshStyleUnits accepts only the stock indexes 1 to 3.
const int kCustomStyle = 4;

// Fails when the row is null or its command id lies outside the inclusive range firstId to lastId.
// This catches a command routed to the wrong applier.
const ComponentPreset& RowIn(const ComponentPreset* row, int firstId, int lastId)
{
    FAIL_IF(!row || row->commandId < firstId || row->commandId > lastId);
    return *row;
}

}  // namespace

// An unknown command id fails here, so callers never get a null row.
const ComponentPreset* CCorvaneDoc::FindPreset(int commandId) const
{
    const ComponentPreset* row = FindComponentPreset(commandId);
    FAIL_IF(!row);
    return row;
}

BOOL CCorvaneDoc::LoadTrackPreset(int commandId)
{
    const ComponentPreset& row = RowIn(FindPreset(commandId), PRESET_TRACK_FIRST, PRESET_TRACK_LAST);
    // ShowIfFailed reports the error itself. Only on success are the results and race line
    // dropped, since they belong to the old track, and the document marked modified.
    const ErrorCode code =
        ShowIfFailed(ApplyTrackPreset(row, GetTrackPresetPath(m_StartupDir, row), m_TrackType, m_Track));
    if (code == 0) {
        m_Results.Free();
        m_RaceLine.Invalidate();
        SetModifiedFlag(TRUE);
    }
    // Display units are reapplied whether the apply succeeded or not.
    SetUnits(m_UnitSystem);
    return code == 0;
}

void CCorvaneDoc::OnVehiclePreset(int commandId)
{
    const ComponentPreset& row = RowIn(FindPreset(commandId), PRESET_VEHICLE_FIRST, PRESET_VEHICLE_LAST);
    ApplyVehiclePreset(row, m_VehicleType, m_Vehicle, m_DriveType);
    SetUnits(m_UnitSystem);
    SetModifiedFlag(TRUE);
}

void CCorvaneDoc::OnSuspensionPreset(int commandId)
{
    const ComponentPreset& row = RowIn(FindPreset(commandId), PRESET_SUSPENSION_FIRST, PRESET_SUSPENSION_LAST);
    ApplySuspensionPreset(row, m_SuspensionType, m_Suspension);
    SetUnits(m_UnitSystem);
    SetModifiedFlag(TRUE);
}

void CCorvaneDoc::OnEnginePreset(int commandId)
{
    const ComponentPreset& row = RowIn(FindPreset(commandId), PRESET_ENGINE_FIRST, PRESET_ENGINE_LAST);
    // The preset replaces both power curves and the gas-curve flag. ClearUnlistedDrivetrainEntries
    // then runs on the transmission and coupling types, and the style units are refreshed only for
    // a stock style.
    ApplyEnginePreset(row, m_EngineType, m_EngineDisplacement, m_PowerCurve, m_GasPowerCurve, m_HasGasCurve);
    ClearUnlistedDrivetrainEntries(m_TransmissionType, m_CouplingType);
    if (IsStockDrivingStyle())
        RefreshStyleUnits(m_DrivingStyle.GetIndex());
    SetUnits(m_UnitSystem);
    SetModifiedFlag(TRUE);
}

void CCorvaneDoc::SetCustomEngineType()
{
    // The custom engine's range is the single id PRESET_ENGINE_CUSTOM, and a refused SetValue
    // fails.
    const ComponentPreset& row = RowIn(FindPreset(PRESET_ENGINE_CUSTOM), PRESET_ENGINE_CUSTOM, PRESET_ENGINE_CUSTOM);
    FAIL_IF(!m_EngineType.SetValue(row.index, row.name, FALSE));
}

void CCorvaneDoc::OnCustomEngineConfirmed()
{
    SetCustomEngineType();
    // Without its own gas curve, the gas curve becomes a copy of the main curve, as when an
    // oldest-version file is read.
    if (!m_HasGasCurve)
        m_GasPowerCurve = m_PowerCurve;
    ClearUnlistedDrivetrainEntries(m_TransmissionType, m_CouplingType);
    if (IsStockDrivingStyle())
        RefreshStyleUnits(m_DrivingStyle.GetIndex());
    SetUnits(m_UnitSystem);
    SetModifiedFlag(TRUE);
}

void CCorvaneDoc::OnDrivePreset(int commandId)
{
    const ComponentPreset& row = RowIn(FindPreset(commandId), PRESET_DRIVE_FIRST, PRESET_DRIVE_LAST);
    ApplyDrivePreset(row, m_DriveType);
    SetModifiedFlag(TRUE);
}

void CCorvaneDoc::OnTransmissionPreset(int commandId)
{
    const ComponentPreset& row = RowIn(FindPreset(commandId), PRESET_MANUAL_FIRST, PRESET_AUTOMATIC_LAST);
    ApplyTransmissionPreset(row, m_TransmissionType, m_Transmission);
    if (IsStockDrivingStyle())
        RefreshStyleUnits(m_DrivingStyle.GetIndex());
    SetModifiedFlag(TRUE);
}

void CCorvaneDoc::OnCouplingPreset(int commandId)
{
    const ComponentPreset& row = RowIn(FindPreset(commandId), PRESET_COUPLING_FIRST, PRESET_COUPLING_LAST);
    ApplyCouplingPreset(row, m_CouplingType, m_Transmission);
    SetUnits(m_UnitSystem);
    if (IsStockDrivingStyle())
        RefreshStyleUnits(m_DrivingStyle.GetIndex());
    SetModifiedFlag(TRUE);
}

void CCorvaneDoc::OnAxleRatioPreset(int commandId)
{
    const ComponentPreset& row = RowIn(FindPreset(commandId), PRESET_AXLE_FIRST, PRESET_AXLE_LAST);
    ApplyAxleRatioPreset(row, m_Transmission);
    SetModifiedFlag(TRUE);
}

void CCorvaneDoc::OnDrivingStylePreset(int commandId)
{
    const ComponentPreset& row = RowIn(FindPreset(commandId), PRESET_STYLE_FIRST, PRESET_STYLE_LAST);
    ApplyDrivingStylePreset(row, m_DrivingStyle, m_ShiftTime, m_SteerTime, m_ShiftAccuracy, m_ShiftError);
    // RefreshStyleUnits fails outside 1 to 3, so the style rows applied here must carry a stock
    // index.
    RefreshStyleUnits(row.index);
    SetModifiedFlag(TRUE);
}

void CCorvaneDoc::OnWeatherPreset(int commandId)
{
    const ComponentPreset& row = RowIn(FindPreset(commandId), PRESET_WEATHER_FIRST, PRESET_WEATHER_LAST);
    ApplyWeatherPreset(row, m_WeatherConditions, m_Weather);
    SetUnits(m_UnitSystem);
    SetModifiedFlag(TRUE);
}

BOOL CCorvaneDoc::IsStockDrivingStyle() const
{
    // An invalid style counts as not stock, as does the custom index 4.
    return m_DrivingStyle.IsValid() && m_DrivingStyle.GetIndex() != kCustomStyle;
}

void CCorvaneDoc::RefreshStyleUnits(int style)
{
    // Only checks the style index and that peak power, stall speed and redline are all held in
    // RPM. The style value is not otherwise used before the display units are reapplied.
    FAIL_IF(style < 1 || style > 3);
    FAIL_IF(m_PowerCurve.m_PeakPowerRPM.GetUnit() != UNIT_RPM || m_Transmission.m_StallSpeed.GetUnit() != UNIT_RPM ||
            m_RedlineRPM.GetUnit() != UNIT_RPM);
    SetUnits(m_UnitSystem);
}
