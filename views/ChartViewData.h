// The data a chart view plots: the X channel against the Y and Y2 channels of up to four documents'
// results (one series each, overlaid), or of one document with the paired types (two series in one
// data), written into the charting library's data handles with their legend texts. Portable: the view
// hands over the results it reads, the benchmark and the tests their own.
#pragma once

#include "ChartAxis.h"
#include "ChartHandles.h"
#include "CString.h"
#include "Results.h"

#include <memory>

const int CHART_MAX_DATA_SETS = 4;  // the view's own document and up to three overlaid ones

// One document's part in the chart: its results (null: none) and its title.
struct ChartDataSource {
    const CResults* results;
    CString title;
};

// What one build gives the view: the two data holders and the legend text of each of their sets.
struct ChartDataBuild {
    std::unique_ptr<CChartData> yData;
    std::unique_ptr<CChartData> y2Data;
    int yLegendCount = 0;
    int y2LegendCount = 0;
    CString yLegends[CHART_MAX_DATA_SETS];
    CString y2Legends[CHART_MAX_DATA_SETS];
};

// The samples a results store holds: its count, never more than its arrays can show (0 without one).
int GetPlottableSamples(const CResults* results);

// The results channel series `series` of data type `type` plots: the type's own channel, or for the
// paired types 69 (channels 5, 20) and 70 (channels 20, 24) the channel of that series.
int GetSeriesChannel(int type, int series);

// The legend of that series: the type's label, or for the paired types the label of the type it plots.
const char* GetSeriesLabel(int type, int series);

// Writes x channel[i] against y channel[i] into set `set` of `data` for i below the store's samples and
// the data's points, and draws the set over those points only; points beyond them (a shorter overlay,
// or a document without results) hold no number, so that nothing is drawn or ranged there.
void PlotChannels(const CResults* results, int xChannel, int yChannel, CHT_DATA data, int set);

// Multi-document mode: one set per source in both data, `pointCount` points each (the view's own
// document's samples). Legends "label-title". Without a Y2 type the Y2 sets are hidden.
void BuildMultiDocumentChartData(const ChartDataSource* sources, int sourceCount, int pointCount,
                                 const CChartAxis& x, const CChartAxis& y, const CChartAxis& y2,
                                 ChartDataBuild* build);

// Single-document mode: as many sets as the Y and Y2 types have series (type 0 counts one), legends the
// type labels (of types 5 and 20, or 20 and 24, for the paired types). Without a Y2 type its set is hidden.
void BuildSingleDocumentChartData(const ChartDataSource& source, const CChartAxis& x, const CChartAxis& y,
                                  const CChartAxis& y2, ChartDataBuild* build);
