// CTimeSlipWnd: its creation and the paint of the slip's rows.
#include "TimeSlipWnd_win.h"

#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "TimeSlipText.h"

namespace {

const int kSlipHeight = 270;
const int kSlipMargin = 5;
const int kRuleRight = 150;

}  // namespace

// The one open window: set by the constructor, cleared by the destructor, and returned by
// GetInstance, which is null while none exists.
CTimeSlipWnd* CTimeSlipWnd::s_pInstance = nullptr;

BEGIN_MESSAGE_MAP(CTimeSlipWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTimeSlipWnd::CTimeSlipWnd(CFrameWnd* pMainFrame) : CResultToolWnd(RGB(255, 255, 0))
{
    // Opening a second window while one exists fails the assertion, so s_pInstance keeps pointing
    // at the first window.
    FAIL_IF(s_pInstance);
    s_pInstance = this;
    CreateIn(pMainFrame, "Time Slip", kTimeSlipLeft, kTimeSlipWidth, kSlipHeight);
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
    // The value column starts two character widths past the width of "Shift Accuracy", plus the
    // margin.
    const int valueX = t.Width("Shift Accuracy") + 2 * t.cw + kSlipMargin;
    int y = kSlipMargin;
    // The rows are rebuilt at every paint, so they follow the active document. A rule takes half a
    // line: it is drawn a quarter line below y, and the label then starts half a line lower.
    for (const CTimeSlipRow& row : MakeTimeSlipText(*pDoc)) {
        if (row.ruleBefore) {
            t.Rule(kSlipMargin, kRuleRight, y + t.h / 4);
            y += t.h / 2;
        }
        t.Text(kSlipMargin, y, row.label);
        t.Text(valueX, y, row.value);
        y += t.h;
    }
}
