// CDataWnd: the "Data Display" window, the values of one sample of the active document's run with bar
// gauges for the driver's inputs and a table of wheel data. At most one is open.
#pragma once

#include "BarGauge_win.h"
#include "DataDisplayText.h"
#include "ResultToolWnd_win.h"

class CDataWnd : public CResultToolWnd {
public:
    explicit CDataWnd(CFrameWnd* pMainFrame);
    ~CDataWnd() override;

    static CDataWnd* GetInstance() { return s_pInstance; }
    // Where the texts go in the window's font, and the client size that shows them all.
    CDataDisplayLayout GetLayout();

    CBarGauge m_ThrottleGauge;
    CBarGauge m_BrakeGauge;
    CBarGauge m_SteerGauge;
    int m_bUpdatePending;
    int m_Sample;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    static CDataDisplayLayout LayoutFor(const CPaintText& t);

    static CDataWnd* s_pInstance;
};
