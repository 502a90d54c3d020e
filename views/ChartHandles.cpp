// The data and text-area holders.
#include "ChartHandles.h"

namespace {

// The library's data are (x, y) pairs.
const int kDataDimensions = 2;

}  // namespace

CChartData::CChartData(int sets, int points)
    : m_hData(ChtDataCreate(kDataDimensions, sets, points))
{
}

CChartData::~CChartData()
{
    // A zero handle, which the library gives when it refuses the sizes, is never passed back to
    // it.
    if (m_hData)
        ChtDataDestroy(m_hData);
}

int CChartData::GetSetCount() const
{
    return m_hData ? ChtDataGetNSets(m_hData) : 0;
}

int CChartData::GetPointCount() const
{
    // Only set 0 is read, so the code first checks that a set exists; with no handle or no sets
    // the count is 0.
    return m_hData && GetSetCount() > 0 ? ChtDataGetNPoints(m_hData, 0) : 0;
}

CChartTextArea::CChartTextArea(CHT_CHART chart)
    : m_hArea(ChtTextAreaCreate(chart))
{
}

CChartTextArea::~CChartTextArea()
{
    if (m_hArea)
        ChtTextAreaDestroy(m_hArea);
}
