// VXToolBarsDlg: the modal Toolbars dialog of a toolbar manager, which keeps the manager in customize mode
// while it is open; and VXNewToolBarDlg, which asks for a new toolbar's name.
#include "toolbars/VXToolBarsDlg.h"

#include "classlib/win/DataExchange.h"
#include "classlib/win/FrameWnd.h"
#include "toolbars/VXToolBarManager.h"
#include "toolbars/VXToolBarsRes.h"

namespace {
// The bar notification message id is obtained once, at static initialisation.
const UINT s_nBarNotify = VXBarNotifyMessage();
}  // namespace

BEGIN_MESSAGE_MAP(VXToolBarsDlg, CDialog)
    ON_LBN_SELCHANGE(VX_IDC_TB_LIST, OnSelChange)
    ON_CLBN_CHKCHANGE(VX_IDC_TB_LIST, OnCheckChange)
    ON_EN_KILLFOCUS(VX_IDC_TB_NAME, OnNameKillFocus)
    ON_BN_CLICKED(VX_IDC_TB_NEW, OnNew)
    ON_BN_CLICKED(VX_IDC_TB_RESET, OnReset)
    ON_BN_CLICKED(VX_IDC_TB_CUSTOMIZE, OnCustomize)
    ON_BN_CLICKED(VX_IDC_TB_TOOLTIPS, OnSettingChanged)
    ON_BN_CLICKED(VX_IDC_TB_COOLLOOK, OnSettingChanged)
    ON_BN_CLICKED(VX_IDC_TB_LARGE, OnSettingChanged)
    ON_WM_ACTIVATE()
    ON_MESSAGE(WM_FLOATSTATUS, OnFloatStatus)
    ON_REGISTERED_MESSAGE(s_nBarNotify, OnBarNotify)
END_MESSAGE_MAP()

VXToolBarsDlg::VXToolBarsDlg(VXToolBarManager* pManager, CWnd* pParentWnd) : CDialog(VX_IDD_TOOLBARS, pParentWnd)
{
    // The manager's settings are copied into the core at construction, before DoDataExchange puts
    // them into the checkboxes.
    m_core.SetManager(pManager);
}

void VXToolBarsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, VX_IDC_TB_TOOLTIPS, m_core.m_bToolTips);
    DDX_Check(pDX, VX_IDC_TB_COOLLOOK, m_core.m_bCoolLook);
    DDX_Check(pDX, VX_IDC_TB_LARGE, m_core.m_bLargeButtons);
}

BOOL VXToolBarsDlg::OnInitDialog()
{
    // The core needs the dialog window before SubclassList, which looks up the list control in it.
    m_core.SetWindow(this);
    m_core.SubclassList();
    CDialog::OnInitDialog();
    CenterWindow();
    m_core.FillList();
    VXToolBarManager* pManager = m_core.m_pManager;
    // Customize mode is entered only after the list is filled; Close undoes these four steps.
    pManager->EnterConfigMode();
    pManager->SetBarsConfigMode(TRUE);
    pManager->SetConfigDialog(this);
    // Registering for notifications lets bar shows, hides, creations and destructions reach
    // OnBarNotify while the dialog is open.
    pManager->AddNotifyWnd(this);
    return TRUE;
}

void VXToolBarsDlg::Close(int nResult)
{
    VXToolBarManager* pManager = m_core.m_pManager;
    pManager->LeaveConfigMode();
    pManager->SetBarsConfigMode(FALSE);
    pManager->RemoveNotifyWnd(this);
    pManager->SetConfigDialog(nullptr);
    // Cancel leaves the manager's settings as they stand; any other result applies the dialog's
    // current checks.
    if (nResult != IDCANCEL)
        m_core.Apply();
    EndDialog(nResult);
}

void VXToolBarsDlg::OnOK()
{
    // A failed data exchange keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    Close(IDOK);
}

void VXToolBarsDlg::OnCancel()
{
    Close(IDCANCEL);
}

void VXToolBarsDlg::OnCustomize()
{
    // Customize ends the dialog with the button's id as its result, for the caller to act on.
    Close(VX_IDC_TB_CUSTOMIZE);
}

void VXToolBarsDlg::OnNew()
{
    // Making a new toolbar also ends the dialog with the Customize result.
    if (m_core.OnNew())
        Close(VX_IDC_TB_CUSTOMIZE);
}

void VXToolBarsDlg::OnSelChange()
{
    m_core.UpdateNameField();
}

void VXToolBarsDlg::OnCheckChange()
{
    m_core.OnCheckChange();
}

void VXToolBarsDlg::OnNameKillFocus()
{
    m_core.Rename();
}

void VXToolBarsDlg::OnReset()
{
    m_core.OnReset();
}

void VXToolBarsDlg::OnSettingChanged()
{
    // Each settings checkbox is read and applied to the manager at once, not only on OK.
    UpdateData(TRUE);
    m_core.Apply();
}

void VXToolBarsDlg::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CDialog::OnActivate(nState, pWndOther, bMinimized);
    // The dialog and the floating toolbars look active together.
    if (CFrameWnd* pFrame = m_core.m_pManager->m_pFrameWnd)
        pFrame->GetTopLevelFrame()->NotifyFloatingWindows(nState != WA_INACTIVE ? FS_ACTIVATE : FS_DEACTIVATE);
}

LRESULT VXToolBarsDlg::OnFloatStatus(WPARAM wParam, LPARAM)
{
    if (wParam & (FS_ACTIVATE | FS_DEACTIVATE))
        SendMessage(WM_NCACTIVATE, (wParam & FS_ACTIVATE) ? TRUE : FALSE);
    return TRUE;
}

LRESULT VXToolBarsDlg::OnBarNotify(WPARAM wParam, LPARAM lParam)
{
    return m_core.OnBarNotify(static_cast<UINT>(wParam), static_cast<int>(lParam));
}

// ---- New Toolbar ----

BEGIN_MESSAGE_MAP(VXNewToolBarDlg, CDialog)
    ON_EN_CHANGE(VX_IDC_TB_NEWNAME, OnNameChange)
END_MESSAGE_MAP()

VXNewToolBarDlg::VXNewToolBarDlg(CWnd* pParentWnd) : CDialog(VX_IDD_NEWTOOLBAR, pParentWnd) {}

void VXNewToolBarDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, VX_IDC_TB_NEWNAME, m_strName);
}

BOOL VXNewToolBarDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // This runs once at start, so OK stays disabled while the name is empty.
    OnNameChange();
    return TRUE;
}

void VXNewToolBarDlg::OnNameChange()
{
    CWnd* pEdit = GetDlgItem(VX_IDC_TB_NEWNAME);
    CString strName;
    pEdit->GetWindowText(strName);
    // Names longer than kMaxToolBarName characters are cut; OK is enabled only for a non-empty
    // name.
    if (strName.GetLength() > kMaxToolBarName) {
        strName = strName.Left(kMaxToolBarName);
        pEdit->SetWindowText(strName);  // changes the text again: this runs once more with the short name
        return;
    }
    GetDlgItem(IDOK)->EnableWindow(!strName.IsEmpty());
}
