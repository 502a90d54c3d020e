// CTimeSlipWnd: its creation and the paint of the slip's rows.
#include "TimeSlipWnd_win.h"

#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "TimeSlipText.h"

namespace {

const int kHeight = 270;
const int kMargin = 5;
const int kRuleRight = 150;

}  // namespace

CTimeSlipWnd* CTimeSlipWnd::s_pInstance = nullptr;

BEGIN_MESSAGE_MAP(CTimeSlipWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTimeSlipWnd::CTimeSlipWnd(CFrameWnd* pMainFrame) : CResultToolWnd(RGB(255, 255, 0))
{
    FAIL_IF(s_pInstance);
    s_pInstance = this;
    CreateIn(pMainFrame, "Time Slip", kTimeSlipLeft, kTimeSlipWidth, kHeight);
}

CTimeSlipWnd::~CTimeSlipWnd() { s_pInstance = nullptr; }

void CTimeSlipWnd::OnPaint()
{
    CPaintDC dc(this);
    CCorvaneDoc* pDoc = GetActiveCorvaneDoc();
    if (!pDoc)
        return;
    SetWindowText("LapTime Slip");
    CPaintText t(dc, m_Font);
    const int valueX = t.Width("Shift Accuracy") + 2 * t.cw + kMargin;
    int y = kMargin;
    for (const CTimeSlipRow& row : MakeTimeSlipText(*pDoc)) {
        if (row.ruleBefore) {
            t.Rule(kMargin, kRuleRight, y + t.h / 4);
            y += t.h / 2;
        }
        t.Text(kMargin, y, row.label);
        t.Text(valueX, y, row.value);
        y += t.h;
    }
}
