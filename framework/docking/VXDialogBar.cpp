// VXDialogBar: creation from a dialog template, command updates of its controls and its saved record.
#include "docking/VXDialogBar.h"

#include "docking/VXControlBarInfo.h"
#include "docking/VXDialogBarTemplate.h"

#include <commctrl.h>

IMPLEMENT_DYNCREATE(VXDialogBar, VXControlBar)

BEGIN_MESSAGE_MAP(VXDialogBar, VXControlBar)
    ON_MESSAGE(WM_INITDIALOG, OnInitDialog)
END_MESSAGE_MAP()

VXDialogBar::VXDialogBar()
    : m_sizeDefault(0, 0), m_lpszTemplateName(nullptr), m_pOccDialogInfo(nullptr), m_lpszInitTemplateName(nullptr)
{
}

VXDialogBar::~VXDialogBar()
{
    // Destroying the window here ends the bar's window along with the object.
    DestroyWindow();
}

BOOL VXDialogBar::CheckDialogTemplate(LPCTSTR lpszTemplateName, BOOL bCheckStyles)
{
    ASSERT(lpszTemplateName != nullptr);
    return VXCheckDialogTemplate(lpszTemplateName, bCheckStyles);
}

BOOL VXDialogBar::Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, DWORD dwExStyle, UINT nID)
{
    ASSERT(pParentWnd != nullptr && lpszTemplateName != nullptr);
    if (pParentWnd == nullptr || lpszTemplateName == nullptr)
        return FALSE;
    // A template that fails the check ends with PostNcDestroy and no window.
    if (!CheckDialogTemplate(lpszTemplateName, TRUE)) {
        ASSERT(FALSE);
        PostNcDestroy();
        return FALSE;
    }
    ASSERT(pParentWnd->IsFrameWnd());
    ASSERT(IsUniqueBarID(static_cast<CFrameWnd*>(pParentWnd), nID));
    // Only the control-bar bits of the style are kept as the bar's style. The window style in cs
    // keeps all of nStyle plus WS_CHILD.
    m_dwStyle = nStyle & CBRS_ALL;
    m_dwExStyle = dwExStyle;

    CREATESTRUCT cs = {};
    cs.lpszClass = AFX_WNDCONTROLBAR;
    cs.style = nStyle | WS_CHILD;
    cs.hMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID));
    cs.hInstance = AfxGetInstanceHandle();
    cs.hwndParent = pParentWnd->GetSafeHwnd();
    // Creation stops when PreCreateWindow declines.
    if (!PreCreateWindow(cs))
        return FALSE;

    // An integer id is kept as it is. A template name is copied into m_strTemplateName, so the
    // pointer stays valid after the caller's string is gone.
    if (IS_INTRESOURCE(lpszTemplateName)) {
        m_lpszTemplateName = lpszTemplateName;
    } else {
        m_strTemplateName = lpszTemplateName;
        m_lpszTemplateName = m_strTemplateName;
    }
    // The init template name is set only while CreateDlg runs, and is cleared right after, whether
    // or not creation succeeded.
    m_lpszInitTemplateName = m_lpszTemplateName;
    // The common control classes are registered before the dialog creates its controls. The result
    // of the second, wider registration is not checked.
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
    VERIFY(::InitCommonControlsEx(&icc));
    icc.dwICC = ICC_USEREX_CLASSES | ICC_COOL_CLASSES | ICC_INTERNET_CLASSES | ICC_PAGESCROLLER_CLASS;
    ::InitCommonControlsEx(&icc);

    const BOOL bCreated = CreateDlg(m_lpszTemplateName, pParentWnd);
    m_lpszInitTemplateName = nullptr;
    if (!bCreated)
        return FALSE;
    // The bar's id is set on the window after creation, as nID.
    SetDlgCtrlID(static_cast<int>(nID));
    CRect rect;
    GetWindowRect(&rect);
    // The default size is taken before the caption is removed, so it is the template's full window
    // size.
    m_sizeDefault = rect.Size();
    ModifyStyle(WS_CAPTION, WS_CLIPSIBLINGS);
    // Creation fails if the template's dialog init data cannot be applied.
    if (!ExecuteDlgInit(m_lpszTemplateName))
        return FALSE;
    RecordChildPositions();
    // The window is shown or hidden according to WS_VISIBLE, without moving, sizing or changing
    // the z-order.
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | ((nStyle & WS_VISIBLE) ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    // All three MRU sizes start at the template's size, so the first float or dock uses it.
    m_szMRUFloat = m_szMRUHorzDock = m_szMRUVertDock = m_sizeDefault;
    return TRUE;
}

BOOL VXDialogBar::SetOccDialogInfo(AFX_OCC_DIALOG_INFO* pOccDialogInfo)
{
    m_pOccDialogInfo = pOccDialogInfo;
    return TRUE;
}

LRESULT VXDialogBar::OnInitDialog(WPARAM, LPARAM)
{
    // Default handling of WM_INITDIALOG runs; the result is always TRUE.
    Default();
    // This library hosts no OLE controls: a template's control list has nothing to create here.
    return TRUE;
}

void VXDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    // The dialog's controls get command updates from the target frame's handlers.
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

void VXDialogBar::GetBarInfo(CControlBarInfo* pInfo)
{
    // An integer template id is stored as its low word, while a named template stores 0. For
    // example, a template of MAKEINTRESOURCE(130) stores 130. This is set before the shared bar
    // fields are filled.
    if (auto* pInfoEx = dynamic_cast<VXControlBarInfo*>(pInfo))
        pInfoEx->m_nResourceID = IS_INTRESOURCE(m_lpszTemplateName) ? LOWORD(reinterpret_cast<UINT_PTR>(m_lpszTemplateName)) : 0;
    VXControlBar::GetBarInfo(pInfo);
}
