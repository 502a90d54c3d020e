// Property sheets and pages.
#include "classlib/win/PropertySheet.h"

#include "classlib/win/DialogPlacement.h"
#include "classlib/win/ThreadState.h"
#include "classlib/win/WinApp.h"

// Gives the runtime-class information that IsKindOf uses in GetParentSheet.
IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {
// An ID of 0 gives an empty caption without touching the resources.
CString LoadCaption(UINT nID)
{
    CString str;
    if (nID != 0)
        str.LoadString(nID);
    return str;
}

// The dialog procedure of every page: binds the page object to its window and initialises it.
INT_PTR CALLBACK AfxPropPageDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam)
{
    // Returning FALSE leaves every other message to the system's dialog handling.
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* psp = reinterpret_cast<PROPSHEETPAGE*>(lParam);
    // WM_INITDIALOG's lParam is the system's copy of the PROPSHEETPAGE. Its lParam is the page
    // object, which survives because CreateSheet copies m_psp whole.
    auto* pPage = reinterpret_cast<CPropertyPage*>(psp->lParam);
    if (!pPage)
        return TRUE;
    // A page already bound to a window is not subclassed again.
    if (pPage->m_hWnd == NULL)
        pPage->SubclassWindow(hWnd);
    // The answer goes back as the dialog's WM_INITDIALOG result; TRUE lets the system set the
    // focus.
    return pPage->OnInitDialog();
}
}  // namespace

// ---- page ----

CPropertyPage::CPropertyPage()
{
    CommonConstruct(nullptr, 0);
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption)
{
    CommonConstruct(MAKEINTRESOURCE(nIDTemplate), nIDCaption);
}

CPropertyPage::CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption)
{
    CommonConstruct(lpszTemplateName, nIDCaption);
}

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption)
{
    CommonConstruct(MAKEINTRESOURCE(nIDTemplate), nIDCaption);
}

void CPropertyPage::Construct(LPCTSTR lpszTemplateName, UINT nIDCaption)
{
    CommonConstruct(lpszTemplateName, nIDCaption);
}

void CPropertyPage::CommonConstruct(LPCTSTR lpszTemplateName, UINT nIDCaption)
{
    // Every constructor and Construct reset m_psp completely. m_psp.lParam holds this, so the page
    // must neither move nor be destroyed while a sheet uses a copy of m_psp.
    memset(&m_psp, 0, sizeof m_psp);
    m_psp.dwSize = sizeof m_psp;
    m_psp.dwFlags = PSP_DEFAULT;
    m_psp.hInstance = AfxGetResourceHandle();
    m_psp.pszTemplate = lpszTemplateName;
    m_psp.pfnDlgProc = AfxPropPageDlgProc;
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
    m_lpszTemplateName = lpszTemplateName;
    // A numeric template ID doubles as the help ID; a named template leaves m_nIDHelp unchanged.
    if (IS_INTRESOURCE(lpszTemplateName))
        m_nIDHelp = LOWORD(reinterpret_cast<UINT_PTR>(lpszTemplateName));
    m_strCaption = LoadCaption(nIDCaption);
    if (!m_strCaption.IsEmpty()) {
        // pszTitle points into m_strCaption. PSP_USETITLE is set only for a caption, so a page
        // without one keeps its template's title.
        m_psp.pszTitle = m_strCaption;
        m_psp.dwFlags |= PSP_USETITLE;
    }
    // Makes the next OnSetActive skip UpdateData(FALSE). CreateSheet sets this again for each new
    // sheet.
    m_bFirstSetActive = TRUE;
}

CPropertySheet* CPropertyPage::GetParentSheet() const
{
    // NULL when the parent has no permanent object or is not a CPropertySheet.
    CWnd* pWnd = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
    return pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CPropertySheet)) ? static_cast<CPropertySheet*>(pWnd) : nullptr;
}

void CPropertyPage::CancelToClose()
{
    ::SendMessage(::GetParent(m_hWnd), PSM_CANCELTOCLOSE, 0, 0);
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    // Without a window there is no sheet to tell. PSM_CHANGED enables the sheet's Apply button for
    // this page and PSM_UNCHANGED withdraws that.
    if (!m_hWnd)
        return;
    ::SendMessage(::GetParent(m_hWnd), bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
    // The sheet passes wParam and lParam to each page, and the first non-zero answer is returned.
    return ::SendMessage(::GetParent(m_hWnd), PSM_QUERYSIBLINGS, wParam, lParam);
}

BOOL CPropertyPage::OnSetActive()
{
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;  // OnInitDialog has just filled the controls
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    // A failed validation keeps the page active, because OnNotify answers PSN_KILLACTIVE with
    // TRUE.
    if (!UpdateData(TRUE)) {
        TRACE("UpdateData failed during page deactivation\n");
        return FALSE;
    }
    return TRUE;
}

BOOL CPropertyPage::OnApply()
{
    // A page that cannot apply has to override this and return FALSE, which OnNotify reports as
    // PSNRET_INVALID_NOCHANGEPAGE.
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

void CPropertyPage::OnOK()
{
}

void CPropertyPage::OnCancel()
{
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

LRESULT CPropertyPage::OnWizardBack()
{
    // 0 moves to the adjacent page. OnNotify passes this value on unchanged as the PSN_WIZBACK or
    // PSN_WIZNEXT answer.
    return 0;
}

LRESULT CPropertyPage::OnWizardNext()
{
    return 0;
}

BOOL CPropertyPage::OnWizardFinish()
{
    return TRUE;
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    // Only the sheet's own notifications: a page's controls notify through the usual route.
    if (pNMHDR->hwndFrom != ::GetParent(m_hWnd))
        return CDialog::OnNotify(wParam, lParam, pResult);
    LRESULT lResult = 0;
    switch (pNMHDR->code) {
    case PSN_SETACTIVE:
        // -1 refuses the activation and 0 accepts it.
        lResult = OnSetActive() ? 0 : -1;
        break;
    case PSN_KILLACTIVE:
        // The BOOL is inverted: a FALSE from the handler becomes 1. For PSN_KILLACTIVE that means
        // stay on the page, for PSN_QUERYCANCEL do not cancel, and for PSN_WIZFINISH do not
        // finish.
        lResult = !OnKillActive();
        break;
    case PSN_APPLY:
        lResult = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        break;
    case PSN_RESET:
        // lResult stays 0 for PSN_RESET.
        OnReset();
        break;
    case PSN_QUERYCANCEL:
        lResult = !OnQueryCancel();
        break;
    case PSN_WIZNEXT:
        lResult = OnWizardNext();
        break;
    case PSN_WIZBACK:
        lResult = OnWizardBack();
        break;
    case PSN_WIZFINISH:
        lResult = !OnWizardFinish();
        break;
    default:
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
    // The sheet reads the answer from the dialog's result slot as well as from the return value.
    ::SetWindowLongPtr(m_hWnd, DWLP_MSGRESULT, lResult);
    *pResult = lResult;
    return TRUE;
}

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    // The sheet translates the keyboard for all its pages.
    return CWnd::PreTranslateMessage(pMsg);
}

// ---- sheet ----

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet()
{
    CommonConstruct(nullptr, 0);
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption = LoadCaption(nIDCaption);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption = pszCaption ? pszCaption : "";
}

void CPropertySheet::Construct(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption = LoadCaption(nIDCaption);
}

void CPropertySheet::Construct(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption = pszCaption ? pszCaption : "";
}

// Clears m_psh but not m_pages, so pages added earlier stay. Each caller sets the caption
// afterwards.
void CPropertySheet::CommonConstruct(CWnd* pParentWnd, UINT iSelectPage)
{
    memset(&m_psh, 0, sizeof m_psh);
    m_psh.dwSize = sizeof m_psh;
    m_psh.dwFlags = PSH_PROPSHEETPAGE;
    m_psh.hInstance = AfxGetResourceHandle();
    // The index is checked only in CreateSheet.
    m_psh.nStartPage = iSelectPage;
    m_pParentWnd = pParentWnd;
    m_bModeless = FALSE;
    m_nLastButton = 0;
}

CPropertySheet::~CPropertySheet()
{
    // A sheet that still has a window is destroyed together with its object.
    if (m_hWnd)
        DestroyWindow();
}

int CPropertySheet::GetPageCount() const
{
    // With a window, the tab control, which holds the system's pages, gives the count; otherwise
    // the count of added pages is used.
    if (m_hWnd) {
        HWND hTab = GetTabControl();
        if (hTab)
            return (int)::SendMessage(hTab, TCM_GETITEMCOUNT, 0, 0);
    }
    return (int)m_pages.size();
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    // m_pages holds the pages in the order they were added; an index out of range gives nullptr.
    return nPage >= 0 && nPage < (int)m_pages.size() ? m_pages[(size_t)nPage] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const
{
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i] == pPage)
            return (int)i;
    return -1;
}

int CPropertySheet::GetActiveIndex() const
{
    // Before creation, the start page stands for the active one.
    if (!m_hWnd)
        return (int)m_psh.nStartPage;
    HWND hTab = GetTabControl();
    return hTab ? (int)::SendMessage(hTab, TCM_GETCURSEL, 0, 0) : -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    if (m_hWnd) {
        // The current page's window maps to its object only when it has a permanent CWnd.
        // Otherwise the tab selection indexes m_pages.
        HWND hPage = reinterpret_cast<HWND>(::SendMessage(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0));
        CWnd* pWnd = CWnd::FromHandlePermanent(hPage);
        if (pWnd)
            return static_cast<CPropertyPage*>(pWnd);
    }
    return GetPage(GetActiveIndex());
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    // An index past the pages is refused both before and after creation; before creation only the
    // start page changes.
    if (nPage < 0 || nPage >= (int)m_pages.size())
        return FALSE;
    if (!m_hWnd) {
        m_psh.nStartPage = (UINT)nPage;
        return TRUE;
    }
    return (BOOL)::SendMessage(m_hWnd, PSM_SETCURSEL, (WPARAM)nPage, 0);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    return SetActivePage(GetPageIndex(pPage));
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    ASSERT(pPage != nullptr);
    // Before creation a page is only recorded, and CreateSheet builds the system's pages from the
    // list. With a window it is added at once. On failure the entry is popped before the
    // exception, so m_pages keeps matching the tabs.
    m_pages.push_back(pPage);
    if (m_hWnd) {
        // Built from the page's m_psp, so its pszTitle and lParam must still be valid.
        HPROPSHEETPAGE hPage = ::CreatePropertySheetPage(&pPage->m_psp);
        if (!hPage || !::SendMessage(m_hWnd, PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(hPage))) {
            if (hPage)
                ::DestroyPropertySheetPage(hPage);
            m_pages.pop_back();
            AfxThrowMemoryException();
        }
    }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    int nPage = GetPageIndex(pPage);
    // Removing a page that is not in the sheet does nothing beyond the assertion.
    ASSERT(nPage >= 0);
    if (nPage >= 0)
        RemovePage(nPage);
}

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= (int)m_pages.size())
        return;
    // The tab is removed by the same index before the list entry is erased, so both indexes agree
    // when the message is sent.
    if (m_hWnd)
        ::SendMessage(m_hWnd, PSM_REMOVEPAGE, (WPARAM)nPage, 0);
    m_pages.erase(m_pages.begin() + nPage);
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT nStyle)
{
    m_strCaption = lpszText ? lpszText : "";
    if (m_hWnd) {
        ::SendMessage(m_hWnd, PSM_SETTITLE, nStyle, reinterpret_cast<LPARAM>((LPCTSTR)m_strCaption));
    } else {
        // Before creation only the PSH_PROPTITLE bit of nStyle is kept, in the header flags.
        m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (nStyle & PSH_PROPTITLE);
    }
}

void CPropertySheet::SetWizardButtons(DWORD dwFlags)
{
    ::PostMessage(m_hWnd, PSM_SETWIZBUTTONS, 0, (LPARAM)dwFlags);
}

BOOL CPropertySheet::PressButton(int nButton)
{
    return (BOOL)::PostMessage(m_hWnd, PSM_PRESSBUTTON, (WPARAM)nButton, 0);
}

void CPropertySheet::EndDialog(int nEndID)
{
    // The result is stored first. DoModal's loop is ended, or a modeless sheet's window is
    // destroyed.
    m_nModalResult = nEndID;
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL))
        EndModalLoop(nEndID);
    else if (m_bModeless && m_hWnd)
        DestroyWindow();
}

BOOL CPropertySheet::CreateSheet(HWND hWndParent, DWORD, DWORD)
{
    // Each page's m_psp is copied into m_pageArray, which m_psh.ppsp points to. Resetting
    // m_bFirstSetActive makes each page's first activation in this sheet skip UpdateData(FALSE).
    m_pageArray.clear();
    for (CPropertyPage* pPage : m_pages) {
        pPage->m_bFirstSetActive = TRUE;
        m_pageArray.push_back(pPage->m_psp);
    }
    // The sheet is always created modeless, so PropertySheet returns the window at once; DoModal
    // runs a loop of its own.
    m_psh.dwFlags |= PSH_PROPSHEETPAGE | PSH_MODELESS;
    m_psh.hwndParent = hWndParent;
    m_psh.pszCaption = m_strCaption;
    m_psh.nPages = (UINT)m_pageArray.size();
    m_psh.ppsp = m_pageArray.empty() ? nullptr : m_pageArray.data();
    // A start page of 5 with 3 pages starts on page 0.
    if (m_psh.nStartPage >= m_psh.nPages)
        m_psh.nStartPage = 0;
    m_nLastButton = 0;

    AfxEndDeferRegisterClass(AFX_WNDCOMMCTLS_REG);
    AfxHookWindowCreate(this);
    HWND hWnd = reinterpret_cast<HWND>(::PropertySheet(&m_psh));
    // The hook is set only around PropertySheet. A FALSE from AfxUnhookWindowCreate is taken to
    // mean that no window was created.
    if (!AfxUnhookWindowCreate()) {
        TRACE("ERROR: the property sheet window was never created\n");
        return FALSE;
    }
    // PropertySheet reports failure with -1 or 0. A window that was already bound is then
    // destroyed.
    if (!hWnd || hWnd == reinterpret_cast<HWND>(-1)) {
        if (m_hWnd)
            DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    // The parent defaults to the one given at construction, then to the main window. GetSafeHwnd
    // also allows no parent at all.
    if (!pParentWnd)
        pParentWnd = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    m_bModeless = TRUE;
    if (!CreateSheet(pParentWnd->GetSafeHwnd(), dwStyle, dwExStyle))
        return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

INT_PTR CPropertySheet::DoModal()
{
    m_bModeless = FALSE;
    CWnd* pOwner = CWnd::GetSafeOwner(m_pParentWnd, nullptr);
    HWND hWndParent = pOwner ? pOwner->m_hWnd : NULL;
    BOOL bEnableParent = FALSE;
    // The sheet itself is modeless, so the owner is disabled here and re-enabled only if this call
    // disabled it.
    if (hWndParent && ::IsWindowEnabled(hWndParent)) {
        ::EnableWindow(hWndParent, FALSE);
        bEnableParent = TRUE;
    }
    m_nModalResult = -1;
    if (CreateSheet(hWndParent, 0, 0)) {
        // From here an end without any result counts as Cancel, and ContinueModal or EndDialog
        // store the real one. -1 stays only when creation failed.
        m_nModalResult = IDCANCEL;
        m_nFlags |= WF_CONTINUEMODAL;
        // A sheet that has already ended by this point is neither shown nor looped on.
        if (ContinueModal()) {
            ShowWindow(SW_SHOW);
            RunModalLoop(0);
        }
        // Hidden before the parent is enabled and activated again, then destroyed.
        if (m_hWnd)
            SetWindowPos(NULL, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    if (bEnableParent)
        ::EnableWindow(hWndParent, TRUE);
    if (hWndParent && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndParent);
    if (m_hWnd)
        DestroyWindow();
    return m_nModalResult;
}

BOOL CPropertySheet::ContinueModal()
{
    if (!CWnd::ContinueModal())
        return FALSE;
    // A modeless system sheet has ended when it has no current page any more.
    if (m_hWnd && ::SendMessage(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0) == 0) {
        LRESULT result = ::SendMessage(m_hWnd, PSM_GETRESULT, 0, 0);
        m_nModalResult = (result == IDOK || (result <= 0 && m_nLastButton == IDOK)) ? IDOK : IDCANCEL;
        return FALSE;
    }
    return TRUE;
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    // Remembers whether OK or Cancel came last, for ContinueModal; the command still goes on to
    // the normal handling.
    if (nID == IDOK || nID == IDCANCEL)
        m_nLastButton = (int)nID;
    return CWnd::OnCommand(wParam, lParam);
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM)
{
    RECT rectBefore;
    ::GetWindowRect(m_hWnd, &rectBefore);
    const BOOL bResult = OnInitDialog();
    AfxCenterUnmovedDialog(this, rectBefore);
    return bResult;
}

BOOL CPropertySheet::OnInitDialog()
{
    // The system sets the sheet up (tabs, buttons, the first page) in its own WM_INITDIALOG handling.
    return (BOOL)Default();
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // Keys for the sheet or any of its children go through PSM_ISDIALOGMESSAGE, which handles
    // tabbing between controls and switching between pages. Its answer says whether the key was
    // used.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hWnd &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)))
        return (BOOL)::SendMessage(m_hWnd, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg));
    return FALSE;
}
