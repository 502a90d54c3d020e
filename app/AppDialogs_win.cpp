/*
 * Builds the About box and the low-colour notice; the notice puts the system information icon into
 * its icon control when it opens and, on each click of its check box, stores whether the box is
 * ticked.
 */
#include "AppDialogs_win.h"

#include "AppDialogIds.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

BEGIN_MESSAGE_MAP(CLowColorDlg, CDialog)
    ON_BN_CLICKED(IDC_LOW_COLOR_DONT_SHOW, OnDontShowAgain)
END_MESSAGE_MAP()

CLowColorDlg::CLowColorDlg(CWnd* pParent) : CDialog(IDD_LOW_COLOR, pParent), m_DontShowAgain(false) {}

BOOL CLowColorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    HWND hIcon = ::GetDlgItem(m_hWnd, IDC_LOW_COLOR_ICON);
    ::SendMessage(hIcon, STM_SETICON, reinterpret_cast<WPARAM>(::LoadIcon(NULL, IDI_INFORMATION)), 0);
    ::ShowWindow(hIcon, SW_SHOW);
    return TRUE;
}

void CLowColorDlg::OnDontShowAgain()
{
    m_DontShowAgain = IsDlgButtonChecked(IDC_LOW_COLOR_DONT_SHOW) == BST_CHECKED;
}
