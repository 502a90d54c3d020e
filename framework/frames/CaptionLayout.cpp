// Caption geometry: the text rectangle between the window frame and the caption buttons, the title split and
// the text start for the three alignments.
#include "frames/CaptionLayout.h"

namespace {

const int kTextIndent = 3;  // pixels between the area's left edge and a left-aligned text

}  // namespace

VXCaptionMetrics VXCaptionMetrics::FromSystem()
{
    return VXCaptionMetrics{::GetSystemMetrics(SM_CXFRAME),  ::GetSystemMetrics(SM_CYFRAME),
                            ::GetSystemMetrics(SM_CXBORDER), ::GetSystemMetrics(SM_CYBORDER),
                            ::GetSystemMetrics(SM_CXSIZE),   ::GetSystemMetrics(SM_CYSIZE)};
}

CRect VXCaptionTextRect(const VXCaptionMetrics& m, DWORD dwStyle, int windowWidth, BOOL bCloseButton)
{
    CRect rect;
    rect.left = m.cxFrame;
    rect.top = (dwStyle & WS_THICKFRAME) ? m.cyFrame : m.cyFrame - 1;
    rect.right = windowWidth - m.cxSize - 1;
    rect.bottom = rect.top + m.cySize;

    int buttons = 0;
    if (dwStyle & WS_MAXIMIZEBOX)
        ++buttons;
    if (dwStyle & WS_MINIMIZEBOX)
        ++buttons;
    const int gaps = buttons > 0 ? 1 : 0;
    if (bCloseButton)
        ++buttons;
    rect.right -= gaps * m.cxBorder + buttons * m.cxSize;
    return rect;
}

VXCaptionTitle VXSplitCaptionTitle(const CString& title)
{
    const int hyphen = title.Find(_T('-'));
    if (hyphen < 0)
        return VXCaptionTitle{title, CString()};
    return VXCaptionTitle{title.Left(hyphen), title.Mid(hyphen)};
}

int VXCaptionTextStart(int nAlign, int areaLeft, int areaRight, int textWidth)
{
    int start = areaLeft + kTextIndent;
    if (nAlign == kCaptionAlignCenter)
        start += (areaRight - areaLeft - textWidth) / 2;
    else if (nAlign != kCaptionAlignLeft)
        start = areaRight - textWidth;
    return start < areaLeft ? areaLeft : start;
}
