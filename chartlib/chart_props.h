// Chart and text-area property numbers, their value kinds, and the store that holds them per object.
#pragma once

#include <stdint.h>

#include <vector>

namespace cht {

// Property numbers of a chart.
enum ChartProp : int32_t {
    kPropFullRedraw = 256,         // 1: every change redraws everything; 0: fast update (cached chart body)
    kPropShowXMarker = 263,        // vertical marker at kPropXMarker
    kPropShowYMarker = 264,        // horizontal marker at kPropYMarker
    kPropShowFrame = 265,          // frame round the data area
    kPropRedraw = 273,             // 0 holds back drawing, 1 releases it
    kPropBackColor = 512,          // window background
    kPropPlotBackColor = 514,      // plotting area outside the data area
    kPropTextColor = 515,          // tick labels and legend text
    kPropLegendBackColor = 520,
    kPropAxisColor = 521,          // axes, ticks, frame
    kPropDataAreaColor = 522,
    kPropGridColor = 523,
    kPropYData = 768,
    kPropY2Data = 769,
    kPropMarkerStyle = 1025,       // record pointer: style of the marker lines
    kPropPlotWidth = 1536,
    kPropPlotHeight = 1537,
    kPropLegendWidth = 1542,       // computed
    kPropLegendHeight = 1543,      // computed
    kPropXStepHint = 1798,         // double: X tick step (0 automatic)
    kPropXAutoStep = 1801,         // double, computed: automatic X tick step for the current limits
    kPropYAutoStep = 1802,
    kPropY2AutoStep = 1803,
    kPropXMarker = 1807,           // double
    kPropYMarker = 1808,           // double
    kPropXStep = 1809,             // double: X tick step (0 automatic)
    kPropYStep = 1810,
    kPropXMax = 1811,
    kPropYMax = 1812,
    kPropY2Max = 1813,
    kPropXMin = 1814,
    kPropYMin = 1815,
    kPropY2Min = 1816,
    kPropY2Step = 1820,
    kPropFont = 2048,
    kPropLegendFont = 2051,
    kPropPlotLeft = 2816,
    kPropPlotTop = 2817,
    kPropLegendLeft = 2822,
    kPropLegendTop = 2823,
    kPropBottomMargin = 2824,
    kPropLeftMargin = 2825,        // computed from the Y labels unless set
    kPropRightMargin = 2826,
    kPropTopMargin = 2827,
    kPropYLabels = 3328,           // NULL-terminated char* array
    kPropY2Labels = 3329,
    kPropShowXAxis = 3614,
    kPropShowYAxis = 3615,
    kPropRightMarginAuto = 3621,
    kPropTopMarginAuto = 3622,
    kPropXMaxAuto = 3623,
    kPropYMaxAuto = 3624,
    kPropY2MaxAuto = 3625,
    kPropXMinAuto = 3626,
    kPropYMinAuto = 3627,
    kPropY2MinAuto = 3628,
    kPropShowY2Axis = 3633,
    kPropShowGrid = 20736,
    kPropLegendSamples = 20737,    // legend entries carry a line sample
};

// Property numbers of a text area.
enum TextAreaProp : int32_t {
    kAreaVisible = 283,
    kAreaTextColor = 524,
    kAreaBackColor = 525,
    kAreaAnchorX = 1821,           // double, data units
    kAreaAnchorY = 1822,           // double, data units
    kAreaFont = 2052,
    kAreaPlacement = 2317,         // 1 below the anchor (clear of the X labels), 3 above it, else centred
    kAreaLines = 3334,             // NULL-terminated char* array
    kAreaAlign = 16897,            // bit 1 left edge at the anchor, bit 2 right edge, else centred
    kAreaPadding = 17669,
    kAreaTransparent = 21248,      // 1: no background box
};

enum class PropKind { Int, Double, Pointer };

// The kind of a property's value; unknown ids are 32-bit integers.
PropKind PropertyKind(int32_t id);

struct PropValue {
    PropKind kind = PropKind::Int;
    int32_t i = 0;
    double d = 0.0;
    void* p = nullptr;
};

// A small flat map of the properties set on one object. Unknown ids are kept like known ones.
class PropertyStore {
public:
    void SetInt(int32_t id, int32_t v);
    void SetDouble(int32_t id, double v);
    void SetPointer(int32_t id, void* v);
    void Erase(int32_t id);
    bool Has(int32_t id) const;
    const PropValue* Find(int32_t id) const;
    int32_t GetInt(int32_t id, int32_t fallback) const;
    double GetDouble(int32_t id, double fallback) const;
    void* GetPointer(int32_t id) const;
    bool Flag(int32_t id, bool fallback) const { return GetInt(id, fallback ? 1 : 0) != 0; }

private:
    PropValue& Slot(int32_t id, PropKind kind);
    std::vector<std::pair<int32_t, PropValue>> m_Values;  // sorted by id
};

}  // namespace cht
