/*
 * Keeps the one set of result views in a function-local static that starts as the placeholders;
 * SetResultViews overwrites it and GetResultViews returns a reference to it, so holders of that
 * reference see later changes.
 */
#include "ResultViews.h"

#include "PanePlaceholderView_win.h"

namespace {

CResultViews& Current()
{
    static CResultViews views = PlaceholderResultViews();
    return views;
}

}  // namespace

CResultViews PlaceholderResultViews()
{
    CResultViews views = {};
    views.m_pChartView = RUNTIME_CLASS(CPanePlaceholderView);
    views.m_pTrackView = RUNTIME_CLASS(CPanePlaceholderView);
    views.m_pTableView = RUNTIME_CLASS(CPanePlaceholderView);
    return views;
}

void SetResultViews(const CResultViews& views)
{
    Current() = views;
}

const CResultViews& GetResultViews()
{
    return Current();
}
