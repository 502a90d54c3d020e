// VXBarGripper: metrics of a docked bar's gripper band (two raised lines) and its gadgets' tooltip texts.
#pragma once

#include "classlib/win/ClassLibWin.h"

#include "docking/VXControlBarRes.h"

class VXBarGripper : public CObject {
public:
    VXBarGripper();

    // Gap before the first line, first line, gap between, second line, gap after; in pixels.
    virtual int GetHorzWidth() const { return m_cxGapBefore + m_cxLine1 + m_cxGapBetween + m_cxLine2 + m_cxGapAfter; }
    virtual int GetVertHeight() const { return m_cyGapBefore + m_cyLine1 + m_cyGapBetween + m_cyLine2 + m_cyGapAfter; }

    int m_cxGapBefore, m_cxLine1, m_cxGapBetween, m_cxLine2, m_cxGapAfter;
    int m_cyGapBefore, m_cyLine1, m_cyGapBetween, m_cyLine2, m_cyGapAfter;
    int m_nInset;  // kept from the bar's edges across the band
    CString m_strHideTip;
    CString m_strExpandTip;
    CString m_strContractTip;
};
