// What a control bar tells about the command under the mouse: its tooltip (CBRS_TOOLTIPS), asked of the
// bar's owner, which answers in the form the request came in (AfxToolTipCommand, AfxSetToolTipText), and
// its prompt in the frame's status bar while the mouse is over it (CBRS_FLYBY).
#include "classlib/win/ControlBar.h"

#include <commctrl.h>

namespace {

bool IsToolTipTextRequest(LPARAM lParam)
{
    const auto* pNMHDR = reinterpret_cast<const NMHDR*>(lParam);
    return pNMHDR && (pNMHDR->code == TTN_NEEDTEXTA || pNMHDR->code == TTN_NEEDTEXTW);
}

}  // namespace

UINT AfxToolTipCommand(const NMHDR* pNMHDR)
{
    const bool bWide = pNMHDR->code == TTN_NEEDTEXTW;
    const UINT uFlags = bWide ? reinterpret_cast<const TOOLTIPTEXTW*>(pNMHDR)->uFlags
                              : reinterpret_cast<const TOOLTIPTEXTA*>(pNMHDR)->uFlags;
    UINT_PTR nID = pNMHDR->idFrom;
    if (uFlags & TTF_IDISHWND)
        nID = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(nID)));
    return static_cast<UINT>(nID);
}

void AfxSetToolTipText(NMHDR* pNMHDR, LPCTSTR lpszText, LRESULT* pResult)
{
    // The control copies the text before it asks again, so one buffer of each form per thread will do.
    const int kTipChars = 80;
    static thread_local char s_tip[kTipChars];
    lstrcpynA(s_tip, lpszText ? lpszText : "", kTipChars);
    if (pNMHDR->code == TTN_NEEDTEXTW) {
        static thread_local WCHAR s_wideTip[kTipChars];
        ::MultiByteToWideChar(CP_ACP, 0, s_tip, -1, s_wideTip, kTipChars);
        auto* pTTTW = reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR);
        pTTTW->lpszText = s_wideTip;
        pTTTW->hinst = NULL;
    } else {
        auto* pTTT = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
        pTTT->lpszText = s_tip;
        pTTT->hinst = NULL;
    }
    *pResult = 0;
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE | SWP_NOOWNERZORDER);
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The tooltip control asks the bar for a tool's text; the texts are its owner's (the frame's prompts).
    if (message == WM_NOTIFY && IsToolTipTextRequest(lParam)) {
        LRESULT lResult = 0;
        if (OnWndMsg(message, wParam, lParam, &lResult))
            return lResult;
        if (CWnd* pOwner = GetOwner())
            return pOwner->SendMessage(message, wParam, lParam);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CControlBar::PreTranslateMessage(MSG* pMsg)
{
    if ((m_dwStyle & CBRS_FLYBY) && pMsg->hwnd == m_hWnd && pMsg->message == WM_MOUSEMOVE)
        TrackFlyByPrompt(pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}

void CControlBar::EnableToolTipsForStyle()
{
    if (m_hWnd && (m_dwStyle & CBRS_TOOLTIPS))
        EnableToolTips(TRUE);
}

CFrameWnd* CControlBar::GetPromptFrame() const
{
    return m_pDockSite ? m_pDockSite : GetTopLevelFrame();
}

void CControlBar::TrackFlyByPrompt(const MSG* pMsg)
{
    // While a button is held down the prompt stays with the button pressed.
    if (::GetKeyState(VK_LBUTTON) < 0)
        return;
    POINT pt = pMsg->pt;
    ::ScreenToClient(m_hWnd, &pt);
    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    const int nHit = static_cast<int>(OnToolHitTest(CPoint(pt.x, pt.y), &ti));
    // A text the hit test allocated is not needed for the prompt.
    if (ti.lpszText && ti.lpszText != LPSTR_TEXTCALLBACK && !IS_INTRESOURCE(ti.lpszText))
        free(ti.lpszText);
    SetFlyByPrompt(nHit);
}

void CControlBar::SetFlyByPrompt(int nHit)
{
    if (nHit == m_nFlyByHit)
        return;
    CFrameWnd* pFrame = GetPromptFrame();
    if (nHit > 0) {
        if (pFrame)
            pFrame->SendMessage(WM_SETMESSAGESTRING, static_cast<WPARAM>(nHit));
        m_nStateFlags |= statusSet;
        // Leaving the bar puts the idle prompt back.
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&tme);
    } else if (m_nStateFlags & statusSet) {
        if (pFrame)
            pFrame->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
        m_nStateFlags &= ~statusSet;
    }
    m_nFlyByHit = nHit;
}

LRESULT CControlBar::OnMouseLeave(WPARAM, LPARAM)
{
    SetFlyByPrompt(-1);
    return Default();
}
