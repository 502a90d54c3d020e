// The application's two small dialogs: the About box and the notice shown on displays of 256 colours or
// fewer.
#pragma once

#include "classlib/win/ClassLibWin.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};

class CLowColorDlg : public CDialog {
public:
    explicit CLowColorDlg(CWnd* pParent = NULL);

    BOOL OnInitDialog() override;
    // Whether the user ticked "Please do not show me this dialog again".
    bool GetDontShowAgain() const { return m_DontShowAgain; }

protected:
    afx_msg void OnDontShowAgain();
    DECLARE_MESSAGE_MAP()

private:
    bool m_DontShowAgain;
};
