// The document's calls on its chart and track views after a run, a track edit or a change of the run
// options, through the functions the views supplied when they registered.
#include "CorvaneDoc.h"

#include "MainFrameIds.h"

const CChartViewCalls* CCorvaneDoc::s_pChartViewCalls = nullptr;

void CCorvaneDoc::ResetChartCursors()
{
    if (!s_pChartViewCalls)
        return;
    for (CChart2dView* view : {m_pChartView1, m_pChartView2})
        if (view)
            s_pChartViewCalls->setCursorSample(view, 0);
}

void CCorvaneDoc::ResetViewsToResults()
{
    if (GetSampleCount() <= 0)
        return;
    if (m_pTrackView && s_pTrackViewCalls)
        s_pTrackViewCalls->setReplayRange(m_pTrackView, GetSampleCount());
    if (!s_pChartViewCalls)
        return;
    for (CChart2dView* view : {m_pChartView1, m_pChartView2}) {
        if (!view)
            continue;
        s_pChartViewCalls->scrollTo(view, 0);
        s_pChartViewCalls->setZoom(view, 1.0f);
    }
}

void CCorvaneDoc::ShowSampleInDataWindow(int sample)
{
    if (m_pTrackView && s_pTrackViewCalls)
        s_pTrackViewCalls->updateDataWindow(m_pTrackView, sample);
}

void CCorvaneDoc::ZoomTrackFull()
{
    if (m_pTrackView && s_pTrackViewCalls)
        s_pTrackViewCalls->command(m_pTrackView, ID_TRACK_ZOOM_FULL);
}

void CCorvaneDoc::ApplyFastGraphUpdate()
{
    if (m_pChartView2 && s_pChartViewCalls)
        s_pChartViewCalls->setFastGraphUpdate(m_pChartView2, m_FastGraphUpdate != 0);
}
