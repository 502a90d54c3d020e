// The document's run commands: validate, clear the old results, run in US units under one of the two
// run dialogs, take the results and put the views back to their start; and the run options' dialog.
// The dialogs belong to the window layer above the document, which installs them (SetRunDialogs,
// SetResultsSetupDialog; DocumentDialogs_win.cpp).
#include "CorvaneDoc.h"

#include "shell/MessageCatalogue.h"
#include "RunDisplay.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "SimTest_win.h"

namespace {

// Holds the document in US units while it lives; the document's own choice comes back also when the
// run ends early.
// A run that ended without finishing (its limits included) says so, and why; a stopped or finished one
// does not.
void ReportRunEnd()
{
    const unsigned short code = RunEndMessage(g_RunStatus, g_RunFailure);
    if (code != 0)
        ShowError(code, false, GetRunFailureText(g_RunFailure));
}

class UsUnitsDuringRun {
public:
    explicit UsUnitsDuringRun(CCorvaneDoc& doc) : m_Doc(doc), m_Units(doc.GetUnitSystem()) { m_Doc.SetUnits(0); }
    ~UsUnitsDuringRun() { m_Doc.SetUnits(m_Units); }
    UsUnitsDuringRun(const UsUnitsDuringRun&) = delete;
    UsUnitsDuringRun& operator=(const UsUnitsDuringRun&) = delete;

private:
    CCorvaneDoc& m_Doc;
    int m_Units;
};

}  // namespace

BOOL CCorvaneDoc::RunSimulation(bool showErrors)
{
    // A document that cannot run keeps the results of its last good run, and its modified flag.
    ErrorCode code = 0;
    if (!ValidateDocument(&code)) {
        if (showErrors)
            ShowError(code);
        return FALSE;
    }
    m_Results.Free();
    {
        UsUnitsDuringRun units(*this);
        RunSimulationWithProgress(PrepareRunDocument());
        TakeRunResults();
        if (showErrors)
            ReportRunEnd();
        ResetChartCursors();
        SetModifiedFlag(TRUE);
        ResetViewsToResults();
        ShowSampleInDataWindow(0);
    }
    return TRUE;
}

void CCorvaneDoc::OnRun()
{
    StopReplay();
    if (RunSimulation(true))
        SetModifiedFlag(TRUE);
    ResetChartCursors();
    NotifyViews();
}

void CCorvaneDoc::OnRunRealTime()
{
    StopReplay();
    ErrorCode code = 0;
    if (!ValidateDocument(&code)) {
        ShowError(code);
        return;
    }
    m_Results.Free();
    {
        UsUnitsDuringRun units(*this);
        RunSimulationRealTime(PrepareRunDocument());
        TakeRunResults();
        ReportRunEnd();
        ResetChartCursors();
        SetModifiedFlag(TRUE);
        ResetViewsToResults();
        ZoomTrackFull();
    }
    NotifyViews();
}

BOOL (*CCorvaneDoc::s_pRunResultsSetupDialog)(CCorvaneDoc* pDoc) = nullptr;

void CCorvaneDoc::OnResultsSetup()
{
    StopReplay();
    if (!s_pRunResultsSetupDialog || !s_pRunResultsSetupDialog(this))
        return;
    // The options become those of every new document; the document itself is not marked modified.
    SaveRunOptions();
    ApplyFastGraphUpdate();
}
