// CReportCommands: the File menu's report commands of a vehicle document: "Pagewell..." (generate,
// then print), "Pagewell Preview..." (generate, then show) and "Pagewell Setup..." (the setup dialog;
// OK marks the document modified). The program chains it behind the editing dialogs' commands.
#pragma once

#include "DocumentCommands_win.h"

class CReportCommands : public CDocumentCommands {
protected:
    afx_msg void OnReportPrint();
    afx_msg void OnReportPreview();
    afx_msg void OnReportSetup();
    afx_msg void OnUpdateReportCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
