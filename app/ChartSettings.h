// What a chart view stores in the document file: the multi-document flag, the data type and range mode
// of its three axes, and its data-zone set. The chart view applies these to its axes; the document keeps
// one block per chart view so that a document without windows reads and writes the same file.
#pragma once

#include "ChartAxis.h"
#include "CString.h"
#include "Types.h"

#include <cstdio>

const int CHART_NUM_AXES = 3;          // X, Y, Y2
const int CHART_MAX_DATA_TYPE = 70;
const int CHART_MAX_RANGE_MODE = 3;
const int ZONE_MAX_COUNT = 6;
const int ZONE_MAX_TYPE = 13;

// One data zone: a coloured band between two limits. The limits are held twice (drawn and checked
// copies, always set together) with their "%g" texts.
struct CDataZone {
    CDataZone() { Reset(); }
    void Reset();
    void SetLower(float v);
    void SetUpper(float v);

    COLORREF m_Color;
    bool m_Visible;
    float m_Lower, m_DrawnLower;
    CString m_LowerText;
    bool m_ShowLowerLabel;
    float m_Upper, m_DrawnUpper;
    CString m_UpperText;
    bool m_ShowUpperLabel;
};

// The zones of one chart and the axis they belong to. Write throws 80; Read 81 (no value) or 83 (out
// of range).
struct CDataZoneSet {
    CDataZoneSet() { Reset(); }
    void Reset();
    void Write(FILE* file) const;
    void Read(FILE* file);

    int m_Axis;       // 0 X, 1 Y, 2 Y2
    int m_DataType;   // 0..70
    int m_ZoneType;   // 0..13, 0 none
    int m_Count;      // 0..6
    bool m_Enabled;
    bool m_Compatible;
    bool m_TypeFlag;
    CDataZone m_Zones[ZONE_MAX_COUNT];
};

// The chart settings block: 11 lines.
struct CChartSettings {
    // The axes a chart view takes when it registers as the document's first (true) or second view.
    explicit CChartSettings(bool firstView = true);
    void Write(FILE* file) const;
    void Read(FILE* file);
    // Axis 0 X, 1 Y, 2 Y2, with its table values and the limits of its range mode.
    CChartAxis GetAxis(int axis) const;

    int m_MultiDocument;
    int m_AxisType[CHART_NUM_AXES];
    int m_AxisMode[CHART_NUM_AXES];
    CDataZoneSet m_ZoneSet;
};
