// The lap run's two entries with a dialog: the progress run and the live run. The dialogs belong to the
// application, which installs them here; the model only sizes the results, starts the run and decides
// what a cancelled run leaves behind.
#pragma once

struct CRunDocument;

// Runs a dialog modally over a prepared run document and returns its result (IDOK 1, IDCANCEL 2).
typedef int (*RunDialogProc)(CRunDocument* doc);

// The progress dialog's worker calls SimInit and SizeRunResults itself; the live dialog is shown after both.
void SetRunDialogs(RunDialogProc progressDialog, RunDialogProc liveDialog);

// Nothing without track divisions or without an installed dialog. The results are freed when the
// dialog is cancelled.
void RunSimulationWithProgress(CRunDocument* doc);
// Nothing without track divisions, without an installed dialog or when SimInit refuses the car.
// A cancelled live run keeps the samples recorded so far.
void RunSimulationRealTime(CRunDocument* doc);
