// The program's one application object; the class library's WinMain hands over to it. The program
// links every library, so here it names the result views its documents show.
#include "CorvaneApp_win.h"
#include "DocumentDialogs_win.h"
#include "ProgramViews_win.h"
#include "ReportCommands_win.h"

namespace {
CDocumentDialogs g_DocumentDialogs;
CReportCommands g_ReportCommands;
}  // namespace

CCorvaneApp theApp(ProgramResultViews(), g_DocumentDialogs.Chain(&g_ReportCommands));
