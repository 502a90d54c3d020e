// Building a chart view's data from results.
#include "ChartViewData.h"

#include "shell/Assert.h"
#include "ChartDataTypes.h"

#include <algorithm>
#include <limits>

namespace {

// Type 69 and, below, type 70 are the only data types whose series plot different channels;
// GetSeriesChannel and GetSeriesLabel branch on exactly these two values.
const int kVehicleTireMph = 69;
const int kEngineClutchRpm = 70;

// A hidden set stays in the data but is not drawn; both builders use this to switch off the Y2
// sets when the Y2 axis has no type.
void ShowSet(CHT_DATA data, int set, bool shown)
{
    ChtDataSetDisplay(data, set, shown ? CHT_DISPLAY_SHOWN : CHT_DISPLAY_HIDDEN);
}

}  // namespace

// For the paired types the plotted channel number is passed to GetDataTypeLabel as a type, so type
// 70 series 1, which plots channel 24, takes the label of type 24.
const char* GetSeriesLabel(int type, int series)
{
    if (type == kVehicleTireMph || type == kEngineClutchRpm)
        return GetDataTypeLabel(GetSeriesChannel(type, series));
    return GetDataTypeLabel(type);
}

// A null store, an unallocated one or a non-positive count all give 0, so callers can size and
// loop on the result without further checks; a count of 500 in a store of capacity 401 gives
// min(500, 400) = 400.
int GetPlottableSamples(const CResults* results)
{
    if (!results || !results->IsAllocated() || results->count <= 0)
        return 0;
    // The arrays hold count + 1 values; a store never shows more than it holds.
    return std::min(results->count, results->GetCapacity() - 1);
}

// A series outside 0 to the type's series count minus one fails the assertion, so for a paired
// type any series other than 0 is 1 and picks the second channel.
int GetSeriesChannel(int type, int series)
{
    FAIL_IF(series < 0 || series >= GetDataTypeSeriesCount(type));
    if (type == kVehicleTireMph)
        return series == 0 ? 5 : 20;
    if (type == kEngineClutchRpm)
        return series == 0 ? 20 : 24;
    return GetDataTypeChannel(type);
}

void PlotChannels(const CResults* results, int xChannel, int yChannel, CHT_DATA data, int set)
{
    // The set's own point count bounds every write, so in multi-document mode a source with more
    // samples than the view's document is cut off at that count.
    const int points = ChtDataGetNPoints(data, set);
    // n is 0 for null results, so the branch below never reads from a missing store.
    const int n = std::min(GetPlottableSamples(results), points);
    if (n > 0) {
        const float* xs = results->GetChannel(xChannel);
        const float* ys = results->GetChannel(yChannel);
        for (int i = 0; i < n; ++i) {
            ChtDataSetXElement(data, set, i, static_cast<double>(xs[i]));
            ChtDataSetYElement(data, set, i, static_cast<double>(ys[i]));
        }
    }
    // Padding example: a set of 400 points fed from a store with 250 samples gets 250 real pairs
    // and NaN in points 250 to 399.
    const double none = std::numeric_limits<double>::quiet_NaN();
    for (int i = n; i < points; ++i) {
        ChtDataSetXElement(data, set, i, none);
        ChtDataSetYElement(data, set, i, none);
    }
    // The last point is held at 0 when n is 0, so an empty set still has the range [0, 0], whose
    // one point is NaN.
    ChtDataSetFirstPoint(data, set, 0);
    ChtDataSetLastPoint(data, set, std::max(0, n - 1));
}

// Sets and legends are indexed by source; the assertion on sourceCount keeps j inside the legend
// arrays, which hold CHART_MAX_DATA_SETS entries.
void BuildMultiDocumentChartData(const ChartDataSource* sources, int sourceCount, int pointCount, const CChartAxis& x,
                                 const CChartAxis& y, const CChartAxis& y2, ChartDataBuild* build)
{
    FAIL_IF(sourceCount < 1 || sourceCount > CHART_MAX_DATA_SETS);
    // reset replaces whatever data a previous build left in the holders; the CChartData objects
    // own the library data handles.
    build->yData.reset(new CChartData(sourceCount, pointCount));
    build->y2Data.reset(new CChartData(sourceCount, pointCount));
    const CHT_DATA yData = build->yData->GetHandle();
    const CHT_DATA y2Data = build->y2Data->GetHandle();
    // Every source shares this X channel from series 0 of the X type; Y and Y2 also use only
    // series 0 here, even for a paired type.
    const int xChannel = GetSeriesChannel(x.m_DataType, 0);
    for (int j = 0; j < sourceCount; ++j) {
        const ChartDataSource& source = sources[j];
        PlotChannels(source.results, xChannel, GetSeriesChannel(y.m_DataType, 0), yData, j);
        build->yLegends[j] = CString(y.m_Label) + "-" + source.title;
        // The Y2 data always has sourceCount sets; without a Y2 type its sets are left unwritten
        // and hidden below.
        if (y2.m_DataType != 0) {
            PlotChannels(source.results, xChannel, GetSeriesChannel(y2.m_DataType, 0), y2Data, j);
            build->y2Legends[j] = CString(y2.m_Label) + "-" + source.title;
        } else {
            build->y2Legends[j].Empty();
        }
        ShowSet(y2Data, j, y2.m_DataType != 0);
    }
    build->yLegendCount = sourceCount;
    // A Y2 legend count of 0 tells the view there are no Y2 legends to show.
    build->y2LegendCount = y2.m_DataType != 0 ? sourceCount : 0;
}

namespace {

// Series s goes into set s of the data, and the returned series count becomes the caller's legend
// count.
int PlotAxisSeries(const ChartDataSource& source, int xChannel, const CChartAxis& axis, CHT_DATA data, CString* legends)
{
    const int series = GetDataTypeSeriesCount(axis.m_DataType);
    for (int s = 0; s < series; ++s) {
        PlotChannels(source.results, xChannel, GetSeriesChannel(axis.m_DataType, s), data, s);
        legends[s] = GetSeriesLabel(axis.m_DataType, s);
    }
    return series;
}

}  // namespace

void BuildSingleDocumentChartData(const ChartDataSource& source, const CChartAxis& x, const CChartAxis& y,
                                  const CChartAxis& y2, ChartDataBuild* build)
{
    // Points come from this source's own store, so each set is exactly as long as its samples and
    // needs no NaN padding.
    const int points = GetPlottableSamples(source.results);
    build->yData.reset(new CChartData(GetDataTypeSeriesCount(y.m_DataType), points));
    // The Y2 data is created even without a Y2 type; type 0 counts one series, so it holds the
    // single set the else branch hides.
    build->y2Data.reset(new CChartData(GetDataTypeSeriesCount(y2.m_DataType), points));
    const int xChannel = GetSeriesChannel(x.m_DataType, 0);
    build->yLegendCount = PlotAxisSeries(source, xChannel, y, build->yData->GetHandle(), build->yLegends);
    if (y2.m_DataType != 0) {
        build->y2LegendCount = PlotAxisSeries(source, xChannel, y2, build->y2Data->GetHandle(), build->y2Legends);
        // Each Y2 set is shown explicitly, as the multi-document path does through ShowSet for
        // every source.
        for (int s = 0; s < build->y2LegendCount; ++s)
            ShowSet(build->y2Data->GetHandle(), s, true);
    } else {
        build->y2LegendCount = 0;
        // Only legend 0 is cleared because the typeless Y2 data has just one set.
        build->y2Legends[0].Empty();
        ShowSet(build->y2Data->GetHandle(), 0, false);
    }
}
