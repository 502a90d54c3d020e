// The Cht... functions: handle tables, property set/get with their kinds, text areas, data handles, style
// records and map/unmap.
#include "chart_scene.h"
#include "chart_state.h"
#include "cht_api.h"

#include <stdarg.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace cht {

namespace {

// Handles are (generation << 32) | (tag << 24) | (slot + 1): a freed slot's old handles stay refused.
template <class T>
class HandleTable {
public:
    // The tag is stored in bits 24..31 of every handle, so a handle from a table with another tag
    // is refused.
    explicit HandleTable(uint32_t tag) : m_Tag(tag) {}

    // Reuses the most recently freed slot if there is one, otherwise appends a slot. Returns 0
    // when the table is full.
    uintptr_t Add(std::shared_ptr<T> object)
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        uint32_t index;
        if (!m_Free.empty()) {
            index = m_Free.back();
            m_Free.pop_back();
        } else {
            if (m_Slots.size() >= kMaxSlots)
                return 0;
            index = static_cast<uint32_t>(m_Slots.size());
            m_Slots.push_back(Slot());
        }
        Slot& slot = m_Slots[index];
        slot.object = std::move(object);
        // The generation goes in the high 32 bits and slot + 1 in the low 24 bits, so a handle is
        // never 0. Slot 0 with generation 1 gives (1 << 32) | (tag << 24) | 1.
        return (static_cast<uintptr_t>(slot.generation) << 32) | (static_cast<uintptr_t>(m_Tag) << 24) | (index + 1);
    }

    // Returns a shared owner, so the object outlives a concurrent Remove for as long as the caller
    // holds it.
    std::shared_ptr<T> Get(uintptr_t handle)
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        Slot* slot = Resolve(handle);
        return slot ? slot->object : nullptr;
    }

    // Detaches the object and bumps the slot's generation, so every handle already issued for that
    // slot stops resolving.
    std::shared_ptr<T> Remove(uintptr_t handle)
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        Slot* slot = Resolve(handle);
        if (!slot)
            return nullptr;
        std::shared_ptr<T> object = std::move(slot->object);
        slot->object.reset();
        // Wrapping goes from 0xFFFFFFFF to 1 rather than 0, which keeps generation 0 out of use.
        slot->generation = slot->generation == 0xFFFFFFFFu ? 1 : slot->generation + 1;
        m_Free.push_back(static_cast<uint32_t>(slot - m_Slots.data()));
        return object;
    }

private:
    // Keeps index + 1 within 0xFFFFFE, so it always fits the 24-bit index field.
    static const size_t kMaxSlots = 0xFFFFFE;

    struct Slot {
        uint32_t generation = 1;
        std::shared_ptr<T> object;
    };

    Slot* Resolve(uintptr_t handle)
    {
        uint64_t h = handle;
        uint32_t index = static_cast<uint32_t>(h & 0xFFFFFF);
        uint32_t tag = static_cast<uint32_t>((h >> 24) & 0xFF);
        uint32_t generation = static_cast<uint32_t>(h >> 32);
        // A zero index, a foreign tag, or an index past the table is refused before the slot is
        // touched.
        if (index == 0 || tag != m_Tag || index > m_Slots.size())
            return nullptr;
        Slot& slot = m_Slots[index - 1];
        // A slot that is empty, or whose generation differs from the handle's, counts as not
        // found.
        return slot.object && slot.generation == generation ? &slot : nullptr;
    }

    uint32_t m_Tag;
    std::mutex m_Lock;
    std::vector<Slot> m_Slots;
    std::vector<uint32_t> m_Free;
};

// Holds the chart weakly, so a text-area handle does not keep its chart alive after ChtDestroy.
struct AreaRef {
    std::weak_ptr<ChartObject> chart;
    uint32_t id = 0;
};

// Function-local statics: they exist before the first call from any static initialiser.
HandleTable<ChartObject>& Charts()
{
    // Each table has its own tag (0xC1, 0xD2, 0xA3), so a chart handle passed where data or a text
    // area is expected fails to resolve.
    static HandleTable<ChartObject> table(0xC1);
    return table;
}

HandleTable<DataObject>& Datas()
{
    static HandleTable<DataObject> table(0xD2);
    return table;
}

HandleTable<AreaRef>& Areas()
{
    static HandleTable<AreaRef> table(0xA3);
    return table;
}

// Text metrics used until SetPlatformHooks supplies real ones: 13 pixels high.
int DefaultTextHeight(void*)
{
    return 13;
}

int DefaultTextWidth(void*, const char*, size_t length)
{
    // 6 pixels per character. Length is capped at 100000, so the width stays at most 600000 and
    // fits an int.
    return static_cast<int>(std::min<size_t>(length, 100000)) * 6;
}

bool NoClientSize(void*, int*, int*)
{
    // With no platform, the client size is always reported as unknown.
    return false;
}

void NoInvalidate(void*) {}

PlatformHooks& Hooks()
{
    // Built on first use and replaced wholesale by SetPlatformHooks.
    static PlatformHooks hooks = {DefaultTextHeight, DefaultTextWidth, NoClientSize, NoInvalidate};
    return hooks;
}

// Properties whose value pins a setting that the paired flag (1 = automatic) releases again.
struct AutoPair {
    int32_t value;
    int32_t flag;
};
// Setting any listed value also sets its flag to 0. Reading the value returns the stored number
// only while that flag is 0.
const AutoPair kAutoPairs[] = {
    {kPropXMax, kPropXMaxAuto},         {kPropXMin, kPropXMinAuto},       {kPropYMax, kPropYMaxAuto},
    {kPropYMin, kPropYMinAuto},         {kPropY2Max, kPropY2MaxAuto},     {kPropY2Min, kPropY2MinAuto},
    {kPropRightMargin, kPropRightMarginAuto}, {kPropTopMargin, kPropTopMarginAuto},
};

// Caps every variadic pair loop, so a list missing its closing 0 stops after 256 pairs.
const int kMaxPairsPerCall = 256;

// Grows the list with default styles up to n, so unset indices read as the default palette.
// Growing a deque by push_back keeps existing elements in place, so earlier returned pointers stay
// valid.
ChtStyle* StyleSlot(std::deque<ChtStyle>& styles, int n)
{
    if (n < 0 || n >= kMaxSeriesStyles)
        return nullptr;
    while (static_cast<int>(styles.size()) <= n)
        styles.push_back(DefaultSeriesStyle(static_cast<int>(styles.size())));
    return &styles[n];
}

void SetChartProperty(ChartObject& c, int32_t id, PropKind kind, int32_t i, double d, void* p)
{
    // Marker positions are left out of bodyVersion, so moving a marker does not mark the chart
    // body as changed.
    if (id != kPropXMarker && id != kPropYMarker)
        ++c.bodyVersion;
    if (id == kPropMarkerStyle) {
        // The marker style is copied from the pointer at set time; a null pointer leaves it
        // unchanged.
        if (p)
            c.markerStyle = *static_cast<const ChtStyle*>(p);
        return;
    }
    switch (kind) {
    case PropKind::Int: c.props.SetInt(id, i); break;
    case PropKind::Double: c.props.SetDouble(id, d); break;
    case PropKind::Pointer: c.props.SetPointer(id, p); break;
    }
    // For example, setting kPropXMax also stores kPropXMaxAuto = 0, which pins the axis maximum.
    for (const AutoPair& pair : kAutoPairs)
        if (pair.value == id)
            c.props.SetInt(pair.flag, 0);
}

// Properties the layout can produce when the chart has no pinned value for them.
bool IsComputed(int32_t id)
{
    switch (id) {
    case kPropXMax: case kPropXMin: case kPropYMax: case kPropYMin: case kPropY2Max: case kPropY2Min:
    case kPropXAutoStep: case kPropYAutoStep: case kPropY2AutoStep:
    case kPropLegendWidth: case kPropLegendHeight: case kPropLegendLeft: case kPropLegendTop:
    case kPropLeftMargin: case kPropRightMargin: case kPropTopMargin: case kPropBottomMargin:
    case kPropPlotLeft: case kPropPlotTop: case kPropPlotWidth: case kPropPlotHeight:
        return true;
    default:
        return false;
    }
}

// The value a chart reports for a computed property (one it may also have been given).
bool ComputedValue(const Layout& l, int32_t id, int32_t* i, double* d)
{
    switch (id) {
    case kPropXMax: *d = l.x.max; return true;
    case kPropXMin: *d = l.x.min; return true;
    case kPropYMax: *d = l.y.max; return true;
    case kPropYMin: *d = l.y.min; return true;
    case kPropY2Max: *d = l.y2.max; return true;
    case kPropY2Min: *d = l.y2.min; return true;
    case kPropXAutoStep: *d = l.x.autoStep; return true;
    case kPropYAutoStep: *d = l.y.autoStep; return true;
    case kPropY2AutoStep: *d = l.y2.autoStep; return true;
    case kPropLegendWidth: *i = l.legend.Width(); return true;
    case kPropLegendHeight: *i = l.legend.Height(); return true;
    case kPropLegendLeft: *i = l.legend.left; return true;
    case kPropLegendTop: *i = l.legend.top; return true;
    case kPropLeftMargin: *i = l.marginLeft; return true;
    case kPropRightMargin: *i = l.marginRight; return true;
    case kPropTopMargin: *i = l.marginTop; return true;
    case kPropBottomMargin: *i = l.marginBottom; return true;
    case kPropPlotLeft: *i = l.plot.left; return true;
    case kPropPlotTop: *i = l.plot.top; return true;
    case kPropPlotWidth: *i = l.plot.Width(); return true;
    case kPropPlotHeight: *i = l.plot.Height(); return true;
    default: return false;
    }
}

// The value of an Int property that was never stored: the chart's own colour for colour ids, 1 for
// the listed switches and auto flags, 0 otherwise.
int32_t DefaultInt(const ChartObject& c, int32_t id)
{
    switch (id) {
    case kPropBackColor: case kPropPlotBackColor: case kPropTextColor: case kPropLegendBackColor:
    case kPropAxisColor: case kPropDataAreaColor: case kPropGridColor:
        return static_cast<int32_t>(ChartColor(c, id));
    case kPropFullRedraw: case kPropShowFrame: case kPropRedraw: case kPropShowXAxis: case kPropShowYAxis:
    case kPropRightMarginAuto: case kPropTopMarginAuto: case kPropXMaxAuto: case kPropXMinAuto:
    case kPropYMaxAuto: case kPropYMinAuto: case kPropY2MaxAuto: case kPropY2MinAuto: case kPropLegendSamples:
        return 1;
    default:
        return 0;
    }
}

// Callers use this after releasing the chart lock, so the hook never runs under it.
void Invalidate(void* window)
{
    if (window)
        Hooks().invalidate(window);
}

// Reads pairs until the closing 0 and applies them to the chart; returns the window to invalidate.
void* ApplyChartPairs(ChartObject& c, va_list ap)
{
    // The kind of each id decides whether an int, a double or a pointer is read next, so the
    // caller must pass values of exactly that type.
    for (int n = 0; n < kMaxPairsPerCall; ++n) {
        int32_t id = va_arg(ap, int32_t);
        if (id == 0)
            break;
        PropKind kind = PropertyKind(id);
        int32_t i = 0;
        double d = 0.0;
        void* p = nullptr;
        switch (kind) {
        case PropKind::Int: i = va_arg(ap, int32_t); break;
        case PropKind::Double: d = va_arg(ap, double); break;
        case PropKind::Pointer: p = va_arg(ap, void*); break;
        }
        SetChartProperty(c, id, kind, i, d, p);
    }
    // With redraw off, nothing is invalidated and any held paint stays held; turning it on clears
    // the hold and returns the window.
    if (!c.props.Flag(kPropRedraw, true))
        return nullptr;
    c.heldPaint = false;
    return c.window;
}

void ReadChartPairs(ChartObject& c, va_list ap)
{
    bool haveLayout = false;
    Layout layout;
    for (int n = 0; n < kMaxPairsPerCall; ++n) {
        int32_t id = va_arg(ap, int32_t);
        if (id == 0)
            break;
        PropKind kind = PropertyKind(id);
        // Every id is followed by an output pointer; a null one skips that id but keeps the list
        // in step.
        void* out = va_arg(ap, void*);
        if (!out)
            continue;
        if (id == kPropMarkerStyle) {
            // The caller gets the address of a chart-owned copy, so edits through it never reach
            // the live marker style.
            c.markerHandedOut = c.markerStyle;
            *static_cast<void**>(out) = &c.markerHandedOut;
            continue;
        }
        int32_t i = DefaultInt(c, id);
        double d = 0.0;
        void* p = nullptr;
        const PropValue* stored = c.props.Find(id);
        // A stored value counts only when no auto flag covers it, or when its flag is 0. Otherwise
        // a computed value or the default is reported.
        bool pinned = stored != nullptr;
        for (const AutoPair& pair : kAutoPairs)
            if (pair.value == id && c.props.GetInt(pair.flag, 1) != 0)
                pinned = false;
        if (pinned) {
            i = stored->i;
            d = stored->d;
            p = stored->p;
            // Converts between stored and requested numeric kinds. A double is clamped to ±2e9 and
            // truncated, so 3.7 reads as 3; NaN or infinity reads as 0.
            if (stored->kind != kind) {
                // Stored through a different kind than the one asked for: convert the number.
                if (stored->kind == PropKind::Double)
                    i = static_cast<int32_t>(std::isfinite(stored->d) ? std::max(-2e9, std::min(2e9, stored->d)) : 0);
                else if (stored->kind == PropKind::Int)
                    d = stored->i;
            }
        } else if (IsComputed(id)) {
            // The layout is computed at most once per call, and only if a computed property is
            // asked for.
            if (!haveLayout) {
                layout = ComputeLayout(c);
                haveLayout = true;
            }
            ComputedValue(layout, id, &i, &d);
        }
        switch (kind) {
        case PropKind::Int: *static_cast<int32_t*>(out) = i; break;
        case PropKind::Double: *static_cast<double*>(out) = d; break;
        case PropKind::Pointer: *static_cast<void**>(out) = p; break;
        }
    }
}

}  // namespace

ChtStyle DefaultSeriesStyle(int n)
{
    static const uint32_t palette[] = {0x00C00000, 0x000000C0, 0x00008000, 0x00C000C0,
                                       0x00008080, 0x00808000, 0x00404040, 0x000080FF};
    // The unsigned cast keeps negative n in range, and styles cycle through the 8 colours: n = 9
    // gets the second one.
    uint32_t colour = palette[static_cast<unsigned>(n) % (sizeof palette / sizeof palette[0])];
    ChtStyle s = {};
    s.m_Pattern = CHT_PATTERN_SOLID;
    s.m_Color = colour;
    s.m_Width = 1;
    s.m_MarkerStyle = CHT_MARKER_NONE;
    s.m_MarkerColor = colour;
    s.m_MarkerSize = 5;
    return s;
}

ChtStyle DefaultMarkerStyle()
{
    ChtStyle s = {};
    s.m_Pattern = CHT_PATTERN_SOLID;
    s.m_Color = 0x00000000;
    s.m_Width = 1;
    s.m_MarkerStyle = CHT_MARKER_NONE;
    return s;
}

std::shared_ptr<ChartObject> FindChart(CHT_CHART chart)
{
    return Charts().Get(reinterpret_cast<uintptr_t>(chart));
}

std::shared_ptr<DataObject> FindData(const void* data)
{
    return Datas().Get(reinterpret_cast<uintptr_t>(data));
}

// Returns null when the area handle is stale or its chart has already been destroyed; id is
// written only when the handle resolves.
std::shared_ptr<ChartObject> FindTextAreaChart(CHT_TEXTAREA area, uint32_t* id)
{
    std::shared_ptr<AreaRef> ref = Areas().Get(reinterpret_cast<uintptr_t>(area));
    if (!ref)
        return nullptr;
    *id = ref->id;
    return ref->chart.lock();
}

// Linear search by id, because ids stay unique while positions shift as areas are erased.
TextArea* FindArea(ChartObject& chart, uint32_t id)
{
    for (TextArea& a : chart.areas)
        if (a.id == id)
            return &a;
    return nullptr;
}

void SetPlatformHooks(const PlatformHooks& hooks)
{
    Hooks() = hooks;
}

const PlatformHooks& Platform()
{
    return Hooks();
}

}  // namespace cht

using namespace cht;

namespace {

// The data lock is held while f runs. With changes set, version is bumped before f runs, even if f
// then rejects the point.
template <class F>
int WithData(CHT_DATA data, int set, F f, bool changes = false)
{
    std::shared_ptr<DataObject> d = FindData(data);
    if (!d)
        return 0;
    std::lock_guard<std::mutex> guard(d->lock);
    if (set < 0 || set >= static_cast<int>(d->sets.size()))
        return 0;
    if (changes)
        ++d->version;
    return f(d->sets[set]);
}

int SetElement(CHT_DATA data, int set, int point, double value, bool isX)
{
    return WithData(data, set, [&](DataSet& s) {
        // x and y are created with the same length, so the bound on x also holds for y.
        if (point < 0 || point >= static_cast<int>(s.x.size()))
            return 0;
        (isX ? s.x : s.y)[point] = value;
        return 1;
    }, true);
}

int GetElement(CHT_DATA data, int set, int point, double* out, bool isX)
{
    if (!out)
        return 0;
    return WithData(data, set, [&](DataSet& s) {
        if (point < 0 || point >= static_cast<int>(s.x.size()))
            return 0;
        *out = (isX ? s.x : s.y)[point];
        return 1;
    });
}

int ClampIndex(int index, int points)
{
    // With no points, min gives -1 and max lifts it to 0.
    return std::max(0, std::min(index, points - 1));
}

int SetStyle(CHT_CHART chart, int which, int n, const ChtStyle* style)
{
    std::shared_ptr<ChartObject> c = FindChart(chart);
    if (!c || !style)
        return 0;
    void* window;
    {
        std::lock_guard<std::mutex> guard(c->lock);
        ChtStyle* slot = StyleSlot(c->styles[which], n);
        if (!slot)
            return 0;
        *slot = *style;
        ++c->bodyVersion;
        window = c->props.Flag(kPropRedraw, true) ? c->window : nullptr;
    }
    Invalidate(window);
    return 1;
}

ChtStyle* GetStyle(CHT_CHART chart, int which, int n)
{
    std::shared_ptr<ChartObject> c = FindChart(chart);
    if (!c)
        return nullptr;
    std::lock_guard<std::mutex> guard(c->lock);
    // GetStyle returns a copy of the live style in a separate handed-out list, refreshed on each
    // call. Changes reach the chart only through SetStyle.
    ChtStyle* live = StyleSlot(c->styles[which], n);
    ChtStyle* out = StyleSlot(c->handedOut[which], n);
    if (!live || !out)
        return nullptr;
    *out = *live;
    return out;
}

}  // namespace

extern "C" {

CHT_CHART ChtCreate(void)
{
    try {
        auto c = std::make_shared<ChartObject>();
        c->markerStyle = DefaultMarkerStyle();
        // Add returns 0 when the table is full, which becomes a null handle, the same result as
        // running out of memory.
        return reinterpret_cast<CHT_CHART>(Charts().Add(std::move(c)));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int ChtDestroy(CHT_CHART chart)
{
    // The handle is removed first, so new lookups fail, while callers already holding the object
    // keep it until they finish.
    std::shared_ptr<ChartObject> c = Charts().Remove(reinterpret_cast<uintptr_t>(chart));
    if (!c)
        return 0;
    void* window;
    {
        std::lock_guard<std::mutex> guard(c->lock);
        window = c->window;
        c->window = nullptr;
        c->areas.clear();
    }
    Invalidate(window);
    return 1;
}

int ChtSetValues(CHT_CHART chart, ...)
{
    std::shared_ptr<ChartObject> c = FindChart(chart);
    if (!c)
        return 0;
    void* window;
    va_list ap;
    va_start(ap, chart);
    {
        std::lock_guard<std::mutex> guard(c->lock);
        // Pairs are applied under the chart lock. The window is invalidated only after the lock is
        // released and va_end has run.
        window = ApplyChartPairs(*c, ap);
    }
    va_end(ap);
    Invalidate(window);
    return 1;
}

int ChtGetValues(CHT_CHART chart, ...)
{
    std::shared_ptr<ChartObject> c = FindChart(chart);
    if (!c)
        return 0;
    va_list ap;
    va_start(ap, chart);
    {
        std::lock_guard<std::mutex> guard(c->lock);
        ReadChartPairs(*c, ap);
    }
    va_end(ap);
    return 1;
}

CHT_TEXTAREA ChtTextAreaCreate(CHT_CHART chart)
{
    std::shared_ptr<ChartObject> c = FindChart(chart);
    if (!c)
        return nullptr;
    try {
        auto ref = std::make_shared<AreaRef>();
        ref->chart = c;
        {
            std::lock_guard<std::mutex> guard(c->lock);
            // Area ids come from a per-chart counter, so an erased area's id is not reused while
            // the counter lasts.
            ref->id = c->nextAreaId++;
            TextArea area;
            area.id = ref->id;
            c->areas.push_back(area);
            ++c->bodyVersion;
        }
        return reinterpret_cast<CHT_TEXTAREA>(Areas().Add(std::move(ref)));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int ChtTextAreaSetValues(CHT_TEXTAREA area, ...)
{
    uint32_t id = 0;
    std::shared_ptr<ChartObject> c = FindTextAreaChart(area, &id);
    if (!c)
        return 0;
    void* window = nullptr;
    int ok = 0;
    va_list ap;
    va_start(ap, area);
    {
        std::lock_guard<std::mutex> guard(c->lock);
        if (TextArea* a = FindArea(*c, id)) {
            ok = 1;
            ++c->bodyVersion;
            for (int n = 0; n < kMaxPairsPerCall; ++n) {
                int32_t pid = va_arg(ap, int32_t);
                if (pid == 0)
                    break;
                // Unlike chart pairs, area properties have no auto flags and no bodyVersion
                // exclusions. Each value is stored under the kind its id declares.
                switch (PropertyKind(pid)) {
                case PropKind::Int: a->props.SetInt(pid, va_arg(ap, int32_t)); break;
                case PropKind::Double: a->props.SetDouble(pid, va_arg(ap, double)); break;
                case PropKind::Pointer: a->props.SetPointer(pid, va_arg(ap, void*)); break;
                }
            }
            if (c->props.Flag(kPropRedraw, true))
                window = c->window;
        }
    }
    va_end(ap);
    Invalidate(window);
    // Returns 0 when the area was already erased from its chart, even if its handle still
    // resolves.
    return ok;
}

int ChtTextAreaGetValues(CHT_TEXTAREA area, ...)
{
    uint32_t id = 0;
    std::shared_ptr<ChartObject> c = FindTextAreaChart(area, &id);
    if (!c)
        return 0;
    int ok = 0;
    va_list ap;
    va_start(ap, area);
    {
        std::lock_guard<std::mutex> guard(c->lock);
        if (TextArea* a = FindArea(*c, id)) {
            ok = 1;
            for (int n = 0; n < kMaxPairsPerCall; ++n) {
                int32_t pid = va_arg(ap, int32_t);
                if (pid == 0)
                    break;
                void* out = va_arg(ap, void*);
                if (!out)
                    continue;
                switch (PropertyKind(pid)) {
                case PropKind::Int: *static_cast<int32_t*>(out) = a->props.GetInt(pid, 0); break;
                case PropKind::Double: *static_cast<double*>(out) = a->props.GetDouble(pid, 0.0); break;
                case PropKind::Pointer: *static_cast<void**>(out) = a->props.GetPointer(pid); break;
                }
            }
        }
    }
    va_end(ap);
    return ok;
}

int ChtTextAreaDestroy(CHT_TEXTAREA area)
{
    std::shared_ptr<AreaRef> ref = Areas().Remove(reinterpret_cast<uintptr_t>(area));
    if (!ref)
        return 0;
    std::shared_ptr<ChartObject> c = ref->chart.lock();
    // If the chart is already gone, its areas went with it, so destroying the handle alone counts
    // as success.
    if (!c)
        return 1;
    void* window;
    {
        std::lock_guard<std::mutex> guard(c->lock);
        c->areas.erase(std::remove_if(c->areas.begin(), c->areas.end(),
                                      [&](const TextArea& a) { return a.id == ref->id; }),
                       c->areas.end());
        ++c->bodyVersion;
        window = c->props.Flag(kPropRedraw, true) ? c->window : nullptr;
    }
    Invalidate(window);
    return 1;
}

CHT_DATA ChtDataCreate(int dims, int sets, int points)
{
    // dims must be 2. sets * points is computed in long long, so large inputs are compared without
    // int overflow.
    if (dims != 2 || sets < 1 || points < 0 || static_cast<long long>(sets) * points > kMaxDataPairs)
        return nullptr;
    try {
        auto d = std::make_shared<DataObject>();
        d->sets.resize(sets);
        for (DataSet& s : d->sets) {
            s.x.assign(points, 0.0);
            s.y.assign(points, 0.0);
            s.first = 0;
            // With 0 points, last starts at -1, which marks an empty range.
            s.last = points - 1;
        }
        return reinterpret_cast<CHT_DATA>(Datas().Add(std::move(d)));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int ChtDataDestroy(CHT_DATA data)
{
    return Datas().Remove(reinterpret_cast<uintptr_t>(data)) ? 1 : 0;
}

int ChtDataGetNSets(CHT_DATA data)
{
    std::shared_ptr<DataObject> d = FindData(data);
    if (!d)
        return 0;
    std::lock_guard<std::mutex> guard(d->lock);
    return static_cast<int>(d->sets.size());
}

int ChtDataGetNPoints(CHT_DATA data, int set)
{
    return WithData(data, set, [](DataSet& s) { return static_cast<int>(s.x.size()); });
}

int ChtDataSetXElement(CHT_DATA data, int set, int point, double value)
{
    return SetElement(data, set, point, value, true);
}

int ChtDataSetYElement(CHT_DATA data, int set, int point, double value)
{
    return SetElement(data, set, point, value, false);
}

int ChtDataGetXElementIndirect(CHT_DATA data, int set, int point, double* out)
{
    return GetElement(data, set, point, out, true);
}

int ChtDataGetYElementIndirect(CHT_DATA data, int set, int point, double* out)
{
    return GetElement(data, set, point, out, false);
}

int ChtDataSetFirstPoint(CHT_DATA data, int set, int index)
{
    return WithData(data, set, [&](DataSet& s) {
        s.first = ClampIndex(index, static_cast<int>(s.x.size()));
        return 1;
    }, true);
}

int ChtDataSetLastPoint(CHT_DATA data, int set, int index)
{
    return WithData(data, set, [&](DataSet& s) {
        int n = static_cast<int>(s.x.size());
        // An empty set keeps last at -1, since ClampIndex would otherwise give 0.
        s.last = n == 0 ? -1 : ClampIndex(index, n);
        return 1;
    }, true);
}

int ChtDataGetFirstPoint(CHT_DATA data, int set)
{
    return WithData(data, set, [](DataSet& s) { return s.first; });
}

int ChtDataGetLastPoint(CHT_DATA data, int set)
{
    // -1 is the result for a bad handle or set, which keeps failure apart from the valid index 0.
    int last = -1;
    WithData(data, set, [&](DataSet& s) {
        last = s.last;
        return 1;
    });
    return last;
}

int ChtDataSetDisplay(CHT_DATA data, int set, int mode)
{
    return WithData(data, set, [&](DataSet& s) {
        s.display = mode;
        return 1;
    }, true);
}

int ChtDataGetDisplay(CHT_DATA data, int set)
{
    return WithData(data, set, [](DataSet& s) { return s.display; });
}

ChtStyle* ChtGetNthDataStyle(CHT_CHART chart, int n)
{
    return GetStyle(chart, 0, n);
}

ChtStyle* ChtGetNthDataStyle2(CHT_CHART chart, int n)
{
    return GetStyle(chart, 1, n);
}

int ChtSetNthDataStyle(CHT_CHART chart, int n, const ChtStyle* style)
{
    return SetStyle(chart, 0, n, style);
}

int ChtSetNthDataStyle2(CHT_CHART chart, int n, const ChtStyle* style)
{
    return SetStyle(chart, 1, n, style);
}

int ChtMap(CHT_CHART chart, int axis, int x, int y, ChtMapResult* result)
{
    if (!result)
        return 0;
    // The result is filled even for an unknown chart: pixel as given, values CHT_NO_VALUE, and the
    // axis forced to 1 for anything but 2.
    ChtMapResult r = {};
    r.m_PixelX = x;
    r.m_PixelY = y;
    r.m_Axis = axis == 2 ? 2 : 1;
    r.m_X = CHT_NO_VALUE;
    r.m_Y = CHT_NO_VALUE;
    std::shared_ptr<ChartObject> c = FindChart(chart);
    if (c) {
        std::lock_guard<std::mutex> guard(c->lock);
        Layout layout = ComputeLayout(*c);
        // The layout is recomputed from current properties, so the mapping follows any change
        // since the last drawing.
        r.m_Inside = MapPixel(layout, r.m_Axis, x, y, &r.m_X, &r.m_Y) ? 1 : 0;
    }
    *result = r;
    return c ? 1 : 0;
}

int ChtUnmap(CHT_CHART chart, int axis, double x, double y, ChtUnmapResult* result)
{
    if (!result)
        return 0;
    ChtUnmapResult r = {};
    // The pixel stays -1 with m_Inside 0 when UnmapValue fails; the input values are echoed back
    // in any case.
    r.m_PixelX = -1;
    r.m_PixelY = -1;
    r.m_Axis = axis == 2 ? 2 : 1;
    r.m_X = x;
    r.m_Y = y;
    std::shared_ptr<ChartObject> c = FindChart(chart);
    if (c) {
        std::lock_guard<std::mutex> guard(c->lock);
        Layout layout = ComputeLayout(*c);
        Point p;
        if (UnmapValue(layout, r.m_Axis, x, y, &p)) {
            r.m_PixelX = p.x;
            r.m_PixelY = p.y;
            r.m_Inside = 1;
        }
    }
    *result = r;
    return c ? 1 : 0;
}

}  // extern "C"
