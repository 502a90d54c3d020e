// The program's one application object; the class library's WinMain hands over to it. The program
// links every library, so here it names the result views its documents show.
#include "CorvaneApp_win.h"
#include "DocumentViewCommands_win.h"
#include "ProgramViews_win.h"
#include "ReportCommands_win.h"

namespace {
CDocumentViewCommands g_DocumentCommands;
CReportCommands g_ReportCommands;
}  // namespace

CCorvaneApp theApp(ProgramResultViews(), g_DocumentCommands.Chain(&g_ReportCommands));
