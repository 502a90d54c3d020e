// CChart2dView: creation and registration in the document, the chart's fixed look and colours, the data
// built from the results at each update, and the layout of each drawing.
#include "Chart2dView_win.h"

#include "AppColors.h"
#include "shell/Assert.h"
#include "ChartCommandIds.h"
#include "ChartDataTypes.h"
#include "ChartDocuments_win.h"
#include "ChartValues.h"
#include "ChartViewLayout.h"
#include "CorvaneDoc.h"
#include "ResultSample.h"
#include "ZoneLayout.h"
#include "tabs/VXTabWnd.h"

#include <algorithm>

namespace {

// Scheme colours of the chart (CAppColors indices).
const BYTE kChartBackColor = 11;
const BYTE kChartTextColor = 12;
const BYTE kDataAreaColor = 13;
const BYTE kAxisColor = 14;
const BYTE kTitleBackColor = 15;
const BYTE kTitleTextColor = 16;
const BYTE kFirstYSeriesColor = 17;   // 17..20
const BYTE kFirstY2SeriesColor = 21;  // 21..24

// SetSeriesStyles applies these three to every Y and Y2 series record; ApplyColors later changes
// only the colours and, for Y2 series after the first, the width.
const int kSeriesWidth = 1;
const int kSeriesMarker = CHT_MARKER_NONE;
const int kSeriesMarkerSize = 5;
const int kY2OverlayWidth = 2;  // the Y2 series of the overlaid documents stand out from their Y series

const int kFontTenthsOfPoint = 80;
const double kXTitleAt = 0.55;  // the X title sits at this fraction of the X maximum

// While zones are enabled, MatchZones and OnDraw paint the data area in this colour instead of the
// scheme's data area colour.
const COLORREF kWhite = RGB(255, 255, 255);

// The titles follow the same X, Y, Y2 order as the title arrays in InitChart, ApplyColors and
// PlaceTitles.
enum { kXTitle, kYTitle, kY2Title };

// What the document calls on its chart views.
void SetCursorSampleOf(CChart2dView* view, int sample) { view->SetCursorSample(sample); }

void ScrollToOf(CChart2dView* view, int first) { view->ScrollTo(first); }

void SetZoomOf(CChart2dView* view, float zoom) { view->SetZoom(zoom); }

void SetFastGraphUpdateOf(CChart2dView* view, bool fast) { view->SetFastGraphUpdate(fast); }

// Aggregate initialisation fills the CChartViewCalls fields in declaration order, so this list
// must stay in that order; Create hands the table to the document once a view has registered as
// the first or second chart view.
const CChartViewCalls kChartViewCalls = {SetCursorSampleOf, ScrollToOf, SetZoomOf, SetFastGraphUpdateOf};

}  // namespace

// BuildData skips any set without a document, so a cleared set drops out of the chart;
// LoadSettings and BuildData both rely on this to remove overlays.
void CChartDataSet::Clear()
{
    m_Title = "(None)";
    m_YLegend = "(None)";
    m_Y2Legend = "(None)";
    m_pDocument = nullptr;
    m_DocumentId = 0;
}

// Lets RUNTIME_CLASS(CChart2dView) name this class, as CreateChartView does for its create
// context.
IMPLEMENT_DYNCREATE(CChart2dView, CView)

BEGIN_MESSAGE_MAP(CChart2dView, CView)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_CHART_DRAWN, CChart2dView::OnChartDrawn)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_CONTEXTMENU()
    ON_WM_INITMENUPOPUP()
    ON_COMMAND_RANGE(ID_CHART_XDATA_FIRST, ID_CHART_XDATA_FIRST + 1, CChart2dView::OnXData)
    ON_COMMAND_RANGE(ID_CHART_Y1DATA_FIRST, ID_CHART_Y1DATA_FIRST + 69, CChart2dView::OnY1Data)
    ON_COMMAND_RANGE(ID_CHART_Y2DATA_FIRST, ID_CHART_Y2DATA_FIRST + 70, CChart2dView::OnY2Data)
    ON_COMMAND_RANGE(ID_CHART_XRANGE_FIRST, ID_CHART_XRANGE_FIRST + 3, CChart2dView::OnXRange)
    ON_COMMAND_RANGE(ID_CHART_Y1RANGE_FIRST, ID_CHART_Y1RANGE_FIRST + 3, CChart2dView::OnY1Range)
    ON_COMMAND_RANGE(ID_CHART_Y2RANGE_FIRST, ID_CHART_Y2RANGE_FIRST + 3, CChart2dView::OnY2Range)
    ON_COMMAND(ID_CHART_MENU_ZOOM_IN, CChart2dView::OnZoomIn)
    ON_COMMAND(ID_CHART_MENU_ZOOM_OUT, CChart2dView::OnZoomOut)
    ON_COMMAND(ID_CHART_MENU_RESET_ZOOM, CChart2dView::OnResetZoom)
    ON_COMMAND(ID_CHART_MENU_PROPERTIES, CChart2dView::OnProperties)
END_MESSAGE_MAP()

CChart2dView::CChart2dView()
    : m_CursorSample(0),
      m_ColorScheme(CAppColors::GetScheme()),
      m_PrintRect(0, 0, 0, 0),
      m_DrawingImage(false),
      m_ImageRect(0, 0, 0, 0),
      m_pXTitle(nullptr),
      m_pYTitle(nullptr),
      m_pY2Title(nullptr),
      m_MultiDocument(1),
      m_pYData(nullptr),
      m_pY2Data(nullptr),
      m_Dragging(false),
      m_Zoom(1.0f),
      m_FirstSample(0),
      m_LastSample(100),
      m_SampleCursor(*this)
{
    m_XAxis.Set(1, 3);
    m_YAxis.Set(3, 2);
    m_Y2Axis.Set(5, 2);
    // Each title's line list stays empty until PlaceTitles fills in the units and the terminating
    // null.
    for (auto& line : m_TitleLines)
        line[0] = line[1] = nullptr;
    // The legend arrays are null-terminated string lists that the chart reads in place; both
    // arrays are members, so they outlive the chart that points into them.
    std::fill(std::begin(m_YLegends), std::end(m_YLegends), nullptr);
    std::fill(std::begin(m_Y2Legends), std::end(m_Y2Legends), nullptr);
    // Until the first BuildData, each list holds the axis label as its only entry.
    m_YLegends[0] = m_YAxis.m_Label;
    m_Y2Legends[0] = m_Y2Axis.m_Label;
    m_ZoneSet.Reset();
    // The chart is given the zone set only after it has been reset.
    m_Chart.SetZoneSet(m_ZoneSet);
}

CChart2dView::~CChart2dView()
{
    // The title areas belong to the view; InitChart replaces them, and here they are freed.
    delete m_pXTitle;
    delete m_pYTitle;
    delete m_pY2Title;
    // The chart lets go of the data before the holders free it.
    if (m_Chart.m_hChart) {
        SetChartPointer(m_Chart.m_hChart, cht::kPropYData, nullptr);
        SetChartPointer(m_Chart.m_hChart, cht::kPropY2Data, nullptr);
    }
    delete m_pYData;
    delete m_pY2Data;
}

CCorvaneDoc* CChart2dView::GetDocument() const
{
    // Takes the base class document; the check below stops the view from downcasting a document
    // that is not a CCorvaneDoc.
    CDocument* pDoc = CView::GetDocument();
    FAIL_IF(!pDoc || !pDoc->IsKindOf(RUNTIME_CLASS(CCorvaneDoc)));
    return static_cast<CCorvaneDoc*>(pDoc);
}

// The document's two slots are filled by Create and emptied by OnDestroy.
BOOL CChart2dView::IsChartView1() const { return GetDocument()->m_pChartView1 == this; }

BOOL CChart2dView::IsChartView2() const { return GetDocument()->m_pChartView2 == this; }

BOOL CChart2dView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    if (!CView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext))
        return FALSE;  // the view is gone: it must not be left registered in the document
    CCorvaneDoc* pDoc = GetDocument();
    // The first free slot wins: a view becomes the first chart view only while there is no second,
    // and otherwise the second. A third view loads no settings and installs no call table.
    if (!pDoc->m_pChartView1) {
        FAIL_IF(pDoc->m_pChartView2);
        pDoc->m_pChartView1 = this;
        LoadSettings(pDoc->m_ChartSettings1);
    } else if (!pDoc->m_pChartView2) {
        pDoc->m_pChartView2 = this;
        LoadSettings(pDoc->m_ChartSettings2);
    }
    if (IsChartView1() || IsChartView2())
        CCorvaneDoc::SetChartViewCalls(&kChartViewCalls);
    // CreateChartView passes an empty rectangle, so the chart may start at zero size; OnSize and
    // OnChartDrawn later size it to the view.
    CRect client;
    GetClientRect(&client);
    if (!m_Chart.Create("", WS_CHILD | WS_VISIBLE, client, this, 0))
        return FALSE;
    // InitChart sets properties on the chart's handle, so it must run after m_Chart.Create.
    InitChart();
    return TRUE;
}

void CChart2dView::OnDestroy()
{
    // The document and the track view no longer reach a view that is going.
    CDocument* pDocument = CView::GetDocument();
    // The base class GetDocument is used here because this view's own GetDocument fails on a
    // missing or foreign document, which teardown must tolerate.
    if (pDocument && pDocument->IsKindOf(RUNTIME_CLASS(CCorvaneDoc))) {
        CCorvaneDoc* pDoc = static_cast<CCorvaneDoc*>(pDocument);
        if (pDoc->m_pChartView1 == this)
            pDoc->m_pChartView1 = nullptr;
        if (pDoc->m_pChartView2 == this)
            pDoc->m_pChartView2 = nullptr;
    }
    CView::OnDestroy();
}

CSampleCursor* FindChartViewCursor(CCorvaneDoc* pDoc)
{
    // Only the second chart view's cursor is returned; the first view's cursor is never returned.
    return pDoc && pDoc->m_pChartView2 ? &pDoc->m_pChartView2->GetSampleCursor() : nullptr;
}

CChart2dView* CreateChartView(CWnd* pParent, CCorvaneDoc* pDoc, UINT nID)
{
    FAIL_IF(!pParent || !pDoc);
    // The create context carries the document, so the base class creation attaches the view to it;
    // Create's GetDocument depends on that.
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CChart2dView);
    context.m_pCurrentDoc = pDoc;
    CChart2dView* pView = new CChart2dView;
    if (!pView->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), pParent, nID, &context))
        return nullptr;  // a view whose window failed deletes itself
    return pView;
}

void CChart2dView::InitChart()
{
    const CHT_CHART h = m_Chart.m_hChart;
    // Redraw stays off during the whole setup so that the chart does not repaint once for every
    // property; it is turned back on at the end.
    SetChartInt(h, cht::kPropRedraw, 0);
    SetChartInt(h, cht::kPropShowGrid, 1);
    SetChartInt(h, cht::kPropLegendSamples, 1);
    SetChartInt(h, kPropPlotStyle, 0);
    SetChartInt(h, cht::kPropShowFrame, 1);
    SetChartPointer(h, cht::kPropYLabels, m_YLegends);
    SetChartPointer(h, cht::kPropY2Labels, m_Y2Legends);
    SetChartInt(h, kPropChartView17667, 0);
    SetChartInt(h, kPropChartView16896, 32);
    SetChartInt(h, kPropChartView16640, 2);

    // The 8-point font (80 tenths) is created only once. If creation fails, the stock system font
    // is used for the chart, the legend and the titles instead.
    if (!m_Font.m_hObject)
        m_Font.CreatePointFont(kFontTenthsOfPoint, "MS Sans Serif");
    HFONT font =
        m_Font.m_hObject ? static_cast<HFONT>(m_Font.m_hObject) : static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
    SetChartPointer(h, cht::kPropFont, font);
    SetChartPointer(h, cht::kPropLegendFont, font);

    const int align[3] = {16, 33, 34};
    const int placement[3] = {1, 3, 3};
    CChartTextArea** titles[3] = {&m_pXTitle, &m_pYTitle, &m_pY2Title};
    // Any earlier title area is deleted before its replacement is created, so that calling
    // InitChart again does not leak the old one.
    for (int k = 0; k < 3; ++k) {
        delete *titles[k];
        *titles[k] = new CChartTextArea(h);
        const CHT_TEXTAREA a = (*titles[k])->GetHandle();
        SetTextAreaInt(a, cht::kAreaTransparent, 1);
        SetTextAreaInt(a, cht::kAreaAlign, align[k]);
        SetTextAreaPointer(a, cht::kAreaFont, font);
        SetTextAreaInt(a, cht::kAreaPadding, 4);
        SetTextAreaInt(a, kAreaStyle1553, 1);
        SetTextAreaInt(a, cht::kAreaPlacement, placement[k]);
    }
    // Styles must come before colours: ApplyColors copies each style record and changes only its
    // colours, so the widths and markers set here are kept.
    SetSeriesStyles();
    ApplyColors();
    SetChartInt(h, cht::kPropRedraw, 1);
}

void CChart2dView::SetSeriesStyles()
{
    const CHT_CHART h = m_Chart.m_hChart;
    for (int y2 = 0; y2 < 2; ++y2) {
        // The first record of each axis (Y in pass 0, Y2 in pass 1) serves as the template for all
        // of that axis's series; an axis without a first record is left as it is.
        ChtStyle* pRecord = y2 ? ChtGetNthDataStyle2(h, 0) : ChtGetNthDataStyle(h, 0);
        if (!pRecord)
            continue;
        ChtStyle style = *pRecord;
        style.m_Width = kSeriesWidth;
        style.m_MarkerStyle = kSeriesMarker;
        style.m_MarkerSize = kSeriesMarkerSize;
        for (int n = 0; n < CHART_MAX_DATA_SETS; ++n)
            y2 ? ChtSetNthDataStyle2(h, n, &style) : ChtSetNthDataStyle(h, n, &style);
    }
}

void CChart2dView::ApplyColors()
{
    const CHT_CHART h = m_Chart.m_hChart;
    // SetChartInt takes an int, so each COLORREF is passed through a cast.
    const auto color = [](BYTE index) { return static_cast<int32_t>(CAppColors::GetColor(index)); };
    SetChartInt(h, cht::kPropBackColor, color(kChartBackColor));
    SetChartInt(h, cht::kPropPlotBackColor, color(kChartBackColor));
    SetChartInt(h, cht::kPropTextColor, color(kChartTextColor));
    SetChartInt(h, cht::kPropDataAreaColor, color(kDataAreaColor));
    SetChartInt(h, cht::kPropAxisColor, color(kAxisColor));
    SetChartInt(h, cht::kPropLegendBackColor, color(kChartBackColor));
    // Series n takes scheme colour 17 + n on Y and 21 + n on Y2; for example, series 2 is drawn in
    // colours 19 and 23.
    for (int n = 0; n < CHART_MAX_DATA_SETS; ++n) {
        if (ChtStyle* pRecord = ChtGetNthDataStyle(h, n)) {
            ChtStyle style = *pRecord;
            style.m_Color = style.m_MarkerColor = CAppColors::GetColor(static_cast<BYTE>(kFirstYSeriesColor + n));
            ChtSetNthDataStyle(h, n, &style);
        }
        if (ChtStyle* pRecord = ChtGetNthDataStyle2(h, n)) {
            ChtStyle style = *pRecord;
            style.m_Color = style.m_MarkerColor = CAppColors::GetColor(static_cast<BYTE>(kFirstY2SeriesColor + n));
            // Series 0 is the view's own document and keeps the width from SetSeriesStyles; the
            // overlaid documents' Y2 lines are drawn at width 2.
            if (n > 0)
                style.m_Width = kY2OverlayWidth;
            ChtSetNthDataStyle2(h, n, &style);
        }
    }
    // Titles get the screen text colour here; drawing for paper or images recolours them through
    // ColorTitles.
    ColorTitles(ScreenTitleColor());
    for (CChartTextArea* title : {m_pXTitle, m_pYTitle, m_pY2Title})
        if (title)
            SetTextAreaInt(title->GetHandle(), cht::kAreaBackColor, color(kTitleBackColor));
}

void CChart2dView::ColorTitles(COLORREF color)
{
    // Null titles are skipped, which covers any call made before InitChart has created them.
    for (CChartTextArea* title : {m_pXTitle, m_pYTitle, m_pY2Title})
        if (title)
            SetTextAreaInt(title->GetHandle(), cht::kAreaTextColor, static_cast<int32_t>(color));
}

COLORREF CChart2dView::ScreenTitleColor() { return CAppColors::GetColor(kTitleTextColor); }

CScrollBar* CChart2dView::GetScrollBarCtrl(int nBar) const
{
    // When a tab window shares a scroll bar with this view, that bar is used; otherwise the
    // frame's bar is used.
    CScrollBar* pShared = VXTabWnd::SharedScrollBarOf(this, nBar);
    return pShared ? pShared : CView::GetScrollBarCtrl(nBar);
}

void CChart2dView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    const CHT_CHART h = m_Chart.m_hChart;
    SetChartInt(h, kPropChartView20992, 2);
    // The X marker line starts at X = 0 and is shown, and the cursor sample starts at 0 along with
    // it.
    SetChartDouble(h, cht::kPropXMarker, 0.0);
    SetChartInt(h, cht::kPropShowXMarker, 1);
    SetMarkerLineStyle(h);
    m_CursorSample = 0;
}

void CChart2dView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (bActivate) {
        // On activation the chart realises its palette, and the main window is told the palette
        // changed, with this view's window as the sender, so that other windows can realise
        // theirs.
        if (m_Chart.m_hWnd)
            m_Chart.SendMessage(WM_QUERYNEWPALETTE);
        if (CWnd* pMain = AfxGetMainWnd())
            pMain->SendMessage(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(m_hWnd));
    }
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

int CChart2dView::GetSampleCount() const { return GetPlottableSamples(GetDocument()->GetResults()); }

const float* CChart2dView::GetXChannel() const
{
    if (GetSampleCount() <= 0)
        return nullptr;
    // Data type 1 plots against lap time and any other type against distance; LoadSettings limits
    // X to types 1 and 2.
    const int channel = m_XAxis.m_DataType == 1 ? CHANNEL_LAP_TIME : CHANNEL_DISTANCE;
    return GetDocument()->GetResults()->GetChannel(channel);
}

double CChart2dView::GetSampleX(int index) const
{
    const float* x = GetXChannel();
    // The index is clamped to between 0 and the sample count; with no samples there is no channel,
    // and 1.0 is returned.
    return x ? static_cast<double>(x[std::max(0, std::min(index, GetSampleCount()))]) : 1.0;
}

void CChart2dView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CCorvaneDoc* pDoc = GetDocument();
    // Every update reloads the document's settings block, so that settings changed in the document
    // reach the view; a third view has no block and keeps its own settings.
    if (CChartSettings* pBlock = GetSettingsBlock())
        LoadSettings(*pBlock);
    // Data set 0 is always the view's own document. Once it is recorded, its pointer and id must
    // not change, and a mismatch is reported through AssertFailed without stopping the update.
    CChartDataSet& own = m_DataSets[0];
    if (!own.m_pDocument) {
        own.m_pDocument = pDoc;
        own.m_DocumentId = pDoc->m_DocumentId;
    } else if (own.m_pDocument != pDoc || own.m_DocumentId != pDoc->m_DocumentId) {
        AssertFailed(__FILE__, __LINE__);
    }
    // The title is copied on every update, so a renamed document shows its new name.
    own.m_Title = pDoc->GetTitle();
    BuildData();
    // A run of fewer samples than the window (or a new view's first window) is never read past its end.
    const SampleWindow window = ClampSampleWindow({m_FirstSample, m_LastSample}, GetSampleCount());
    m_FirstSample = window.first;
    m_LastSample = window.last;
    // The cursor is clamped into the same range that GetSampleX accepts.
    m_CursorSample = std::max(0, std::min(m_CursorSample, GetSampleCount()));
    MatchZones();
    // The chart is handed the zone set again, so that it sees the compatibility flag that
    // MatchZones may have just cleared.
    m_Chart.SetZoneSet(m_ZoneSet);
    CView::OnUpdate(pSender, lHint, pHint);
}

void CChart2dView::BuildData()
{
    ChartDataBuild build;
    if (m_MultiDocument) {
        ChartDataSource sources[CHART_MAX_DATA_SETS];
        int used[CHART_MAX_DATA_SETS];
        // count compacts the used sets, and used maps each compacted index back to its slot. For
        // example, if documents sit in slots 0 and 2, then count is 2 and used is {0, 2}, and
        // legends 0 and 1 go to slots 0 and 2.
        int count = 0;
        for (int j = 0; j < CHART_MAX_DATA_SETS; ++j) {
            CChartDataSet& set = m_DataSets[j];
            if (!set.m_pDocument)
                continue;
            // Slot 0 is never checked. An overlay whose document has closed, or whose id no longer
            // matches, is cleared and drops out of the chart.
            if (j > 0 && !IsOpenChartDocument(set.m_pDocument, set.m_DocumentId)) {
                set.Clear();
                continue;
            }
            sources[count] = {set.m_pDocument->GetResults(), set.m_Title};
            used[count++] = j;
        }
        BuildMultiDocumentChartData(sources, count, GetSampleCount(), m_XAxis, m_YAxis, m_Y2Axis, &build);
        for (int k = 0; k < count; ++k) {
            // The legend text is kept in the view's data sets, so the const char* pointers handed
            // to the chart point into strings the view owns.
            m_DataSets[used[k]].m_YLegend = build.yLegends[k];
            m_DataSets[used[k]].m_Y2Legend = build.y2Legends[k];
            m_YLegends[k] = m_DataSets[used[k]].m_YLegend;
            // When the build yields no Y2 legends, the Y2 list is left holding only its
            // terminator.
            m_Y2Legends[k] = build.y2LegendCount ? m_DataSets[used[k]].m_Y2Legend.GetString() : nullptr;
        }
        m_YLegends[count] = nullptr;
        m_Y2Legends[build.y2LegendCount] = nullptr;
    } else {
        // In single-document mode, LoadSettings has already cleared every overlay slot, which this
        // check relies on.
        for (int j = 1; j < CHART_MAX_DATA_SETS; ++j)
            FAIL_IF(m_DataSets[j].m_pDocument);
        BuildSingleDocumentChartData({GetDocument()->GetResults(), m_DataSets[0].m_Title}, m_XAxis, m_YAxis, m_Y2Axis,
                                     &build);
        // The legends are the type labels, which live as long as the program.
        for (int s = 0; s < build.yLegendCount; ++s)
            m_YLegends[s] = GetSeriesLabel(m_YAxis.m_DataType, s);
        for (int s = 0; s < build.y2LegendCount; ++s)
            m_Y2Legends[s] = GetSeriesLabel(m_Y2Axis.m_DataType, s);
        m_YLegends[build.yLegendCount] = nullptr;
        m_Y2Legends[build.y2LegendCount] = nullptr;
    }
    const CHT_CHART h = m_Chart.m_hChart;
    // The chart takes the new data before the old holders free theirs.
    SetChartInt(h, cht::kPropRedraw, 0);
    // The build owns the new holders; release hands them to the view, which frees them in the next
    // BuildData or in the destructor.
    SetChartPointer(h, cht::kPropYData, build.yData->GetHandle());
    SetChartPointer(h, cht::kPropY2Data, build.y2Data->GetHandle());
    delete m_pYData;
    delete m_pY2Data;
    m_pYData = build.yData.release();
    m_pY2Data = build.y2Data.release();
    // The legend arrays are handed over again because their contents have just changed.
    SetChartPointer(h, cht::kPropYLabels, m_YLegends);
    SetChartPointer(h, cht::kPropY2Labels, m_Y2Legends);
    SetChartInt(h, cht::kPropRedraw, 1);
}

void CChart2dView::MatchZones()
{
    if (m_ZoneSet.m_Enabled) {
        const int types[3] = {m_XAxis.m_DataType, m_YAxis.m_DataType, m_Y2Axis.m_DataType};
        bool matched = false;
        // X, then Y, then Y2 are tried until the zone set matches one of them; if none matches,
        // the set is marked incompatible, and this function never sets that flag back.
        for (int axis = 0; axis < 3 && !matched; ++axis)
            matched = m_ZoneSet.MatchAxis(axis, types[axis]);
        if (!matched)
            m_ZoneSet.m_Compatible = false;
    }
    SetChartInt(m_Chart.m_hChart, cht::kPropDataAreaColor,
                m_ZoneSet.m_Enabled ? kWhite : CAppColors::GetColor(kDataAreaColor));
}

void CChart2dView::OnDraw(CDC* pDC)
{
    // OnUpdate's BuildData creates both data holders.
    if (!m_pYData || !m_pY2Data || !m_Chart.m_hChart)
        return;  // before the first update there is nothing to lay out
    // LoadSettings gives every axis a data type, so X and Y both have one by the time the chart is
    // drawn.
    FAIL_IF(m_XAxis.m_DataType == 0 || m_YAxis.m_DataType == 0);
    const CHT_CHART h = m_Chart.m_hChart;
    SetChartInt(h, cht::kPropRedraw, 0);
    SetChartPointer(h, cht::kPropYData, m_pYData->GetHandle());
    SetChartPointer(h, cht::kPropY2Data, m_pY2Data->GetHandle());
    // The layout area is the rectangle kept for printing, or the one kept for image drawing, or
    // else the view's client area.
    const bool printing = pDC->IsPrinting() != FALSE;
    CRect area;
    if (printing)
        area = m_PrintRect;
    else if (m_DrawingImage)
        area = m_ImageRect;
    else
        GetClientRect(&area);
    // The order matters: the layout first; then the limits; then the steps copied from the auto
    // steps the chart worked out; then the titles, which anchor themselves on the limits just set.
    LayOutChart(pDC, area);
    SetAxisLimits();
    SetChartDouble(h, cht::kPropXStep, GetChartDouble(h, cht::kPropXAutoStep));
    SetChartDouble(h, cht::kPropYStep, GetChartDouble(h, cht::kPropYAutoStep));
    SetChartDouble(h, cht::kPropY2Step, GetChartDouble(h, cht::kPropY2AutoStep));
    PlaceTitles();
    // A scheme change is noticed only here, at draw time. ApplyColors resets the data area to the
    // scheme colour, so the zone rule from MatchZones is applied again straight after it.
    if (CAppColors::GetScheme() != m_ColorScheme) {
        m_ColorScheme = CAppColors::GetScheme();
        ApplyColors();
        SetChartInt(h, cht::kPropDataAreaColor, m_ZoneSet.m_Enabled ? kWhite : CAppColors::GetColor(kDataAreaColor));
    }
    SetChartInt(h, cht::kPropRedraw, 1);
    if (printing || m_DrawingImage) {
        // For printing and images, the chart paints straight into the given device context, which
        // is passed as the WM_PAINT wParam.
        m_Chart.SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()));
    } else {
        // Validating the view validates its chart window too (the view does not clip its children), which
        // would drop the repaint the new layout asked of the chart: it is asked again afterwards.
        ValidateRect(NULL);
        m_Chart.Invalidate(FALSE);
    }
}

void CChart2dView::LayOutChart(CDC* pDC, const CRect& area)
{
    const CHT_CHART h = m_Chart.m_hChart;
    HFONT legendFont = static_cast<HFONT>(GetChartPointer(h, cht::kPropLegendFont));
    HDC dc = pDC->GetSafeHdc();
    // The legend font's height is measured in the target device context, so that printer and
    // screen layouts each use their own text metrics; the previous font is put back afterwards.
    HGDIOBJ old = ::SelectObject(dc, legendFont ? legendFont : ::GetStockObject(SYSTEM_FONT));
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(dc, &tm);
    ::SelectObject(dc, old);
    const ChartLegendLayout l =
        LayoutChartLegend(area.Width(), area.Height(), tm.tmHeight, GetChartInt(h, cht::kPropLegendWidth),
                          GetChartInt(h, cht::kPropLegendHeight));
    SetChartInt(h, cht::kPropLegendLeft, l.legendLeft);
    SetChartInt(h, cht::kPropLegendTop, l.legendTop);
    SetChartInt(h, cht::kPropPlotLeft, l.plotLeft);
    SetChartInt(h, cht::kPropPlotTop, l.plotTop);
    SetChartInt(h, cht::kPropPlotWidth, l.plotWidth);
    SetChartInt(h, cht::kPropPlotHeight, l.plotHeight);
    if (m_Chart.AreZonesEnabled()) {
        int top = 0, right = 0;
        m_Chart.GetZoneMargins(pDC, &top, &right);
        // Zones placed along X need room at the top, and zones along the other axis need room on
        // the right; the margin not used is left automatic.
        if (m_Chart.GetZoneAxis() == ZONE_AXIS_X) {
            SetChartInt(h, cht::kPropTopMargin, top);
            SetChartInt(h, cht::kPropRightMarginAuto, 1);
        } else {
            SetChartInt(h, cht::kPropTopMarginAuto, 1);
            SetChartInt(h, cht::kPropRightMargin, right);
        }
    } else {
        SetChartInt(h, cht::kPropTopMarginAuto, 1);
        SetChartInt(h, cht::kPropRightMarginAuto, 1);
    }
}

void CChart2dView::SetAxisLimits()
{
    const CHT_CHART h = m_Chart.m_hChart;
    // The window is clamped again because the sample count may have changed since OnUpdate.
    const SampleWindow window = ClampSampleWindow({m_FirstSample, m_LastSample}, GetSampleCount());
    m_FirstSample = window.first;
    m_LastSample = window.last;
    SetChartInt(h, cht::kPropShowXAxis, 1);
    // The X limits are the X channel's values at the first and last visible samples, not the
    // sample indices themselves.
    SetChartDouble(h, cht::kPropXMin, GetSampleX(m_FirstSample));
    SetChartDouble(h, cht::kPropXMax, GetSampleX(m_LastSample));
    SetChartInt(h, cht::kPropShowYAxis, 1);
    // Range mode 0 lets the chart pick the limits; any other mode fixes them at the axis's stored
    // Min and Max.
    if (m_YAxis.m_RangeMode == 0) {
        SetChartInt(h, cht::kPropYMinAuto, 1);
        SetChartInt(h, cht::kPropYMaxAuto, 1);
    } else {
        SetChartDouble(h, cht::kPropYMin, m_YAxis.m_Min);
        SetChartDouble(h, cht::kPropYMax, m_YAxis.m_Max);
    }
    // Without a Y2 data type, the Y2 axis is hidden and its limits are left as they were.
    SetChartInt(h, cht::kPropShowY2Axis, m_Y2Axis.m_DataType != 0 ? 1 : 0);
    if (m_Y2Axis.m_DataType != 0) {
        if (m_Y2Axis.m_RangeMode == 0) {
            SetChartInt(h, cht::kPropY2MinAuto, 1);
            SetChartInt(h, cht::kPropY2MaxAuto, 1);
        } else {
            SetChartDouble(h, cht::kPropY2Min, m_Y2Axis.m_Min);
            SetChartDouble(h, cht::kPropY2Max, m_Y2Axis.m_Max);
        }
    }
    // When the two axes share a scale, both take the union of their ranges; for example, Y 0..50
    // and Y2 10..80 both become 0..80.
    if (SharesYScale(m_YAxis, m_Y2Axis)) {
        const double low = std::min(GetChartDouble(h, cht::kPropYMin), GetChartDouble(h, cht::kPropY2Min));
        const double high = std::max(GetChartDouble(h, cht::kPropYMax), GetChartDouble(h, cht::kPropY2Max));
        SetChartDouble(h, cht::kPropYMin, low);
        SetChartDouble(h, cht::kPropYMax, high);
        SetChartDouble(h, cht::kPropY2Min, low);
        SetChartDouble(h, cht::kPropY2Max, high);
    }
}

void CChart2dView::PlaceTitles()
{
    const CHT_CHART h = m_Chart.m_hChart;
    const double xMin = GetChartDouble(h, cht::kPropXMin), xMax = GetChartDouble(h, cht::kPropXMax);
    const double yMin = GetChartDouble(h, cht::kPropYMin), yMax = GetChartDouble(h, cht::kPropYMax);
    struct Title {
        CChartTextArea* area;
        const char* units;
        double x, y;
        bool shown;
    } const titles[3] = {
        {m_pXTitle, m_XAxis.m_Units, kXTitleAt * xMax, yMin, true},
        {m_pYTitle, m_YAxis.m_Units, xMin, yMax, true},
        {m_pY2Title, m_Y2Axis.m_Units, xMax, yMax, m_Y2Axis.m_DataType != 0},
    };
    for (int k = 0; k < 3; ++k) {
        const Title& t = titles[k];
        if (!t.area)
            continue;
        const CHT_TEXTAREA a = t.area->GetHandle();
        // Each row is a one-line list ended by a null; it is stored in the view because the chart
        // keeps the pointer.
        m_TitleLines[k][0] = t.units;
        m_TitleLines[k][1] = nullptr;
        SetTextAreaPointer(a, cht::kAreaLines, m_TitleLines[k]);
        SetTextAreaDouble(a, cht::kAreaAnchorX, t.x);
        SetTextAreaDouble(a, cht::kAreaAnchorY, t.y);
        SetTextAreaInt(a, cht::kAreaVisible, t.shown ? 1 : 0);
    }
}

void CChart2dView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // The chart is kept the same size as the view; m_hWnd is checked because the first resize can
    // come before the chart exists.
    if (m_Chart.m_hWnd)
        m_Chart.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The background is never erased: the chart window covers the view, and erasing would make it
// flicker.
BOOL CChart2dView::OnEraseBkgnd(CDC*) { return TRUE; }

// Runs after the chart has drawn. lParam may carry the drawing DC, and zones are painted over the
// finished chart in that DC.
LRESULT CChart2dView::OnChartDrawn(WPARAM, LPARAM lParam)
{
    // The chart follows the view (a splitter sizes the view; the view never sizes its parent).
    if (m_Chart.m_hWnd) {
        CRect chart, view;
        m_Chart.GetClientRect(&chart);
        GetClientRect(&view);
        if (chart.Size() != view.Size())
            m_Chart.SetWindowPos(nullptr, 0, 0, view.Width(), view.Height(),
                                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const ChtDrawnInfo* pInfo = reinterpret_cast<const ChtDrawnInfo*>(lParam);
    if (m_Chart.AreZonesEnabled() && pInfo)
        m_Chart.DrawZones(pInfo->m_hDC);
    return 1;
}

// ---- settings ----

void CChart2dView::GetAxes(CChartAxis* x, CChartAxis* y, CChartAxis* y2) const
{
    *x = m_XAxis;
    *y = m_YAxis;
    *y2 = m_Y2Axis;
}

void CChart2dView::SetAxes(const CChartAxis& x, const CChartAxis& y, const CChartAxis& y2)
{
    m_XAxis = x;
    m_YAxis = y;
    m_Y2Axis = y2;
    // Axis changes are written through to the document's settings block at once.
    StoreSettings();
}

CChartDataSet CChart2dView::GetDataSet(int index) const
{
    FAIL_IF(index < 0 || index >= CHART_MAX_DATA_SETS);
    return m_DataSets[index];
}

// Data sets are not part of the settings block, so nothing is stored here.
void CChart2dView::SetDataSet(int index, const CChartDataSet& set)
{
    FAIL_IF(index < 0 || index >= CHART_MAX_DATA_SETS);
    m_DataSets[index] = set;
}

void CChart2dView::SetMultiDocument(int multi)
{
    // Only 0 and 1 are accepted, which matches the normalisation that LoadSettings applies.
    FAIL_IF(multi != 0 && multi != 1);
    m_MultiDocument = multi;
    StoreSettings();
}

void CChart2dView::SetZoneSet(const CDataZoneSet& set)
{
    m_ZoneSet = set;
    StoreSettings();
}

void CChart2dView::SetDocumentModified() { GetDocument()->SetModifiedFlag(TRUE); }

// The block is chosen by which of the document's slots holds this view.
CChartSettings* CChart2dView::GetSettingsBlock() const
{
    CCorvaneDoc* pDoc = GetDocument();
    if (pDoc->m_pChartView1 == this)
        return &pDoc->m_ChartSettings1;
    if (pDoc->m_pChartView2 == this)
        return &pDoc->m_ChartSettings2;
    return nullptr;
}

void CChart2dView::StoreSettings()
{
    CChartSettings* pBlock = GetSettingsBlock();
    if (!pBlock)
        return;
    // Only each axis's type and range mode are stored, not its limits; a third view, which has no
    // block, stores nothing.
    pBlock->m_MultiDocument = m_MultiDocument;
    const CChartAxis* axes[3] = {&m_XAxis, &m_YAxis, &m_Y2Axis};
    for (int k = 0; k < 3; ++k) {
        pBlock->m_AxisType[k] = axes[k]->m_DataType;
        pBlock->m_AxisMode[k] = axes[k]->m_RangeMode;
    }
    pBlock->m_ZoneSet = m_ZoneSet;
}

void CChart2dView::LoadSettings(const CChartSettings& settings)
{
    // Any non-zero stored value counts as multi-document.
    m_MultiDocument = settings.m_MultiDocument ? 1 : 0;
    m_XAxis = settings.GetAxis(0);
    m_YAxis = settings.GetAxis(1);
    m_Y2Axis = settings.GetAxis(2);
    // A stored block may name axes this view cannot draw: X must be Time or Distance, Y must have a type.
    if (m_XAxis.m_DataType != 1 && m_XAxis.m_DataType != 2)
        m_XAxis.SetDataType(2);
    if (m_YAxis.m_DataType == 0) {
        // The fallback Y type comes from a default block built with the flag true for any view
        // except the second, so a third view falls back like the first.
        const bool secondView = GetSettingsBlock() == &GetDocument()->m_ChartSettings2;
        m_YAxis.SetDataType(CChartSettings(!secondView).m_AxisType[1]);
    }
    m_ZoneSet = settings.m_ZoneSet;
    // Single-document mode drops all overlays, as BuildData expects.
    if (!m_MultiDocument)
        for (int j = 1; j < CHART_MAX_DATA_SETS; ++j)
            m_DataSets[j].Clear();
}

void CChart2dView::WriteSettings(FILE* file) const
{
    // The block carries the same fields as StoreSettings, built here from the view rather than
    // from the document's block.
    CChartSettings settings;
    settings.m_MultiDocument = m_MultiDocument;
    const CChartAxis* axes[3] = {&m_XAxis, &m_YAxis, &m_Y2Axis};
    for (int k = 0; k < 3; ++k) {
        settings.m_AxisType[k] = axes[k]->m_DataType;
        settings.m_AxisMode[k] = axes[k]->m_RangeMode;
    }
    settings.m_ZoneSet = m_ZoneSet;
    settings.Write(file);
}

void CChart2dView::ReadSettings(FILE* file)
{
    CChartSettings settings;
    // Reading into a local block first leaves the view untouched if Read throws; the view then
    // loads the block and copies it back to the document.
    settings.Read(file);  // throws before anything changes
    LoadSettings(settings);
    StoreSettings();
}
