// CDialog: modal and modeless dialogs from templates, the dialog procedure, OK and Cancel.
#include "classlib/win/Dialog.h"

#include "classlib/win/DialogPlacement.h"
#include "classlib/win/Gdi.h"
#include "classlib/win/WinApp.h"

// Builds dialog windows from dialog templates and runs them modeless or modal. Create and
// CreateIndirect return once the window exists. DoModal finds or locks the template, disables the
// owner, runs the modal loop until EndDialog, then restores the owner and destroys the window.
// Both paths go through CreateDlgIndirect, and on WM_INITDIALOG AfxDlgProc calls OnInitDialog on
// the CDialog behind the window, then centres a pop-up dialog that its initialisation left in
// place. OnOK and OnCancel, reached through the IDOK and IDCANCEL entries of the message map, end
// the dialog with that result, and the WF_CONTINUEMODAL flag ties EndDialog to a running loop.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

void AfxCenterUnmovedDialog(CWnd* pWnd, const RECT& rectBefore)
{
    // A child dialog keeps the place its parent gives it, and with no window there is nothing to
    // measure.
    if (!pWnd->m_hWnd || (pWnd->GetStyle() & WS_CHILD))
        return;
    RECT rectAfter;
    ::GetWindowRect(pWnd->m_hWnd, &rectAfter);
    // Only the place counts: a property sheet grows to its pages during its initialisation.
    if (rectAfter.left == rectBefore.left && rectAfter.top == rectBefore.top)
        pWnd->CenterWindow();
}

// Only WM_INITDIALOG is handled; every other message returns FALSE, which reports it unprocessed
// to the dialog manager.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        // A window without a permanent CWnd, or one that is not a CDialog, gets TRUE so the system
        // still sets the default focus.
        if (!pWnd || !pWnd->IsKindOf(RUNTIME_CLASS(CDialog)))
            return TRUE;
        // The rectangle is taken before OnInitDialog so that AfxCenterUnmovedDialog can tell
        // whether the initialisation moved the window.
        RECT rectBefore;
        ::GetWindowRect(hWnd, &rectBefore);
        const BOOL bResult = static_cast<CDialog*>(pWnd)->OnInitDialog();
        AfxCenterUnmovedDialog(pWnd, rectBefore);
        // The result of OnInitDialog goes back to the system: TRUE lets it focus the first
        // control, and FALSE means the dialog set the focus itself.
        return bResult;
    }
    return FALSE;
}

// Every constructor calls this first, so each pointer and handle starts empty. m_nIDHelp of 0
// means no help id yet, and Create only fills it in while it is still 0.
void CDialog::CommonConstruct()
{
    m_lpszTemplateName = nullptr;
    m_hDialogTemplate = NULL;
    m_lpDialogTemplate = nullptr;
    m_lpDialogInit = nullptr;
    m_pParentWnd = nullptr;
    m_hWndTop = NULL;
    m_nIDHelp = 0;
}

CDialog::CDialog()
{
    CommonConstruct();
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    CommonConstruct();
    m_pParentWnd = pParentWnd;
    m_lpszTemplateName = lpszTemplateName;
    // Only an integer resource name yields a help id, so MAKEINTRESOURCE(101) gives m_nIDHelp 101,
    // while a string name leaves it 0.
    if (IS_INTRESOURCE(lpszTemplateName))
        m_nIDHelp = LOWORD(reinterpret_cast<UINT_PTR>(lpszTemplateName));
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
{
    CommonConstruct();
    m_pParentWnd = pParentWnd;
    m_lpszTemplateName = MAKEINTRESOURCE(nIDTemplate);
    m_nIDHelp = nIDTemplate;
}

CDialog::~CDialog()
{
    if (m_hWnd) {
        TRACE("Warning: calling DestroyWindow in CDialog::~CDialog -- OnDestroy or PostNcDestroy in derived class "
              "will not be called.\n");
        DestroyWindow();
    }
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    ASSERT(lpszTemplateName != nullptr);
    m_lpszTemplateName = lpszTemplateName;
    // A help id set earlier, by a constructor or SetHelpID, is kept over the template's id.
    if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0)
        m_nIDHelp = LOWORD(reinterpret_cast<UINT_PTR>(lpszTemplateName));
    // Without a parent, the application's main window becomes the owner.
    if (!pParentWnd)
        pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hResource = ::FindResource(hInst, lpszTemplateName, RT_DIALOG);
    if (!hResource) {
        TRACE("ERROR: dialog template not found\n");
        return FALSE;
    }
    HGLOBAL hTemplate = ::LoadResource(hInst, hResource);
    return CreateIndirect(static_cast<LPCDLGTEMPLATE>(::LockResource(hTemplate)), pParentWnd);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit)
{
    if (!pParentWnd)
        pParentWnd = AfxGetMainWnd();
    // OnInitDialog uses this initialisation data in preference to the data under the template
    // name.
    m_lpDialogInit = lpDialogInit;
    return CreateDlgIndirect(lpDialogTemplate, pParentWnd, NULL);
}

BOOL CDialog::CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd)
{
    // The global memory stays locked only for the creation call and is unlocked whether creation
    // succeeded or not.
    auto lpTemplate = static_cast<LPCDLGTEMPLATE>(::GlobalLock(hDialogTemplate));
    BOOL bResult = CreateIndirect(lpTemplate, pParentWnd);
    ::GlobalUnlock(hDialogTemplate);
    return bResult;
}

// This only stores the template, parent and init data, and nothing is created. DoModal uses
// m_lpDialogTemplate only when neither a template name nor m_hDialogTemplate is set.
BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit)
{
    m_lpDialogTemplate = lpDialogTemplate;
    m_pParentWnd = pParentWnd;
    m_lpDialogInit = lpDialogInit;
    return TRUE;
}

// The owner comes from GetSafeOwner, starting at m_pParentWnd. It is NULL when there is none, and
// DoModal then disables nothing.
HWND CDialog::PreModal()
{
    CWnd* pOwner = CWnd::GetSafeOwner(m_pParentWnd, nullptr);
    return pOwner ? pOwner->m_hWnd : NULL;
}

void CDialog::PostModal()
{
    // m_hWndTop is cleared after re-enabling, so a second call does nothing.
    if (m_hWndTop) {
        ::EnableWindow(m_hWndTop, TRUE);
        m_hWndTop = NULL;
    }
}

INT_PTR CDialog::DoModal()
{
    HINSTANCE hInst = AfxGetResourceHandle();
    LPCDLGTEMPLATE lpTemplate = m_lpDialogTemplate;
    HGLOBAL hLocked = NULL;
    // A template name wins over m_hDialogTemplate, which wins over the pointer from
    // InitModalIndirect that lpTemplate already holds.
    if (m_lpszTemplateName) {
        HRSRC hResource = ::FindResource(hInst, m_lpszTemplateName, RT_DIALOG);
        if (!hResource) {
            TRACE("ERROR: dialog template not found\n");
            return -1;
        }
        HGLOBAL hTemplate = ::LoadResource(hInst, hResource);
        lpTemplate = hTemplate ? static_cast<LPCDLGTEMPLATE>(::LockResource(hTemplate)) : nullptr;
    } else if (m_hDialogTemplate) {
        // The handle is remembered so the lock is released only after the window is gone.
        hLocked = m_hDialogTemplate;
        lpTemplate = static_cast<LPCDLGTEMPLATE>(::GlobalLock(hLocked));
    }
    if (!lpTemplate)
        return -1;

    HWND hWndParent = PreModal();
    BOOL bEnableParent = FALSE;
    // The desktop and an owner that is already disabled are left alone. bEnableParent records that
    // this call disabled the owner, so only then is it re-enabled.
    if (hWndParent && hWndParent != ::GetDesktopWindow() && ::IsWindowEnabled(hWndParent)) {
        ::EnableWindow(hWndParent, FALSE);
        bEnableParent = TRUE;
    }

    // The result stays -1 unless ending the modal loop sets another, for example when creation
    // fails.
    m_nModalResult = -1;
    // The flag is set before creation so that an EndDialog called during OnInitDialog reaches
    // EndModalLoop. The check below skips the loop if the flag is gone by then.
    m_nFlags |= WF_CONTINUEMODAL;
    if (CreateDlgIndirect(lpTemplate, CWnd::FromHandle(hWndParent), hInst)) {
        if (m_nFlags & WF_CONTINUEMODAL) {
            DWORD dwFlags = MLF_SHOWONIDLE;
            if (GetStyle() & DS_NOIDLEMSG)
                dwFlags |= MLF_NOIDLEMSG;
            RunModalLoop(dwFlags);
        }
        // The window is hidden without activation first, so the owner can be reactivated before
        // the window is destroyed.
        if (m_hWnd)
            SetWindowPos(NULL, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    // The flag is cleared on every path, including a failed creation.
    m_nFlags &= ~WF_CONTINUEMODAL;

    // The owner comes back before the dialog goes, so that it takes the activation.
    if (bEnableParent)
        ::EnableWindow(hWndParent, TRUE);
    if (hWndParent && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndParent);
    DestroyWindow();
    // PostModal and the unlock come after DestroyWindow, so the template stays locked while the
    // window exists.
    PostModal();
    if (hLocked)
        ::GlobalUnlock(hLocked);
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    // This stops the framework's modal loop when one is running or is about to start, then also
    // ends the system dialog with the same result.
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL))
        EndModalLoop(nResult);
    ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::OnInitDialog()
{
    BOOL bDlgInit = m_lpDialogInit ? ExecuteDlgInit(m_lpDialogInit) : ExecuteDlgInit(m_lpszTemplateName);
    if (!bDlgInit) {
        TRACE("Warning: ExecuteDlgInit failed during dialog init.\n");
        // A failed initialisation ends the dialog with -1, which DoModal then returns.
        EndDialog(-1);
        return FALSE;
    }
    // UpdateData(FALSE) moves the member values into the controls.
    if (!UpdateData(FALSE)) {
        TRACE("Warning: UpdateData failed during dialog init.\n");
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;  // the system sets the focus to the first control
}

void CDialog::OnSetFont(CFont*)
{
}

void CDialog::OnOK()
{
    // UpdateData(TRUE) reads the controls back into the members. A validation failure leaves the
    // dialog open.
    if (!UpdateData(TRUE)) {
        TRACE("UpdateData failed during dialog termination.\n");
        return;  // the dialog stays open with the focus on the bad field
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // The base class gets the first chance. Only unhandled key messages aimed at the dialog or any
    // of its descendants go to IsDialogMessage.
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // Keyboard navigation of the dialog's controls (also for modeless dialogs).
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hWnd &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)))
        return ::IsDialogMessage(m_hWnd, pMsg);
    return FALSE;
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Menu-style commands (ids 0x8000 to 0xEFFF) that the dialog does not handle go to its owner and the
    // application, so that a dialog with a menu reaches the program's commands.
    if ((nCode != CN_COMMAND && (UINT)nCode != CN_UPDATE_COMMAND_UI) || nID < 0x8000 || nID >= 0xF000)
        return FALSE;
    // The owner is tried only when it has a permanent CWnd, and the application is tried after it.
    HWND hOwner = ::GetWindow(m_hWnd, GW_OWNER);
    CWnd* pOwner = CWnd::FromHandlePermanent(hOwner);
    if (pOwner && pOwner->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
