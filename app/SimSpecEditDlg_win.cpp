// The in-place parameter editor's edit strip.
#include "SimSpecEditDlg_win.h"

#include "AppMessages.h"
#include "CorvaneDoc.h"
#include "shell/Assert.h"
#include "DialogFields_win.h"
#include "SimSpecEditCtrl_win.h"
#include "SpecEditIds.h"
#include "SpecEditRules.h"

// The OK button's own id is routed to OnOK. WM_SPECEDIT_CLOSE, posted by PostClose, ends the strip
// as accepted.
BEGIN_MESSAGE_MAP(CSimSpecEditDlg, CDialog)
    ON_WM_ERASEBKGND()
    ON_WM_INITMENUPOPUP()
    ON_BN_CLICKED(IDC_SPECEDIT_OK, OnOK)
    ON_MESSAGE(WM_SPECEDIT_CLOSE, OnSpecEditClose)
END_MESSAGE_MAP()

CSimSpecEditDlg::CSimSpecEditDlg(CSimSpecEditCtrl* pEditCtrl, bool bMultiLine, int menuId)
    : CDialog(bMultiLine ? IDD_SPECEDIT_NOTES : IDD_SPECEDIT, pEditCtrl),
      m_pEditCtrl(pEditCtrl),
      m_bAccepted(false),
      m_hOkBitmap(NULL),
      m_hCancelBitmap(NULL),
      m_MenuId(menuId),
      m_EditId(bMultiLine ? IDC_SPECEDIT_NOTES : IDC_SPECEDIT_TEXT),
      m_bMultiLine(bMultiLine)
{
    // Only one strip can exist at a time. The constructor fails when one is already open, and it
    // sets the flag that the destructor clears.
    FAIL_IF(!pEditCtrl || !pEditCtrl->IsKindOf(RUNTIME_CLASS(CSimSpecEditCtrl)));
    FAIL_IF(IsDialogOpen());
    SetOpen(true);
}

CSimSpecEditDlg::~CSimSpecEditDlg()
{
    // Both bitmaps must have been loaded by OnInitDialog. The dialog deletes them itself, since
    // BM_SETIMAGE does not hand them to the buttons.
    FAIL_IF(!m_hOkBitmap || !m_hCancelBitmap);
    ::DeleteObject(m_hOkBitmap);
    ::DeleteObject(m_hCancelBitmap);
    FAIL_IF(!IsDialogOpen());
    SetOpen(false);
}

void CSimSpecEditDlg::CloseOpenDialog()
{
    FAIL_IF(!IsDialogOpen());
    CloseOpen();
}

// Posting lets the close run later from the strip's own modal loop.
void CSimSpecEditDlg::PostClose() { PostMessage(WM_SPECEDIT_CLOSE); }

void CSimSpecEditDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

void CSimSpecEditDlg::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    CDialog::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    // A preset chosen here goes to the active document, so there must be one.
    if (!bSysMenu)
        CCorvaneDoc::AssertActiveDocument(pPopupMenu != nullptr);
}

BOOL CSimSpecEditDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Multi-line notes get no preset menu. The strip is placed before its text is filled in.
    if (!m_bMultiLine)
        AttachPresetMenu();
    ShowButtonBitmaps();
    PlaceOverEditor();
    FillEditBox();
    return TRUE;
}

// The presets are the first popup of the editor's menu; a value without presets gets a grey button
// over a placeholder menu.
void CSimSpecEditDlg::AttachPresetMenu()
{
    // Example: m_MenuId 0 loads the placeholder menu, and its button is then disabled.
    const bool bHasPresets = m_MenuId != 0;
    FAIL_IF(!m_Menu.LoadMenu(bHasPresets ? m_MenuId : IDR_SPECEDIT_EMPTY_MENU));
    CMenu* pPopup = m_Menu.GetSubMenu(0);
    FAIL_IF(!pPopup);
    FAIL_IF(!m_MenuButton.AttachButton(IDC_SPECEDIT_MENU, this, pPopup->m_hMenu, VXMenuDown));
    if (!bHasPresets)
        m_MenuButton.EnableWindow(FALSE);
}

void CSimSpecEditDlg::ShowButtonBitmaps()
{
    HINSTANCE hInstance = AfxGetResourceHandle();
    m_hOkBitmap = ::LoadBitmap(hInstance, MAKEINTRESOURCE(IDB_SPECEDIT_OK));
    m_hCancelBitmap = ::LoadBitmap(hInstance, MAKEINTRESOURCE(IDB_SPECEDIT_CANCEL));
    HWND hOk = ::GetDlgItem(m_hWnd, IDC_SPECEDIT_OK);
    HWND hCancel = ::GetDlgItem(m_hWnd, IDCANCEL);
    FAIL_IF(!m_hOkBitmap || !m_hCancelBitmap || !hOk || !hCancel);
    ::SendMessage(hOk, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_hOkBitmap));
    ::SendMessage(hCancel, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_hCancelBitmap));
}

void CSimSpecEditDlg::PlaceOverEditor()
{
    CRect editorRect, stripRect;
    m_pEditCtrl->GetWindowRect(&editorRect);
    GetWindowRect(&stripRect);
    // Only the position changes: the size, Z order and activation are kept.
    const CPoint origin = SpecEditStripOrigin(editorRect, stripRect.Height());
    SetWindowPos(NULL, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate();
}

void CSimSpecEditDlg::FillEditBox()
{
    CString text;
    m_pEditCtrl->GetEditText(text);
    SetDlgItemText(m_EditId, text);
    // At any access level other than 0, the box is read-only and OnOK closes with IDOK without
    // committing anything.
    if (m_pEditCtrl->GetAccessLevel() != 0)
        SendDlgItemMessage(m_EditId, EM_SETREADONLY, TRUE);
}

void CSimSpecEditDlg::OnOK()
{
    if (m_pEditCtrl->GetAccessLevel() != 0) {
        m_bAccepted = true;
        EndDialog(IDOK);
        return;
    }
    GetTrimmedItemText(this, m_EditId, m_Text);
    // An accepted commit closes with IDOK. A rejected one beeps and returns focus to the box,
    // leaving the strip open. A cancelled one closes as Cancel.
    switch (m_pEditCtrl->CommitText(m_Text)) {
    case SPEC_COMMIT_ACCEPTED:
        m_bAccepted = true;
        EndDialog(IDOK);
        break;
    case SPEC_COMMIT_REJECTED:
        BeepAndFocus(this, m_EditId);
        break;
    case SPEC_COMMIT_CANCELLED:
        OnCancel();
        break;
    }
}

void CSimSpecEditDlg::OnCancel()
{
    m_bAccepted = false;
    EndDialog(IDCANCEL);
}

LRESULT CSimSpecEditDlg::OnSpecEditClose(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    // This counts as accepted without calling CommitText, and CDialog::OnOK ends with IDOK.
    m_bAccepted = true;
    CDialog::OnOK();
    return 0;
}

BOOL CSimSpecEditDlg::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    // The background is painted black, and returning TRUE skips the default erase.
    pDC->FillSolidRect(&client, RGB(0, 0, 0));
    return TRUE;
}
