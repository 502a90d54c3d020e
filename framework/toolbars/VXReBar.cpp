// VXReBar: creation of the rebar control, its bands and the size it takes in its frame.
#include "toolbars/VXReBar.h"

#include <algorithm>
#include <cstddef>

IMPLEMENT_DYNAMIC(VXReBar, VXControlBar)

const UINT VXReBar::kBandInfoSize = offsetof(REBARBANDINFOA, cxHeader) + sizeof(UINT);

namespace {

// The frame places the rebar: the control neither sizes itself nor hugs its parent's edge.
constexpr DWORD kReBarControlStyles = CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER;
constexpr int kStretched = 32767;

}  // namespace

BOOL VXReBar::Create(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID)
{
    ASSERT(pParentWnd != nullptr && ::IsWindow(pParentWnd->m_hWnd));
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_COOL_CLASSES};
    VERIFY(::InitCommonControlsEx(&icc));
    m_dwStyle = dwStyle & CBRS_ALL;
    const DWORD dwWindowStyle = (dwStyle & ~CBRS_ALL) | WS_CLIPCHILDREN | kReBarControlStyles | dwCtrlStyle;
    return CWnd::Create(REBARCLASSNAMEA, nullptr, dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL VXReBar::PreCreateWindow(CREATESTRUCT& cs)
{
    // The control's own style bits share values with the bar styles: keep them in the window style.
    cs.style |= WS_CLIPSIBLINGS;
    return CWnd::PreCreateWindow(cs);
}

BOOL VXReBar::AddBar(CControlBar* pBar, DWORD dwBandStyle)
{
    ASSERT(pBar != nullptr && ::GetParent(pBar->m_hWnd) == m_hWnd);
    const CSize size = pBar->CalcFixedLayout(FALSE, TRUE);
    REBARBANDINFOA info = {};
    info.cbSize = kBandInfoSize;
    info.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_STYLE;
    info.fStyle = dwBandStyle;
    info.hwndChild = pBar->m_hWnd;
    info.cxMinChild = static_cast<UINT>(std::max(size.cx, 0L));
    info.cyMinChild = static_cast<UINT>(std::max(size.cy, 0L));
    return SendMessage(RB_INSERTBANDA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&info)) != 0;
}

int VXReBar::GetBandCount() const
{
    return static_cast<int>(::SendMessage(m_hWnd, RB_GETBANDCOUNT, 0, 0));
}

BOOL VXReBar::GetBandInfo(int nBand, REBARBANDINFOA* pInfo) const
{
    return ::SendMessage(m_hWnd, RB_GETBANDINFOA, static_cast<WPARAM>(nBand), reinterpret_cast<LPARAM>(pInfo)) != 0;
}

BOOL VXReBar::SetBandInfo(int nBand, const REBARBANDINFOA* pInfo)
{
    return SendMessage(RB_SETBANDINFOA, static_cast<WPARAM>(nBand), reinterpret_cast<LPARAM>(pInfo)) != 0;
}

CSize VXReBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CRect rect;
    GetWindowRect(&rect);
    const int cy = static_cast<int>(::SendMessage(m_hWnd, RB_GETBARHEIGHT, 0, 0));
    return CSize(bStretch && bHorz ? kStretched : rect.Width(), cy);
}
