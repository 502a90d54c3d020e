// CDataWnd: its creation and the paint of one sample from the text model.
#include "DataWnd_win.h"

#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "SampleCursor.h"

namespace {

// The first window size; the constructor then grows the client area to the layout's width and
// height.
const int kWidth = 296;
const int kHeight = 450;
const int kMargin = kDataMargin;
const int kGaugeInset = 2;  // pixels above and below a gauge in its row
const COLORREF kGaugeBackground = RGB(250, 250, 250);
// Headings of the wheel table's columns, in corner index order.
const char* const kCorners[NUM_CORNERS] = {"LF", "RF", "LR", "RR"};

}  // namespace

// The single open window: the constructor asserts none exists and the destructor clears it, so
// GetInstance returns null after closing.
CDataWnd* CDataWnd::s_pInstance = nullptr;

BEGIN_MESSAGE_MAP(CDataWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CDataWnd::CDataWnd(CFrameWnd* pMainFrame) : CResultToolWnd(RGB(190, 210, 251)), m_bUpdatePending(0), m_Sample(0)
{
    // Opening a second window fails this assertion.
    FAIL_IF(s_pInstance);
    s_pInstance = this;
    CreateIn(pMainFrame, "Data Display", kDataDisplayLeft, kWidth, kHeight);
    const CDataDisplayLayout layout = GetLayout();
    // The layout is measured with the window's own font, so the client area fits every text it
    // paints.
    GrowClientTo(layout.width, layout.height);
    // The first paint shows the sample the document's views point at, as every later one does.
    if (CCorvaneDoc* pDoc = GetActiveCorvaneDoc())
        if (CSampleCursor* cursor = FindChartCursor(pDoc))
            m_Sample = cursor->GetCursorSample();
    // Green throttle, red brake and blue steer bars, all on a near-white background.
    m_ThrottleGauge.SetColors(kGaugeBackground, RGB(0, 250, 0));
    m_BrakeGauge.SetColors(kGaugeBackground, RGB(250, 0, 0));
    m_SteerGauge.SetColors(kGaugeBackground, RGB(0, 0, 250));
}

CDataWnd::~CDataWnd() { s_pInstance = nullptr; }

// Painting and GetLayout both measure through this one function; the lambda borrows t, which must
// live through the call.
CDataDisplayLayout CDataWnd::LayoutFor(const CPaintText& t)
{
    return LayoutDataDisplay([&t](const char* text) { return t.Width(text); }, t.h, t.cw);
}

CDataDisplayLayout CDataWnd::GetLayout()
{
    // A client DC lets GetLayout measure outside painting with the same font the paint uses.
    CClientDC dc(this);
    const CPaintText t(dc, m_Font);
    return LayoutFor(t);
}

void CDataWnd::OnPaint()
{
    CPaintDC dc(this);
    CCorvaneDoc* pDoc = GetActiveCorvaneDoc();
    // Without an active document nothing is drawn and m_bUpdatePending keeps its value.
    if (!pDoc)
        return;
    SetWindowText("Simulation Data");
    CPaintText t(dc, m_Font);
    const int h = t.h;
    const CDataDisplayLayout layout = LayoutFor(t);
    const int c1 = layout.c1, c2 = layout.c2, c3 = layout.c3, c4 = layout.c4, c5 = layout.c5, c6 = layout.c6;

    // The sample is limited to the active document's samples, which may be fewer than the one it was
    // given for.
    const CDataDisplayText text = MakeDataDisplayText(pDoc->m_Results, m_Sample);
    if (!text.hasSamples) {
        t.Text(kMargin, kMargin, "No Data Available");
        // Both exits that draw clear the pending flag.
        m_bUpdatePending = 0;
        return;
    }
    int y = kMargin;
    // A rule is drawn a quarter line below y and takes half a line, matching the half-line rules
    // counted in the layout height.
    auto rule = [&]() {
        const int at = y + h / 4;
        t.Rule(kMargin, c6, at);
        y += h / 2;
    };
    auto row = [&](const CDataItem& item, int labelX, int valueX) {
        t.Text(labelX, y, item.label);
        t.Text(valueX, y, item.value);
    };

    row(text.time, kMargin, c1);
    y += h;
    row(text.distance, kMargin, c1);
    y += h;
    rule();
    for (int r = 0; r < kDataPairRows; ++r) {
        row(text.left[r], kMargin, c1);
        row(text.right[r], c3, c5);
        y += h;
    }
    for (const CDataItem& item : text.attitude) {
        row(item, kMargin, c1);
        y += h;
    }
    rule();
    CBarGauge* gauges[kDataGauges] = {&m_ThrottleGauge, &m_BrakeGauge, &m_SteerGauge};
    for (int g = 0; g < kDataGauges; ++g) {
        const CDataGauge& gauge = text.gauges[g];
        row(gauge.item, kMargin, c1);
        // Each bar spans c2 to a margin short of c6, inset 2 pixels above and below within its
        // text row.
        gauges[g]->SetRange(CRect(c2, y + kGaugeInset, c6 - kMargin, y + h - kGaugeInset), gauge.minimum,
                            gauge.maximum);
        gauges[g]->SetValues(gauge.from, gauge.to);
        gauges[g]->Draw(&dc);
        y += h;
    }
    row(text.gear, kMargin, c1);
    y += h;
    rule();

    t.Text(kMargin, y, "WHEEL DATA");
    // c6 closes the fourth column, so each heading's underline ends a margin before the next
    // column begins.
    const int columns[NUM_CORNERS + 1] = {c2, c3, c4, c5, c6};
    for (int c = 0; c < NUM_CORNERS; ++c) {
        t.Text(columns[c], y, kCorners[c]);
        // Each heading's underline runs one text line below the heading.
        t.Rule(columns[c], columns[c + 1] - kMargin, y + h);
    }
    y += h;
    for (const CDataWheelRow& wheel : text.wheels) {
        t.Text(kMargin, y, wheel.label);
        for (int c = 0; c < NUM_CORNERS; ++c)
            t.Text(columns[c], y, wheel.values[c]);
        y += h;
    }
    rule();
    m_bUpdatePending = 0;
}
