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
END_MESSAGE_MAP()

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
