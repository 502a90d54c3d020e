// CContestDlg: the contest entry dialog. The user checks the entrant and the document's path, types the
// contest number (its closing date and the entries already submitted show at once) and comments, and
// presses Submit: the entry file is written to the temporary folder, uploaded to the contest server's
// entry folder and deleted, and a successful entry is counted.
#pragma once

#include "ContestEntry.h"
#include "classlib/win/ClassLibWin.h"

// The entry counts in the application's profile section "Contest".
class CProfileContestCounts : public CContestCounts {
public:
    int GetCount(const char* number, int defaultCount) override;
    void SetCount(const char* number, int count) override;
};

class CContestDlg : public CDialog {
public:
    explicit CContestDlg(CCorvaneDoc* pDoc, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    CProfileContestCounts m_Counts;
    CContestEntry m_Entry;

protected:
    void UpdateContestStatus();
    void SetStatus(const char* text);
    afx_msg void OnSetFocusNumber();
    afx_msg void OnKillFocusNumber();
    afx_msg void OnSetFocusComments();
    afx_msg void OnKillFocusComments();
    afx_msg void OnContestInfo();
    afx_msg void OnSubmit();
    DECLARE_MESSAGE_MAP()
};

// The server folder that receives the entries.
const char* GetContestEntryFolder();

// Set once the document's contest command opens this dialog (static initialisation).
extern const bool g_ContestDialogInstalled;
