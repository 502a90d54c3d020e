// The workbook's MDI client: margins and activation reports.
#include "frames/VXWorkbookClient.h"

#include "frames/VXMDIFrameWnd.h"
#include "frames/WorkbookGeometry.h"

IMPLEMENT_DYNCREATE(VXWorkbookClient, CWnd)

BEGIN_MESSAGE_MAP(VXWorkbookClient, CWnd)
    ON_MESSAGE(WM_MDISETMENU, OnMDISetMenu)
    ON_MESSAGE(WM_WORKBOOKREFRESH, OnMDISetMenu)
END_MESSAGE_MAP()

VXWorkbookClient::VXWorkbookClient() : m_margins(0, 0, 0, 0) {}

void VXWorkbookClient::SetMargins(int nLeft, int nRight, int nTop, int nBottom)
{
    // CRect::SetRect takes left, top, right, bottom, so the arguments are reordered from the
    // setter's left, right, top, bottom.
    m_margins.SetRect(nLeft, nTop, nRight, nBottom);
    // In debug builds, AssertValid checks that no margin is negative.
    ASSERT_VALID(this);
}

void VXWorkbookClient::GetMargins(int& nLeft, int& nRight, int& nTop, int& nBottom) const
{
    nLeft = m_margins.left;
    nRight = m_margins.right;
    nTop = m_margins.top;
    nBottom = m_margins.bottom;
}

void VXWorkbookClient::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    *lpClientRect = VXApplyWorkbookMargins(CRect(lpClientRect), m_margins);
    CWnd::CalcWindowRect(lpClientRect, nAdjustType);
}

LRESULT VXWorkbookClient::OnMDISetMenu(WPARAM wParam, LPARAM lParam)
{
    // (-1, -1) only asks for the report; the menu stays as it is.
    LRESULT result = 0;
    // If either parameter is -1, the default MDI menu handling is skipped, so the refresh message
    // and a partial -1 request only notify the parent.
    if (wParam != (WPARAM)-1 && lParam != (LPARAM)-1) {
        // DefWindowProc lets the MDI client itself switch the frame's menu and window menu. Its
        // result is what the sender gets back.
        result = DefWindowProc(WM_MDISETMENU, wParam, lParam);
        // A new menu gets the caption buttons of a maximised child from the system.
        if (auto* pFrame = dynamic_cast<VXMDIFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd))))
            pFrame->OwnerDrawCaptionButtons();
    }
    // The parent is notified in both cases, so a refresh request and a real menu change both lead
    // to OnWorkbookSync repainting the active tabs.
    if (HWND hParent = ::GetParent(m_hWnd))
        ::SendMessage(hParent, WM_WORKBOOKSYNC, 0, 0);
    return result;
}

void VXWorkbookClient::AssertValid() const
{
    CWnd::AssertValid();
    ASSERT(m_margins.left >= 0);
    ASSERT(m_margins.top >= 0);
    ASSERT(m_margins.right >= 0);
    ASSERT(m_margins.bottom >= 0);
}

void VXWorkbookClient::Dump(CDumpContext& dc) const
{
    CWnd::Dump(dc);
    dc << "m_margins.left = " << (int)m_margins.left << "\n";
    dc << "m_margins.top = " << (int)m_margins.top << "\n";
    dc << "m_margins.right = " << (int)m_margins.right << "\n";
    dc << "m_margins.bottom = " << (int)m_margins.bottom << "\n";
}
