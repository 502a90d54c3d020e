// The document's command map: the menu commands that the document itself handles (file, print, units,
// Clear Components, engine import, presets), the commands it hands to the program's dialog commands, and
// the commands whose windows the program does not have yet, which stay grey.
#include "CorvaneDoc.h"

#include "shell/Assert.h"
#include "DocumentCommands_win.h"
#include "MainFrameIds.h"
#include "Presets.h"
#include "SpecEditRules.h"
#include "SpecSheetIds.h"
#include "SpecsFormView_win.h"
#include "classlib/win/CommonDialogs.h"
#include "classlib/win/DocView.h"

// Each preset range ends at its LAST id except track, suspension and engine, which stop one short
// of their CUSTOM id, so OnPresetCommand never receives those custom ids. The ON_COMMAND_EX
// entries return BOOL; a FALSE return lets the command go on to other handlers.
BEGIN_MESSAGE_MAP(CCorvaneDoc, CDocument)
    ON_COMMAND(ID_SIM_RUN, OnRun)
    ON_COMMAND(ID_RUN_SIM_BUTTON, OnRun)
    ON_COMMAND(ID_SIM_RUN_REAL_TIME, OnRunRealTime)
    ON_COMMAND(ID_SIM_RESULTS_SETUP, OnResultsSetup)
    ON_COMMAND(ID_UNITS_US, OnUnitsUS)
    ON_COMMAND(ID_UNITS_METRIC, OnUnitsMetric)
    ON_UPDATE_COMMAND_UI(ID_UNITS_US, OnUpdateUnitsUS)
    ON_UPDATE_COMMAND_UI(ID_UNITS_METRIC, OnUpdateUnitsMetric)
    ON_COMMAND(ID_CLEAR_COMPONENTS, OnClearComponents)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_COMMAND(ID_ENGINE_IMPORT, OnImportEngineFile)
    ON_COMMAND_RANGE(PRESET_TRACK_FIRST, PRESET_TRACK_CUSTOM - 1, OnPresetCommand)
    ON_COMMAND_RANGE(PRESET_VEHICLE_FIRST, PRESET_VEHICLE_LAST, OnPresetCommand)
    ON_COMMAND_RANGE(PRESET_SUSPENSION_FIRST, PRESET_SUSPENSION_CUSTOM - 1, OnPresetCommand)
    ON_COMMAND_RANGE(PRESET_ENGINE_FIRST, PRESET_ENGINE_CUSTOM - 1, OnPresetCommand)
    ON_COMMAND_RANGE(PRESET_DRIVE_FIRST, PRESET_DRIVE_LAST, OnPresetCommand)
    ON_COMMAND_RANGE(PRESET_MANUAL_FIRST, PRESET_AUTOMATIC_LAST, OnPresetCommand)
    ON_COMMAND_RANGE(PRESET_COUPLING_FIRST, PRESET_COUPLING_LAST, OnPresetCommand)
    ON_COMMAND_RANGE(PRESET_AXLE_FIRST, PRESET_AXLE_LAST, OnPresetCommand)
    ON_COMMAND_RANGE(PRESET_STYLE_FIRST, PRESET_STYLE_LAST, OnPresetCommand)
    ON_COMMAND_RANGE(PRESET_WEATHER_FIRST, PRESET_WEATHER_LAST, OnPresetCommand)
    ON_COMMAND_EX(ID_TRACK_ZOOM_IN, OnTrackViewCommand)
    ON_COMMAND_EX(ID_TRACK_ZOOM_OUT, OnTrackViewCommand)
    ON_COMMAND_EX(ID_TRACK_ZOOM_FULL, OnTrackViewCommand)
    ON_COMMAND_EX(ID_GG_ZOOM_IN, OnTrackViewCommand)
    ON_COMMAND_EX(ID_GG_ZOOM_OUT, OnTrackViewCommand)
    ON_COMMAND_EX(ID_GG_BEST_FIT, OnTrackViewCommand)
    ON_COMMAND_EX(ID_GG_TRACE_PLOT, OnTrackViewCommand)
    ON_COMMAND_EX(ID_GG_SHOW_GRID, OnTrackViewCommand)
    ON_UPDATE_COMMAND_UI(ID_TRACK_ZOOM_IN, OnUpdateTrackViewCommand)
    ON_UPDATE_COMMAND_UI(ID_TRACK_ZOOM_OUT, OnUpdateTrackViewCommand)
    ON_UPDATE_COMMAND_UI(ID_TRACK_ZOOM_FULL, OnUpdateTrackViewCommand)
    ON_UPDATE_COMMAND_UI(ID_GG_ZOOM_IN, OnUpdateTrackViewCommand)
    ON_UPDATE_COMMAND_UI(ID_GG_ZOOM_OUT, OnUpdateTrackViewCommand)
    ON_UPDATE_COMMAND_UI(ID_GG_BEST_FIT, OnUpdateTrackViewCommand)
    ON_UPDATE_COMMAND_UI(ID_GG_TRACE_PLOT, OnUpdateTrackViewCommand)
    ON_UPDATE_COMMAND_UI(ID_GG_SHOW_GRID, OnUpdateTrackViewCommand)
    ON_COMMAND(ID_CONTEST, OnContest)
END_MESSAGE_MAP()

BOOL CCorvaneDoc::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The document's own map is tried first. Only an unclaimed command goes to the program's
    // current CDocumentCommands, and with none registered the command stays unhandled (FALSE).
    if (CDocument::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // The commands whose dialogs live above the shell.
    CDocumentCommands* pCommands = CDocumentCommands::GetCurrent();
    return pCommands && pCommands->RouteDocumentCommand(this, nID, nCode, pExtra, pHandlerInfo);
}

// Greys out whichever command this update handler is bound to, whatever the document's state.
void CCorvaneDoc::OnUpdateNotAvailable(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

void CCorvaneDoc::OnFileSaveAs()
{
    // The base call's result is not checked, so the views are notified even when the user cancels
    // the Save As dialog.
    CDocument::OnFileSaveAs();
    NotifyViews();
}

void CCorvaneDoc::OnFilePrint()
{
    // Printing and preview are done by the specs form view; a document without one fails here.
    FAIL_IF(!m_pSpecsView);
    m_pSpecsView->OnFilePrint();
}

void CCorvaneDoc::OnFilePrintPreview()
{
    FAIL_IF(!m_pSpecsView);
    m_pSpecsView->OnFilePrintPreview();
}

void CCorvaneDoc::OnImportEngineFile()
{
    // Any replay is stopped before the dialog opens.
    StopReplay();
    CFileDialog dialog(TRUE, ".pqx", "*.pqx", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       "Pistora Files (*.pqx)|*.pqx|All Files (*.*)|*.*||");
    // A path that starts with a backslash, so the folder is looked up from the root of the current
    // drive.
    dialog.m_ofn.lpstrInitialDir = "\\Pistora\\Engine Files (.PQX)";
    // A failed import has shown its message and left the document as it was, unmodified.
    if (dialog.DoModal() == IDOK && ImportEngineFile(dialog.GetPathName()) && IsStockDrivingStyle())
        RefreshStyleUnits(m_DrivingStyle.GetIndex());
    // This step runs even after a cancel or a failed import. An open in-place spec edit is closed
    // in place of AfterLoad and NotifyViews; otherwise AfterLoad recomputes pressure from
    // elevation and reapplies units before the views are told.
    if (COpenSpecEdit::IsOpen()) {
        COpenSpecEdit::CloseOpen();
    } else {
        AfterLoad();
        NotifyViews();
    }
}

BOOL CCorvaneDoc::OnTrackViewCommand(UINT nID)
{
    // With no track view or no registered view calls, FALSE lets the command keep routing instead
    // of being swallowed.
    if (!m_pTrackView || !s_pTrackViewCalls)
        return FALSE;
    s_pTrackViewCalls->command(m_pTrackView, nID);
    return TRUE;
}

void CCorvaneDoc::OnUpdateTrackViewCommand(CCmdUI* pCmdUI)
{
    const bool hasView = m_pTrackView && s_pTrackViewCalls;
    pCmdUI->Enable(hasView);
    // checkState returns a negative value for commands with no check mark, and it is also -1 when
    // there is no view, so SetCheck is left alone. A return of 1 checks the item, and 0 clears it.
    const int check = hasView ? s_pTrackViewCalls->checkState(m_pTrackView, pCmdUI->m_nID) : -1;
    if (check >= 0)
        pCmdUI->SetCheck(check);
}

void CCorvaneDoc::OnUnitsUS()
{
    // System 0 is US and 1 is metric, matching the comparisons in the update handlers below.
    SetUnits(0);
    NotifyViews();
}

void CCorvaneDoc::OnUnitsMetric()
{
    SetUnits(1);
    NotifyViews();
}

void CCorvaneDoc::OnUpdateUnitsUS(CCmdUI* pCmdUI) { pCmdUI->SetCheck(GetUnitSystem() == 0); }

void CCorvaneDoc::OnUpdateUnitsMetric(CCmdUI* pCmdUI) { pCmdUI->SetCheck(GetUnitSystem() == 1); }

void CCorvaneDoc::OnClearComponents()
{
    // The reset switches to US units: the user's choice comes back.
    const int units = GetUnitSystem();
    // ResetContents leaves the document in US units, so the saved choice is reapplied straight
    // after.
    ResetContents();
    SetUnits(units);
    // A cleared document counts as unmodified, so closing it asks no save question.
    SetModifiedFlag(FALSE);
    NotifyViews();
    // Every view is repainted with its background erased, on top of the NotifyViews update.
    POSITION pos = GetFirstViewPosition();
    while (pos)
        GetNextView(pos)->Invalidate(TRUE);
}
