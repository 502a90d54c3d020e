// The report's output handed to the shell with a verb, in the report folder.
#include "ReportShell_win.h"

#include "shell/MessageCatalogue.h"
#include "ReportMacros.h"

#include <shellapi.h>

namespace {

// The shell could not start a program for the output file.
const ErrorCode kErrorShell = 137;
// ShellExecute's results up to this value are errors.
const INT_PTR kShellExecuteErrorLimit = 32;

ReportShellFunction g_Shell = nullptr;

BOOL HandToShell(const char* verb, const CString& file)
{
    CString folder;
    GetReportFolder(folder);
    ReportShellFunction shell = g_Shell ? g_Shell : ::ShellExecuteA;
    const INT_PTR result = reinterpret_cast<INT_PTR>(shell(NULL, verb, file, NULL, folder, SW_SHOWNORMAL));
    if (result <= kShellExecuteErrorLimit) {
        ShowError(kErrorShell);
        return FALSE;
    }
    return TRUE;
}

}  // namespace

void SetReportShell(ReportShellFunction shell) { g_Shell = shell; }

BOOL CReportMacros::Print() { return HandToShell("Print", m_pSpecs->GetOutputFileName()); }

BOOL CReportMacros::View() { return HandToShell("Open", m_pSpecs->GetOutputFileName()); }
