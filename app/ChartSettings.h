// What a chart view stores in the document file: the multi-document flag, the data type and range mode
// of its three axes, and its data-zone set. The chart view applies these to its axes; the document keeps
// one block per chart view so that a document without windows reads and writes the same file.
#pragma once

#include "ChartAxis.h"
#include "CString.h"
#include "shell/ErrorCode.h"
#include "Types.h"

#include <cstdio>

const int CHART_NUM_AXES = 3;  // X, Y, Y2
const int CHART_MAX_DATA_TYPE = 70;
const int CHART_MAX_RANGE_MODE = 3;
const int ZONE_MAX_COUNT = 6;
const int ZONE_MAX_TYPE = 13;

// Data-zone set codes of the message catalogue.
const ErrorCode kErrorZoneLimits = 116;   // a zone's lower limit is not below its upper limit
const ErrorCode kErrorZoneOverlap = 117;  // a zone starts below the end of the one before it

// One data zone: a coloured band between two limits. The limits are held twice (drawn and checked
// copies, always set together) with their "%g" texts.
struct CDataZone {
    CDataZone() { Reset(); }
    void Reset();
    void SetLower(float v);
    void SetUpper(float v);
    // The limit's "%g" text, NULL while it is empty.
    const char* GetLowerText() const;
    const char* GetUpperText() const;
    void SetColor(COLORREF color) { m_Color = color; }
    COLORREF GetColor() const { return m_Color; }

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
// of range, a limit that is not a finite number, or zones in use that fail Validate), leaving the set
// as it was. A set read without a zone type is never enabled.
struct CDataZoneSet {
    CDataZoneSet() { Reset(); }
    void Reset();
    void Write(FILE* file) const;
    void Read(FILE* file);

    // The zones in use ascend: each lies below its upper limit (else 116) and starts at or above the end
    // of the one before (else 117).
    bool Validate(ErrorCode* code) const;
    // Binds the set to the axis when its zone type applies to the axis's data type: axis, data type,
    // compatible and the zone type's flag; otherwise axis and data type 0, not compatible.
    bool MatchAxis(int axis, int dataType);
#ifdef _WIN32
    // The widest limit text of the zones in use in the DC's current font; 0 without zones.
    int GetMaxLabelWidth(HDC dc) const;
#endif

private:
    void ReadInto(FILE* file);

public:
    int m_Axis;      // 0 X, 1 Y, 2 Y2
    int m_DataType;  // 0..70
    int m_ZoneType;  // 0..13, 0 none
    int m_Count;     // 0..6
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
