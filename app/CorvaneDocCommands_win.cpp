// The document's command map: the menu commands that the document itself handles, and the unit and
// Clear Components commands.
#include "CorvaneDoc.h"

#include "MainFrameIds.h"
#include "classlib/win/DocView.h"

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
END_MESSAGE_MAP()

BOOL CCorvaneDoc::OnTrackViewCommand(UINT nID)
{
    if (!m_pTrackView || !s_pTrackViewCalls)
        return FALSE;
    s_pTrackViewCalls->command(m_pTrackView, nID);
    return TRUE;
}

void CCorvaneDoc::OnUpdateTrackViewCommand(CCmdUI* pCmdUI)
{
    const bool hasView = m_pTrackView && s_pTrackViewCalls;
    pCmdUI->Enable(hasView);
    const int check = hasView ? s_pTrackViewCalls->checkState(m_pTrackView, pCmdUI->m_nID) : -1;
    if (check >= 0)
        pCmdUI->SetCheck(check);
}

void CCorvaneDoc::OnUnitsUS()
{
    SetUnits(0);
    NotifyViews();
}

void CCorvaneDoc::OnUnitsMetric()
{
    SetUnits(1);
    NotifyViews();
}

void CCorvaneDoc::OnUpdateUnitsUS(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(GetUnitSystem() == 0);
}

void CCorvaneDoc::OnUpdateUnitsMetric(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(GetUnitSystem() == 1);
}

void CCorvaneDoc::OnClearComponents()
{
    // The reset switches to US units: the user's choice comes back.
    const int units = GetUnitSystem();
    ResetContents();
    SetUnits(units);
    SetModifiedFlag(FALSE);
    NotifyViews();
    POSITION pos = GetFirstViewPosition();
    while (pos)
        GetNextView(pos)->Invalidate(TRUE);
}
