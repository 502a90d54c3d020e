#include "ReportImages_win.h"

#include "shell/Assert.h"
#include "Chart2dView_win.h"
#include "CorvaneDoc.h"
#include "SuspChart_win.h"
#include "TrackView_win.h"
#include "chart2d.h"
#include "FileReplacement.h"

#include <vector>

namespace {

const int kImageWidth = 600;
const int kImageHeight = 550;
const RECT kSuspChartRect = {0, 0, 200, 90};
const int kJpegQuality = 100;

// A hidden window that holds the views made for the images while they draw. Destroying it destroys
// them; the chart views made here are taken out of the document again (a chart view stays registered
// for its document's life).
class CImageHost : public CWnd {
public:
    explicit CImageHost(CCorvaneDoc& doc) : m_Doc(doc) {}
    BOOL Create()
    {
        return CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, kImageWidth, kImageHeight, NULL, 0);
    }
    ~CImageHost() override
    {
        if (m_hWnd)
            DestroyWindow();
        for (CChart2dView* made : m_MadeCharts) {
            if (m_Doc.m_pChartView1 == made)
                m_Doc.m_pChartView1 = nullptr;
            if (m_Doc.m_pChartView2 == made)
                m_Doc.m_pChartView2 = nullptr;
        }
    }

    // The document's chart view, or one made here that takes the free place (first, then second).
    CChart2dView* ChartView(CChart2dView* registered, UINT id)
    {
        if (registered)
            return registered;
        CChart2dView* view = CreateChartView(this, &m_Doc, id);
        if (!view)
            return nullptr;
        m_MadeCharts.push_back(view);
        view->MoveWindow(0, 0, kImageWidth, kImageHeight, FALSE);
        view->SendMessage(WM_INITIALUPDATE);
        return view;
    }

private:
    CCorvaneDoc& m_Doc;
    std::vector<CChart2dView*> m_MadeCharts;
};

// The document's track view, or one made in the host (it leaves the document when it is destroyed).
CTrackView* TrackView(CCorvaneDoc& doc, CImageHost& host)
{
    if (doc.m_pTrackView)
        return doc.m_pTrackView;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CTrackView);
    context.m_pCurrentDoc = &doc;
    CTrackView* view = new CTrackView;
    view->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW & ~WS_VISIBLE, CRect(0, 0, kImageWidth, kImageHeight), &host,
                 AFX_IDW_PANE_FIRST + 2, &context);
    view->SendMessage(WM_INITIALUPDATE);
    return view;
}

}  // namespace

BOOL SaveSuspensionImages(CCorvaneDoc& doc, CWnd* pParent, const CString* paths)
{
    FAIL_IF(!pParent || !paths);
    CSuspChart chart;
    if (!chart.Create(pParent, kSuspChartRect, WS_CHILD))
        return FALSE;
    chart.CreateData();
    chart.SetChartFont();
    BOOL written = TRUE;
    for (int corner = LF; corner <= RR; ++corner) {
        chart.Plot(&doc.m_Suspension, corner);
        // The chart library writes the image at the temporary path; it replaces the old one when whole.
        if (!WriteReplacingThrough(paths[corner], [&chart](const CString& path) {
                return ChtSaveImageAsJpeg(chart.m_Chart.m_hChart, path, kJpegQuality, 0, 0, 0) == 1;
            }))
            written = FALSE;
    }
    return written;
}

ErrorCode SaveReportImages(CCorvaneDoc& doc, const CString paths[REPORT_NUM_IMAGES])
{
    for (int i = 0; i < REPORT_NUM_IMAGES; ++i) {
        FAIL_IF(paths[i].IsEmpty());
    }
    CImageHost host(doc);
    if (!host.Create())
        return kErrorFileWrite;
    BOOL written = TRUE;
    CChart2dView* left = host.ChartView(doc.m_pChartView1, AFX_IDW_PANE_FIRST);
    CChart2dView* right = host.ChartView(doc.m_pChartView2, AFX_IDW_PANE_FIRST + 1);
    written &= left && left->SaveImage(paths[REPORT_IMAGE_LEFT_CHART]);
    written &= right && right->SaveImage(paths[REPORT_IMAGE_RIGHT_CHART]);
    CTrackView* track = TrackView(doc, host);
    written &= SaveSuspensionImages(doc, track, &paths[REPORT_IMAGE_LF_SUSPENSION]);
    written &= track->SaveTrackImage(paths[REPORT_IMAGE_TRACK]);
    written &= track->SaveGGImage(paths[REPORT_IMAGE_GG]);
    return written ? 0 : kErrorFileWrite;
}
