// The zone chart: the data zones drawn over a chart window.
#include "ZoneChart2D_win.h"

#include "shell/Assert.h"
#include "ChartValues.h"
#include "ZoneLayout.h"
#include "ZoneTypes.h"

namespace {

const char kIncompatibleText[] = "Data Zones Incompatible with Graph settings!";
const int kLabelLift = 2;       // labels sit this far inside the strip's edge
// 900 tenths of a degree is 90 degrees. Setting both escapement and orientation to it turns the
// glyphs along with the baseline.
const LONG kUpwardsText = 900;  // escapement in tenths of a degree: text running upwards

int TextWidth(HDC dc, const char* text)
{
    // The size is zeroed so that a failed measurement yields a width of 0.
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
    return size.cx;
}

void TextAt(HDC dc, int x, int y, const char* text) { ::TextOutA(dc, x, y, text, lstrlenA(text)); }

// A null-pen rectangle fills one pixel less each way: this fills exactly `area`.
void FillMasked(HDC dc, const CRect& area) { ::Rectangle(dc, area.left, area.top, area.right + 1, area.bottom + 1); }

// A font like the chart's, in Arial, turned to run upwards.
HFONT CreateUpwardsFont(HFONT chartFont)
{
    LOGFONTA lf = {};
    ::GetObjectA(chartFont, sizeof lf, &lf);
    lstrcpynA(lf.lfFaceName, "Arial", LF_FACESIZE);
    // The height is shifted by one logical unit from the chart font's height. The face is forced
    // to Arial because the rotated label needs an outline font.
    lf.lfHeight -= 1;
    lf.lfEscapement = kUpwardsText;
    lf.lfOrientation = kUpwardsText;
    return ::CreateFontIndirectA(&lf);
}

}  // namespace

IMPLEMENT_DYNAMIC(CZoneChart2D, CChart2D)

BEGIN_MESSAGE_MAP(CZoneChart2D, CChart2D)
END_MESSAGE_MAP()

CZoneChart2D::CZoneChart2D() = default;

CZoneChart2D::~CZoneChart2D() = default;

HFONT CZoneChart2D::GetChartFont() const
{
    // Falls back to the stock system font when the chart has none, so callers always have a font
    // to select.
    HFONT font = static_cast<HFONT>(GetChartPointer(m_hChart, cht::kPropFont));
    return font ? font : static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
}

CZoneChart2D::AxisLimits CZoneChart2D::ReadLimits() const
{
    AxisLimits l;
    l.xMin = GetChartDouble(m_hChart, cht::kPropXMin);
    l.xMax = GetChartDouble(m_hChart, cht::kPropXMax);
    l.yMin = GetChartDouble(m_hChart, cht::kPropYMin);
    l.yMax = GetChartDouble(m_hChart, cht::kPropYMax);
    l.y2Min = GetChartDouble(m_hChart, cht::kPropY2Min);
    l.y2Max = GetChartDouble(m_hChart, cht::kPropY2Max);
    return l;
}

CPoint CZoneChart2D::Unmap(int axis, double x, double y) const
{
    // Unmap reports a point it cannot place as (-1, -1). PlaceZoneStrip and DrawBands test for -1
    // to skip what cannot be drawn.
    ChtUnmapResult r = {-1, -1, 0, 0, 0.0, 0.0};
    if (!ChtUnmap(m_hChart, axis, x, y, &r))
        return CPoint(-1, -1);
    return CPoint(r.m_PixelX, r.m_PixelY);
}

void CZoneChart2D::GetStripMetrics(HDC dc, int* gap, int* width) const
{
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(dc, &tm);
    // The Y2 gap is only widened when a Y2 series exists and its first display is shown. It is
    // then widened by the width of the Y2 maximum printed with %g, e.g. "150".
    CHT_DATA y2 = static_cast<CHT_DATA>(GetChartPointer(m_hChart, cht::kPropY2Data));
    const bool y2Shown = y2 && ChtDataGetDisplay(y2, 0) == CHT_DISPLAY_SHOWN;
    int y2TextWidth = 0;
    if (y2Shown) {
        CString y2Max;
        y2Max.Format("%g", GetChartDouble(m_hChart, cht::kPropY2Max));
        y2TextWidth = TextWidth(dc, y2Max);
    }
    *width = GetZoneStripWidth(tm.tmHeight);
    *gap = GetZoneStripGap(m_ZoneSet.m_Axis, tm.tmHeight, y2Shown, y2TextWidth, tm.tmMaxCharWidth);
}

void CZoneChart2D::GetZoneMargins(CDC* pDC, int* top, int* right) const
{
    HDC dc = pDC->GetSafeHdc();
    // The chart font is selected first because GetStripMetrics measures in whatever font the DC
    // currently holds. The old font is put back before returning.
    HGDIOBJ oldFont = ::SelectObject(dc, GetChartFont());
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(dc, &tm);
    int gap = 0, width = 0;
    GetStripMetrics(dc, &gap, &width);
    GetZoneMarginsFor(m_ZoneSet.m_Axis, tm.tmHeight, m_ZoneSet.GetMaxLabelWidth(dc), width, gap, top, right);
    ::SelectObject(dc, oldFont);
}

void CZoneChart2D::DrawZones(HDC dc)
{
    // This is the precondition from the header. It needs an enabled set, a nonzero zone type and
    // no pending type flag.
    FAIL_IF(!m_ZoneSet.m_Enabled || m_ZoneSet.m_ZoneType == 0 || m_ZoneSet.m_TypeFlag);
    HFONT chartFont = GetChartFont();
    HGDIOBJ oldFont = ::SelectObject(dc, chartFont);
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(dc, &tm);

    const AxisLimits limits = ReadLimits();
    // These are the plotting area's corners in pixels on the primary axis: top left, top right and
    // bottom right.
    const CPoint topLeft = Unmap(1, limits.xMin, limits.yMax);
    const CPoint topRight = Unmap(1, limits.xMax, limits.yMax);
    const CPoint bottomRight = Unmap(1, limits.xMax, limits.yMin);
    // An incompatible set is forced onto the X axis, and this change stays in m_ZoneSet. The strip
    // is then drawn above the plot, carrying the warning text.
    if (!m_ZoneSet.m_Compatible)
        m_ZoneSet.m_Axis = ZONE_AXIS_X;
    int gap = 0, width = 0;
    GetStripMetrics(dc, &gap, &width);
    // X labels sit inside the strip itself, so only Y and Y2 strips need room for the widest limit
    // label.
    const int labelWidth = m_ZoneSet.m_Axis == ZONE_AXIS_X ? 0 : m_ZoneSet.GetMaxLabelWidth(dc);

    CRect strip;
    const bool hasStrip = PlaceZoneStrip(m_ZoneSet.m_Axis, topLeft, topRight, bottomRight, gap, width, &strip);
    if (hasStrip) {
        DrawStrip(dc, strip, labelWidth, tm.tmAveCharWidth);
        if (!m_ZoneSet.m_Compatible) {
            ::SelectObject(dc, oldFont);
            return;
        }
    }
    // With no strip, only the bands are filled. The strip fill and the limit labels are left out.
    DrawBands(dc, hasStrip ? &strip : nullptr, limits, tm.tmHeight, width, tm.tmAveCharWidth);
    ::SelectObject(dc, oldFont);
}

void CZoneChart2D::DrawStrip(HDC dc, const CRect& strip, int labelWidth, int avgCharWidth)
{
    HGDIOBJ oldPen = ::SelectObject(dc, ::GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(WHITE_BRUSH));
    ::Rectangle(dc, strip.left, strip.top, strip.right, strip.bottom);
    const char* label = GetZoneTypeLabel(m_ZoneSet.m_ZoneType);
    const int midX = (strip.left + strip.right) / 2;
    UINT oldAlign;
    if (m_ZoneSet.m_Axis == ZONE_AXIS_X) {
        oldAlign = ::SetTextAlign(dc, TA_BOTTOM | TA_CENTER);
        // The type label sits centred, with its bottom kLabelLift pixels above the strip's top
        // edge.
        TextAt(dc, midX, strip.top - kLabelLift, label);
        if (!m_ZoneSet.m_Compatible)
            TextAt(dc, midX, strip.bottom - kLabelLift, kIncompatibleText);
    } else {
        // The rotated label is placed right of the strip, past the widest limit label plus one
        // average character. With TA_TOP on upward text the glyphs extend rightward from that x,
        // and TA_CENTER centres the label vertically.
        HFONT upwards = CreateUpwardsFont(static_cast<HFONT>(::GetCurrentObject(dc, OBJ_FONT)));
        HGDIOBJ chartFont = ::SelectObject(dc, upwards);
        oldAlign = ::SetTextAlign(dc, TA_TOP | TA_CENTER);
        TextAt(dc, strip.right + labelWidth + avgCharWidth, (strip.top + strip.bottom) / 2, label);
        ::SelectObject(dc, chartFont);
        ::DeleteObject(upwards);
    }
    ::SetTextAlign(dc, oldAlign);
    ::SelectObject(dc, oldBrush);
    ::SelectObject(dc, oldPen);
}

void CZoneChart2D::DrawBands(HDC dc, const CRect* strip, const AxisLimits& limits, int textHeight, int stripWidth,
                             int avgCharWidth)
{
    const int axis = m_ZoneSet.m_Axis;
    const bool acrossX = axis == ZONE_AXIS_X;
    // A null pen leaves only the brush fill. R2_MASKPEN ANDs the zone colour with the pixels
    // already drawn, so white background takes the zone colour while dark plot lines stay visible
    // through the band.
    HGDIOBJ oldPen = ::SelectObject(dc, ::GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = ::GetCurrentObject(dc, OBJ_BRUSH);
    const int oldRop = ::SetROP2(dc, R2_MASKPEN);
    // Transparent background keeps the labels from painting boxes over the bands.
    const int oldBkMode = ::SetBkMode(dc, TRANSPARENT);
    const UINT oldAlign = ::SetTextAlign(dc, acrossX ? (TA_BOTTOM | TA_CENTER) : (TA_TOP | TA_LEFT));
    // Axis 1 is Y and axis 2 is Y2; every other value falls back to Y.
    const double axisMin = acrossX ? limits.xMin : axis == 1 ? limits.yMin : limits.y2Min;
    const double axisMax = acrossX ? limits.xMax : axis == 1 ? limits.yMax : limits.y2Max;

    for (int i = 0; i < m_ZoneSet.m_Count; ++i) {
        const CDataZone& zone = m_ZoneSet.m_Zones[i];
        if (!zone.m_Visible)
            continue;
        // For a zone 5..20 on an axis 0..10, the span is 5..10 with upperClipped set, so only the
        // lower label is drawn.
        const ZoneSpan span = ClipZoneSpan(zone.m_DrawnLower, zone.m_DrawnUpper, axisMin, axisMax);
        const int chartAxis = axis == 2 ? 2 : 1;
        // Across X, p is the band's top left at lo and q its bottom right at hi. Along Y, higher
        // values lie higher up, so p takes hi and q takes lo.
        const CPoint p = acrossX ? Unmap(1, span.lo, limits.yMax) : Unmap(chartAxis, limits.xMin, span.hi);
        const CPoint q = acrossX ? Unmap(1, span.hi, limits.yMin) : Unmap(chartAxis, limits.xMax, span.lo);
        if (p.x == -1 || p.y == -1 || q.x == -1 || q.y == -1)
            continue;
        // A new brush is created for each zone and is deselected and deleted at the end of the
        // iteration.
        HBRUSH brush = ::CreateSolidBrush(zone.m_Color);
        ::SelectObject(dc, brush);
        // The +1 makes the fill include q's column and row.
        FillMasked(dc, CRect(p.x, p.y, q.x + 1, q.y + 1));
        if (strip && acrossX) {
            // The band's x range is repeated inside the strip in the same colour, under its
            // labels.
            FillMasked(dc, CRect(p.x, strip->top, q.x + 1, strip->bottom + 1));
            const int y = strip->bottom - kLabelLift;
            if (!span.lowerClipped && zone.m_ShowLowerLabel) {
                // When the first zone starts exactly at the axis minimum, its lower label ends 2
                // px left of the edge. Centred alignment is restored for the remaining labels.
                if (IsLowerLabelRightAligned(i, span.lo, limits.xMin)) {
                    ::SetTextAlign(dc, TA_BOTTOM | TA_RIGHT);
                    TextAt(dc, p.x - kLabelLift, y, zone.m_LowerText);
                    ::SetTextAlign(dc, TA_BOTTOM | TA_CENTER);
                } else {
                    TextAt(dc, p.x, y, zone.m_LowerText);
                }
            }
            if (!span.upperClipped && zone.m_ShowUpperLabel)
                TextAt(dc, q.x, y, zone.m_UpperText);
        } else if (strip) {
            FillMasked(dc, CRect(strip->left, p.y, strip->right + 1, q.y + 1));
            // Limit labels are left-aligned half an average character right of the strip. They are
            // raised by half a text height so each one centres on its band edge: the lower label
            // at q.y and the upper at p.y.
            const int x = strip->left + stripWidth + avgCharWidth / 2;
            if (!span.lowerClipped && zone.m_ShowLowerLabel)
                TextAt(dc, x, q.y - textHeight / 2, zone.m_LowerText);
            if (!span.upperClipped && zone.m_ShowUpperLabel)
                TextAt(dc, x, p.y - textHeight / 2, zone.m_UpperText);
        }
        ::SelectObject(dc, oldBrush);
        ::DeleteObject(brush);
    }
    ::SetTextAlign(dc, oldAlign);
    ::SetBkMode(dc, oldBkMode);
    ::SetROP2(dc, oldRop);
    ::SelectObject(dc, oldPen);
}
