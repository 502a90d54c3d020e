// CZoneChart2D: the chart window of the 2D chart view. It keeps a copy of the view's data-zone set and
// draws the zones (coloured bands and their label strip) over the chart each time the chart has drawn.
#pragma once

#include "Chart2D_win.h"
#include "ChartSettings.h"

class CZoneChart2D : public CChart2D {
    DECLARE_DYNAMIC(CZoneChart2D)

public:
    CZoneChart2D();
    ~CZoneChart2D() override;

    void SetZoneSet(const CDataZoneSet& set) { m_ZoneSet = set; }
    BOOL AreZonesEnabled() const { return m_ZoneSet.m_Enabled; }
    int GetZoneAxis() const { return m_ZoneSet.m_Axis; }

    // The label strip's gap from the plotting area and its thickness, in the DC's current font.
    void GetStripMetrics(HDC dc, int* gap, int* width) const;
    // The top (X zones) or right (Y, Y2 zones) margin the chart must leave for the strip, in the
    // chart's font.
    void GetZoneMargins(CDC* pDC, int* top, int* right) const;
    // Draws the zones into the DC the chart has just drawn into. Only for an enabled set of a zone type
    // that has been matched against the chart's axes.
    void DrawZones(HDC dc);

    CDataZoneSet m_ZoneSet;

protected:
    DECLARE_MESSAGE_MAP()

private:
    struct AxisLimits {
        double xMin, xMax, yMin, yMax, y2Min, y2Max;
    };
    HFONT GetChartFont() const;
    AxisLimits ReadLimits() const;
    CPoint Unmap(int axis, double x, double y) const;
    void DrawStrip(HDC dc, const CRect& strip, int labelWidth, int avgCharWidth);
    void DrawBands(HDC dc, const CRect* strip, const AxisLimits& limits, int textHeight, int stripWidth,
                   int avgCharWidth);
};
