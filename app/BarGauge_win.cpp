// The bar gauge.
#include "BarGauge_win.h"

namespace {
const COLORREF kMarkerColor = RGB(10, 10, 10);
}

CBarGauge::CBarGauge()
    : m_Min(0.0f), m_Max(0.0f), m_Rect(0, 0, 0, 0), m_BackColor(0), m_BarColor(0), m_From(0.0f), m_To(0.0f)
{
}

CBarGauge::~CBarGauge()
{
    m_MarkerBrush.DeleteObject();
    m_BackBrush.DeleteObject();
    m_BarBrush.DeleteObject();
}

// Each brush is deleted before it is created again, since one object holds one handle; Draw
// selects these brushes, so this comes before the first Draw.
void CBarGauge::SetColors(COLORREF background, COLORREF bar)
{
    m_BackColor = background;
    m_BarColor = bar;
    m_MarkerBrush.DeleteObject();
    m_BackBrush.DeleteObject();
    m_BarBrush.DeleteObject();
    m_MarkerBrush.CreateSolidBrush(kMarkerColor);
    m_BackBrush.CreateSolidBrush(background);
    m_BarBrush.CreateSolidBrush(bar);
}

// Clears the values, so the bar stays empty until SetValues.
void CBarGauge::SetRange(CRect rect, float minimum, float maximum)
{
    m_Rect = rect;
    m_Min = minimum;
    m_Max = maximum;
    m_From = 0.0f;
    m_To = 0.0f;
}

void CBarGauge::SetValues(float from, float to)
{
    m_From = from;
    m_To = to;
}

// Example: width 100, range -1 to 1, v 0 gives 100 x 1/2 = 50. Minimum and maximum must differ.
int CBarGauge::ValueToPixel(float v) const
{
    return static_cast<int>(static_cast<float>(m_Rect.Width()) * ((v - m_Min) / (m_Max - m_Min)));
}

void CBarGauge::Draw(CDC* dc)
{
    CBrush* old = dc->SelectObject(&m_BackBrush);
    dc->PatBlt(m_Rect.left, m_Rect.top, m_Rect.Width(), m_Rect.Height(), PATCOPY);
    const int from = m_Rect.left + ValueToPixel(m_From) + 1;
    const int to = m_Rect.left + ValueToPixel(m_To) + 1;
    dc->SelectObject(&m_BarBrush);
    // The lower pixel is taken as the bar's left edge, so a `from` above `to` draws the same bar
    // as the reverse order.
    const int left = from < to ? from : to;
    dc->PatBlt(left, m_Rect.top + 1, (from < to ? to : from) - left, m_Rect.Height() - 2, PATCOPY);
    const int zero = m_Rect.left + ValueToPixel(0.0f);
    dc->SelectObject(&m_MarkerBrush);
    // Two pixels wide, just left of zero, reaching one pixel above and below the rectangle.
    dc->PatBlt(zero - 1, m_Rect.top - 1, 2, m_Rect.Height() + 2, PATCOPY);
    dc->SelectObject(old);
}
