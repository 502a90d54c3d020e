/*
 * Each report command takes the active document and stops its replay first. Print and Preview
 * build the report from the document's report settings, with SaveReportImages writing its images,
 * and print or show it only when generation succeeds. Setup runs the dialog on those same
 * settings. The three commands are always enabled.
 */
#include "ReportCommands_win.h"

#include "CorvaneDoc.h"
#include "MainFrameIds.h"
#include "PagewellDlg_win.h"
#include "ReportImages_win.h"
#include "ReportMacros.h"
#include "classlib/win/WinApp.h"

BEGIN_MESSAGE_MAP(CReportCommands, CDocumentCommands)
    ON_COMMAND(ID_REPORT_PRINT, OnReportPrint)
    ON_COMMAND(ID_REPORT_PREVIEW, OnReportPreview)
    ON_COMMAND(ID_REPORT_SETUP, OnReportSetup)
    ON_UPDATE_COMMAND_UI(ID_REPORT_PRINT, OnUpdateReportCommand)
    ON_UPDATE_COMMAND_UI(ID_REPORT_PREVIEW, OnUpdateReportCommand)
    ON_UPDATE_COMMAND_UI(ID_REPORT_SETUP, OnUpdateReportCommand)
END_MESSAGE_MAP()

void CReportCommands::OnReportPrint()
{
    CCorvaneDoc* pDoc = GetDocument();
    pDoc->StopReplay();
    // The report reads m_ReportSpecs directly, so a print or preview uses the settings as the last
    // OK of the setup dialog left them.
    CReportMacros report(pDoc, &pDoc->m_ReportSpecs, SaveReportImages);
    if (report.Generate())
        report.Print();
}

void CReportCommands::OnReportPreview()
{
    CCorvaneDoc* pDoc = GetDocument();
    pDoc->StopReplay();
    CReportMacros report(pDoc, &pDoc->m_ReportSpecs, SaveReportImages);
    if (report.Generate())
        report.View();
}

void CReportCommands::OnReportSetup()
{
    CCorvaneDoc* pDoc = GetDocument();
    pDoc->StopReplay();
    CPagewellDlg dialog(pDoc->GetTitle(), &pDoc->m_ReportSpecs, AfxGetMainWnd());
    // On OK the dialog has already written its copy into m_ReportSpecs; Cancel leaves the document
    // unmodified.
    if (dialog.DoModal() == IDOK)
        pDoc->SetModifiedFlag(TRUE);
}

void CReportCommands::OnUpdateReportCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
