// VXToolBarsPage: the Toolbars property page. The toolbars are in customize mode while the page is the
// active one; each setting applies at once and is taken back when the sheet is cancelled.
#include "toolbars/VXToolBarsDlg.h"

#include "classlib/win/DataExchange.h"
#include "toolbars/VXToolBarManager.h"
#include "toolbars/VXToolBarsRes.h"

// IMPLEMENT_DYNAMIC gives the page MFC run-time class information, so IsKindOf and
// DYNAMIC_DOWNCAST work on it.
IMPLEMENT_DYNAMIC(VXToolBarsPage, CPropertyPage)

UINT VXToolBarStyleChangingMessage()
{
    // The id is registered on the first call and kept in a function-local static, so every later
    // call returns the same value. RegisterWindowMessage gives one id per string, so any window
    // registering the same name gets the same id.
    static const UINT s_nMessage = ::RegisterWindowMessage("WM_TOOLBARSTYLECHANGING");
    return s_nMessage;
}

namespace {
// Registered at program start, before any window exists.
const UINT s_nStyleChangingAtStart = VXToolBarStyleChangingMessage();
const UINT s_nPageBarNotify = VXBarNotifyMessage();
// Values of wParam that TellSiblings sends with the style-changing message, so a receiving page
// can tell which setting changed.
constexpr WPARAM kLargeButtonsChanged = 1;
constexpr WPARAM kCoolLookChanged = 2;
}  // namespace

BEGIN_MESSAGE_MAP(VXToolBarsPage, CPropertyPage)
    ON_LBN_SELCHANGE(VX_IDC_TB_LIST, OnSelChange)
    ON_CLBN_CHKCHANGE(VX_IDC_TB_LIST, OnCheckChange)
    ON_EN_KILLFOCUS(VX_IDC_TB_NAME, OnNameKillFocus)
    ON_BN_CLICKED(VX_IDC_TB_NEW, OnNew)
    ON_BN_CLICKED(VX_IDC_TB_RESET, OnResetButton)
    ON_BN_CLICKED(VX_IDC_TB_TOOLTIPS, OnToolTips)
    ON_BN_CLICKED(VX_IDC_TB_COOLLOOK, OnCoolLook)
    ON_BN_CLICKED(VX_IDC_TB_LARGE, OnLargeButtons)
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(s_nPageBarNotify, OnBarNotify)
END_MESSAGE_MAP()

VXToolBarsPage::VXToolBarsPage() : CPropertyPage(VX_IDD_TOOLBARS_PAGE), m_bRegistered(FALSE)
{
    (void)s_nStyleChangingAtStart;
}

VXToolBarsPage::VXToolBarsPage(UINT nIDTemplate, UINT nIDCaption)
    : CPropertyPage(nIDTemplate, nIDCaption), m_bRegistered(FALSE)
{
}

VXToolBarsPage::VXToolBarsPage(LPCTSTR lpszTemplateName, UINT nIDCaption)
    : CPropertyPage(lpszTemplateName, nIDCaption), m_bRegistered(FALSE)
{
}

VXToolBarsPage::~VXToolBarsPage() = default;

void VXToolBarsPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // Called through UpdateData, including from the base OnInitDialog. It moves the three check
    // boxes to or from m_core's flags, in the direction pDX names.
    DDX_Check(pDX, VX_IDC_TB_TOOLTIPS, m_core.m_bToolTips);
    DDX_Check(pDX, VX_IDC_TB_COOLLOOK, m_core.m_bCoolLook);
    DDX_Check(pDX, VX_IDC_TB_LARGE, m_core.m_bLargeButtons);
}

BOOL VXToolBarsPage::OnInitDialog()
{
    // The window and its subclassed list go to m_core first. The base call then runs
    // DoDataExchange, so the check boxes already show m_core's flags before the list is filled.
    m_core.SetWindow(this);
    m_core.SubclassList();
    CPropertyPage::OnInitDialog();
    m_core.FillList();
    m_core.m_pManager->AddNotifyWnd(this);
    // Set only after registering, so OnDestroy removes the page from the manager only when it was
    // added.
    m_bRegistered = TRUE;
    return TRUE;
}

BOOL VXToolBarsPage::OnSetActive()
{
    // Customize mode is entered on every activation and left in OnKillActive, so it lasts only
    // while this page is the current one. The sheet is handed to the manager as its config dialog.
    CPropertyPage::OnSetActive();
    VXToolBarManager* pManager = m_core.m_pManager;
    pManager->SetBarsConfigMode(TRUE);
    pManager->EnterConfigMode();
    pManager->SetConfigDialog(GetParent());
    return TRUE;
}

void VXToolBarsPage::LeaveCustomizing()
{
    m_core.m_pManager->SetBarsConfigMode(FALSE);
    m_core.m_pManager->LeaveConfigMode();
}

BOOL VXToolBarsPage::OnKillActive()
{
    LeaveCustomizing();
    if (CWnd* pSheet = GetParent())
        pSheet->EnableWindow(TRUE);
    return CPropertyPage::OnKillActive();
}

void VXToolBarsPage::OnReset()
{
    LeaveCustomizing();
    m_core.m_pManager->SetConfigDialog(nullptr);
    // The base OnReset calls OnCancel, so m_core.Restore still runs, after the bars have left
    // customize mode and the manager has dropped the sheet.
    CPropertyPage::OnReset();
}

void VXToolBarsPage::OnOK()
{
    CPropertyPage::OnOK();
    m_core.Apply();
}

void VXToolBarsPage::OnCancel()
{
    CPropertyPage::OnCancel();
    m_core.Restore();
}

void VXToolBarsPage::OnDestroy()
{
    // Skips the removal when the window is destroyed before OnInitDialog registered it.
    if (m_bRegistered) {
        m_core.m_pManager->RemoveNotifyWnd(this);
        m_bRegistered = FALSE;
    }
    m_core.m_pManager->SetConfigDialog(nullptr);
    CPropertyPage::OnDestroy();
}

void VXToolBarsPage::OnSelChange()
{
    m_core.UpdateNameField();
}

void VXToolBarsPage::OnCheckChange()
{
    m_core.OnCheckChange();
}

void VXToolBarsPage::OnNameKillFocus()
{
    m_core.Rename();
}

void VXToolBarsPage::OnNew()
{
    m_core.OnNew();
}

void VXToolBarsPage::OnResetButton()
{
    m_core.OnReset();
}

void VXToolBarsPage::OnToolTips()
{
    // The box is read directly because a click arrives without a data exchange. The manager gets
    // the new value at once.
    m_core.m_bToolTips = IsDlgButtonChecked(VX_IDC_TB_TOOLTIPS) != 0;
    m_core.m_pManager->EnableToolTips(m_core.m_bToolTips);
}

void VXToolBarsPage::OnCoolLook()
{
    m_core.m_bCoolLook = IsDlgButtonChecked(VX_IDC_TB_COOLLOOK) != 0;
    m_core.m_pManager->EnableCoolLook(m_core.m_bCoolLook, VXToolBarManager::kCoolLookBits);
    TellSiblings(kCoolLookChanged);
}

void VXToolBarsPage::OnLargeButtons()
{
    m_core.m_bLargeButtons = IsDlgButtonChecked(VX_IDC_TB_LARGE) != 0;
    m_core.m_pManager->EnableLargeButtons(m_core.m_bLargeButtons);
    TellSiblings(kLargeButtonsChanged);
}

void VXToolBarsPage::TellSiblings(WPARAM wWhat)
{
    CPropertySheet* pSheet = GetParentSheet();
    if (pSheet == nullptr)
        return;
    for (int i = 0; i < pSheet->GetPageCount(); ++i) {
        CPropertyPage* pPage = pSheet->GetPage(i);
        // Pages that were never shown have no window yet and are skipped. SendMessage is
        // synchronous, so each sibling has handled the change before this returns.
        if (pPage != this && pPage->GetSafeHwnd() != nullptr)
            pPage->SendMessage(VXToolBarStyleChangingMessage(), wWhat, 0);
    }
}

LRESULT VXToolBarsPage::OnBarNotify(WPARAM wParam, LPARAM lParam)
{
    return m_core.OnBarNotify(static_cast<UINT>(wParam), static_cast<int>(lParam));
}
