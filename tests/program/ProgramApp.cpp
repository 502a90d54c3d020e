// The program's application object in this test process: the harness's main initialises it, which
// starts the program as Corvane.exe starts (main frame, one new document).
#include "CorvaneApp_win.h"
#include "DocumentViewCommands_win.h"
#include "ProgramViews_win.h"
#include "ReportCommands_win.h"

namespace {
CDocumentViewCommands g_DocumentCommands;
CReportCommands g_ReportCommands;
}  // namespace

CCorvaneApp theApp(ProgramResultViews(), g_DocumentCommands.Chain(&g_ReportCommands));
