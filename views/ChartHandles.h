// CChartData and CChartTextArea: the owners of one data handle and one text-area handle of the charting
// library. A chart's owner keeps them on the heap (NULL while it has none) and replaces the data holder
// whenever the number of sets or points changes.
#pragma once

#include "cht_api.h"

class CChartData {
public:
    // Data of `sets` x `points` (x, y) pairs, every element 0.0; the handle is 0 when the library
    // refused the sizes.
    CChartData(int sets, int points);
    ~CChartData();
    CChartData(const CChartData&) = delete;
    CChartData& operator=(const CChartData&) = delete;

    CHT_DATA GetHandle() const { return m_hData; }
    int GetSetCount() const;
    int GetPointCount() const;  // of set 0; every set has the same number

private:
    CHT_DATA m_hData;
};

class CChartTextArea {
public:
    // A text area of the chart; the handle is 0 when the chart handle was refused.
    explicit CChartTextArea(CHT_CHART chart);
    ~CChartTextArea();
    CChartTextArea(const CChartTextArea&) = delete;
    CChartTextArea& operator=(const CChartTextArea&) = delete;

    CHT_TEXTAREA GetHandle() const { return m_hArea; }

private:
    CHT_TEXTAREA m_hArea;
};
