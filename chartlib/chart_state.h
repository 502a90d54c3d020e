// The objects behind the handles (charts, text areas, data) and the table that hands out their handles.
#pragma once

#include "chart_props.h"
#include "cht_api.h"

#include <stddef.h>
#include <stdint.h>

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace cht {

struct DataSet {
    std::vector<double> x;
    std::vector<double> y;
    int first = 0;
    int last = -1;
    int display = CHT_DISPLAY_SHOWN;
};

// One data handle: sets of (x, y) pairs with their drawn ranges. Guarded by its own lock.
struct DataObject {
    std::mutex lock;
    std::vector<DataSet> sets;
    uint64_t version = 0;  // changes with every element, range or display change
};

// The extent of a data handle's shown values, kept by a chart until the data changes.
struct CachedBounds {
    const void* handle = nullptr;
    uint64_t version = 0;
    bool any = false;
    double xLo = 0.0, xHi = 0.0, yLo = 0.0, yHi = 0.0;
};

struct TextArea {
    uint32_t id = 0;
    PropertyStore props;
};

// One chart: its properties, series styles and text areas, and the window it is bound to. Every member is
// read and written under `lock`; a worker thread may change properties while the window paints.
struct ChartObject {
    std::mutex lock;
    PropertyStore props;
    std::deque<ChtStyle> styles[2];         // live styles of the Y (0) and Y2 (1) series
    std::deque<ChtStyle> handedOut[2];      // records handed to callers by ChtGetNthDataStyle
    ChtStyle markerStyle;
    ChtStyle markerHandedOut;
    std::vector<TextArea> areas;
    uint32_t nextAreaId = 1;
    void* window = nullptr;                 // HWND, or null while unbound
    bool heldPaint = false;                 // a paint was skipped while drawing was held back
    CachedBounds bounds[2];                 // of the Y and Y2 data
    uint64_t bodyVersion = 1;               // changes with everything drawn except the marker values
};

// Default style of series n (distinct colours for the first series).
ChtStyle DefaultSeriesStyle(int n);
ChtStyle DefaultMarkerStyle();

// Lookups by handle; null for a stale, foreign or null handle.
std::shared_ptr<ChartObject> FindChart(CHT_CHART chart);
std::shared_ptr<DataObject> FindData(const void* data);
// The chart that owns a text area and the area's id.
std::shared_ptr<ChartObject> FindTextAreaChart(CHT_TEXTAREA area, uint32_t* id);
// The area of `id` in `chart` (caller holds the chart's lock); null when it was destroyed.
TextArea* FindArea(ChartObject& chart, uint32_t id);

// What the platform supplies: text measuring, the bound window's size and invalidation. The window side
// installs its own; the defaults measure a fixed-pitch font and know no window.
struct PlatformHooks {
    int (*textHeight)(void* font);
    int (*textWidth)(void* font, const char* text, size_t length);
    bool (*clientSize)(void* window, int* width, int* height);
    void (*invalidate)(void* window);
};
void SetPlatformHooks(const PlatformHooks& hooks);
const PlatformHooks& Platform();

// Upper bound on the elements of one data handle (x and y pairs), so that untrusted sizes cannot exhaust
// memory.
const long long kMaxDataPairs = 1LL << 26;
// Upper bound on the series index of a style record.
const int kMaxSeriesStyles = 4096;

}  // namespace cht
