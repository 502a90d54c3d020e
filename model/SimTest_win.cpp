// The lap run's entries with a dialog.
#include "SimTest_win.h"

#include "MYMATH.h"
#include "RunDocument.h"
#include "SimTest.h"

namespace {

const int kDialogCancelled = 2;

RunDialogProc s_ProgressDialog = nullptr;
RunDialogProc s_LiveDialog = nullptr;

}  // namespace

void SetRunDialogs(RunDialogProc progressDialog, RunDialogProc liveDialog)
{
    s_ProgressDialog = progressDialog;
    s_LiveDialog = liveDialog;
}

void RunSimulationWithProgress(CRunDocument* doc)
{
    if (doc->m_Track.m_NumDivisions == 0 || !s_ProgressDialog)
        return;
    SeedRandom(2);
    // The store is sized by the worker once SimInit has estimated the lap: before that the race line
    // holds no lap time to size it from.
    doc->m_Results.Free();
    if (s_ProgressDialog(doc) == kDialogCancelled)
        doc->m_Results.Free();
}

void RunSimulationRealTime(CRunDocument* doc)
{
    if (doc->m_Track.m_NumDivisions == 0 || !s_LiveDialog)
        return;
    if (!SimInit(doc))
        return;
    SizeRunResults(doc);
    s_LiveDialog(doc);
}
