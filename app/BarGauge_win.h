// CBarGauge: a horizontal bar between two values drawn into a device context, with a dark marker
// where zero lies (throttle, brake and steer of the live run dialog).
#pragma once

#include "classlib/win/ClassLibWin.h"

class CBarGauge {
public:
    CBarGauge();
    virtual ~CBarGauge();

    void SetColors(COLORREF background, COLORREF bar);
    void SetRange(CRect rect, float minimum, float maximum);
    void SetValues(float from, float to);
    // Pixels from the rectangle's left edge: trunc(width x (v - minimum) / (maximum - minimum)).
    int ValueToPixel(float v) const;
    void Draw(CDC* dc);

    float m_Min, m_Max;
    CRect m_Rect;
    COLORREF m_BackColor, m_BarColor;
    CBrush m_MarkerBrush, m_BackBrush, m_BarBrush;
    float m_From, m_To;
};
