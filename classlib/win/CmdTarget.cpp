// Command targets: message-map lookup for commands, notifications and command-UI updates.
#include "classlib/win/CmdTarget.h"

#include "classlib/win/Menu.h"
#include "classlib/win/Wnd.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() = default;
CCmdTarget::~CCmdTarget() = default;

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap()
{
    // The root map holds only the end marker and no base map, so every lookup walk ends here.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CCmdTarget::DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, int nCode, AFX_PMSG pfn, void* pExtra,
                                UINT_PTR nSig, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    (void)nCode;
    // When pHandlerInfo is given, the handler is only recorded, not called, and TRUE means one
    // exists; DoUpdate uses this to ask whether a command has a handler.
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = pTarget;
        pHandlerInfo->pmf = pfn;
        return TRUE;
    }
    // What pExtra holds depends on the signature: an AFX_NOTIFY for the notification signatures
    // and a CCmdUI for command-UI updates.
    auto* notify = static_cast<AFX_NOTIFY*>(pExtra);
    switch (nSig) {
    case AfxSigCmd_v:
        (pTarget->*pfn)();
        return TRUE;
    case AfxSigCmd_b:
        // OnCmdMsg returns this value directly, so a handler's FALSE reports the command as
        // unhandled and does not resume the search in later entries or base maps.
        return (pTarget->*reinterpret_cast<BOOL (CCmdTarget::*)()>(pfn))();
    case AfxSigCmd_w:
        (pTarget->*reinterpret_cast<void (CCmdTarget::*)(UINT)>(pfn))(nID);
        return TRUE;
    case AfxSigCmd_bw:
        return (pTarget->*reinterpret_cast<BOOL (CCmdTarget::*)(UINT)>(pfn))(nID);
    case AfxSigCmdUI: {
        auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
        ASSERT(pCmdUI != nullptr);
        // The flag is cleared before the call and the result inverted, so a handler that calls
        // ContinueRouting reports the update as not handled.
        pCmdUI->m_bContinueRouting = FALSE;
        (pTarget->*reinterpret_cast<void (CCmdTarget::*)(CCmdUI*)>(pfn))(pCmdUI);
        return !pCmdUI->m_bContinueRouting;
    }
    case AfxSigNotify_v: {
        ASSERT(notify != nullptr);
        (pTarget->*reinterpret_cast<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(pfn))(notify->pNMHDR, notify->pResult);
        return TRUE;
    }
    case AfxSigNotify_b:
        ASSERT(notify != nullptr);
        return (pTarget->*reinterpret_cast<BOOL (CCmdTarget::*)(NMHDR*, LRESULT*)>(pfn))(notify->pNMHDR,
                                                                                          notify->pResult);
    case AfxSigNotify_w:
        ASSERT(notify != nullptr);
        (pTarget->*reinterpret_cast<void (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(pfn))(nID, notify->pNMHDR,
                                                                                        notify->pResult);
        return TRUE;
    case AfxSigNotify_bw:
        ASSERT(notify != nullptr);
        return (pTarget->*reinterpret_cast<BOOL (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(pfn))(
            nID, notify->pNMHDR, notify->pResult);
    default:
        TRACE("ERROR: command handler with an unknown signature %u\n", (unsigned)nSig);
        // An entry with an unknown signature is treated as not handled.
        return FALSE;
    }
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Other codes carry the window message in the high word and the notification code in the low
    // word, for example MAKELONG(5, WM_NOTIFY) gives WM_NOTIFY and 5. A high word of 0 means
    // WM_COMMAND, and CN_UPDATE_COMMAND_UI is matched whole under WM_COMMAND.
    UINT nMsg = 0;
    UINT code = (UINT)nCode;
    if (code != CN_UPDATE_COMMAND_UI) {
        nMsg = HIWORD(code);
        code = LOWORD(code);
    }
    if (nMsg == 0)
        nMsg = WM_COMMAND;

    // The derived class's map is searched first and then each base map; the first entry whose
    // inclusive ID range from nID to nLastID matches wins.
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
            if (e->nMessage == nMsg && e->nCode == code && nID >= e->nID && nID <= e->nLastID)
                return DispatchCmdMsg(this, nID, (int)code, e->pfn, pExtra, e->nSig, pHandlerInfo);
        }
    }
    return FALSE;
}

void CCmdTarget::BeginWaitCursor()
{
    ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
}

void CCmdTarget::EndWaitCursor()
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
}

void CCmdTarget::RestoreWaitCursor()
{
    // No count is kept, so after two BeginWaitCursor calls a single EndWaitCursor already shows
    // the arrow.
    BeginWaitCursor();
}

// ---- CCmdUI ----

CCmdUI::CCmdUI()
    : m_nID(0), m_nIndex(0), m_pMenu(nullptr), m_pSubMenu(nullptr), m_pParentMenu(nullptr), m_pOther(nullptr),
      m_nIndexMax(0), m_bEnableChanged(FALSE), m_bContinueRouting(FALSE)
{
}

void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu) {
        if (m_pSubMenu)
            return;  // a popup's own entry is not enabled or disabled by its command
        // MF_BYPOSITION makes m_nIndex a menu position, not a command ID.
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther) {
        HWND hWnd = m_pOther->m_hWnd;
        // Disabling the control with the focus would leave the keyboard nowhere: move on first.
        if (!bOn && ::GetFocus() == hWnd) {
            HWND hParent = ::GetParent(hWnd);
            if (hParent)
                ::SendMessage(hParent, WM_NEXTDLGCTL, 0, FALSE);
        }
        ::EnableWindow(hWnd, bOn);
    }
    // The flag is set even when there is neither a menu nor a control, so DoUpdate treats any call
    // to Enable as handling the item.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu) {
        if (m_pSubMenu)
            return;
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther) {
        // Only controls that answer DLGC_BUTTON take the check; others are left unchanged.
        if (::SendMessage(m_pOther->m_hWnd, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)
            ::SendMessage(m_pOther->m_hWnd, BM_SETCHECK, (WPARAM)nCheck, 0);
    }
}

void CCmdUI::SetRadio(BOOL bOn)
{
    if (m_pMenu) {
        if (m_pSubMenu)
            return;
        if (bOn)
            ::CheckMenuRadioItem(m_pMenu->m_hMenu, m_nIndex, m_nIndex, m_nIndex, MF_BYPOSITION);
        else
            m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | MF_UNCHECKED);
        return;
    }
    // A control has no radio mark, so on and off become checks of 1 and 0.
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    // A null text is treated as an empty string.
    if (!lpszText)
        lpszText = "";
    if (m_pMenu) {
        if (m_pSubMenu)
            return;
        UINT nState = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        // Flags that clash with a string item are removed; other state bits, such as checked and
        // grayed, carry over into the new item.
        nState &= ~(MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_POPUP | 0xFF00);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | nState, m_nID, lpszText);
    } else if (m_pOther) {
        // Text of 512 characters or more is cut short in this buffer, never compares equal, and is
        // set again on every update.
        char current[512] = {};
        ::GetWindowText(m_pOther->m_hWnd, current, sizeof current);
        if (lstrcmp(current, lpszText) != 0)  // avoid the flicker of setting the same text
            ::SetWindowText(m_pOther->m_hWnd, lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF)
        return TRUE;  // separators and unnamed items are left alone
    ASSERT(pTarget != nullptr);
    // Clearing the flag first means only an Enable call made by this update's handler counts.
    m_bEnableChanged = FALSE;
    BOOL bResult = pTarget->OnCmdMsg(m_nID, (int)CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info = {nullptr, nullptr};
        // The second lookup only asks whether this target has a command handler for the ID,
        // without running it: an item with no update handler but a command handler is enabled, and
        // one with neither is disabled.
        BOOL bHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(bHandler);
    }
    // The result reports whether an update handler took the item, not whether the item ended up
    // enabled.
    return bResult;
}
