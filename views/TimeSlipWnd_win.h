// CTimeSlipWnd: the "Time Slip" window, the lap summary of the active document as a slip of figures.
// At most one is open.
#pragma once

#include "ResultToolWnd_win.h"

class CTimeSlipWnd : public CResultToolWnd {
public:
    explicit CTimeSlipWnd(CFrameWnd* pMainFrame);
    ~CTimeSlipWnd() override;

    static CTimeSlipWnd* GetInstance() { return s_pInstance; }

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    static CTimeSlipWnd* s_pInstance;
};
