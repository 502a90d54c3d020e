// Property kinds and the per-object property store.
#include "chart_props.h"

#include <algorithm>

namespace cht {

// Ids 1798, 1801 to 1803 and 1807 to 1822 hold doubles, the listed ids hold pointers, and every
// other id holds an int.
PropKind PropertyKind(int32_t id)
{
    if (id == 1798 || (id >= 1801 && id <= 1803) || (id >= 1807 && id <= 1822))
        return PropKind::Double;
    switch (id) {
    case kPropYData:
    case kPropY2Data:
    case kPropMarkerStyle:
    case kPropFont:
    case kPropLegendFont:
    case kAreaFont:
    case kPropYLabels:
    case kPropY2Labels:
    case kAreaLines:
        return PropKind::Pointer;
    default:
        return PropKind::Int;
    }
}

// The binary search and an insert at the lower bound keep m_Values sorted by id. The whole value
// is reset, so nothing from a previous kind lingers: SetInt after SetDouble leaves d at 0.
PropValue& PropertyStore::Slot(int32_t id, PropKind kind)
{
    auto it = std::lower_bound(m_Values.begin(), m_Values.end(), id,
                               [](const std::pair<int32_t, PropValue>& e, int32_t key) { return e.first < key; });
    if (it == m_Values.end() || it->first != id)
        it = m_Values.insert(it, {id, PropValue()});
    it->second = PropValue();
    it->second.kind = kind;
    return it->second;
}

void PropertyStore::SetInt(int32_t id, int32_t v)
{
    Slot(id, PropKind::Int).i = v;
}

void PropertyStore::SetDouble(int32_t id, double v)
{
    Slot(id, PropKind::Double).d = v;
}

void PropertyStore::SetPointer(int32_t id, void* v)
{
    Slot(id, PropKind::Pointer).p = v;
}

// The linear search finds the entry, and erasing it keeps the remaining entries in sorted order.
void PropertyStore::Erase(int32_t id)
{
    auto it = std::find_if(m_Values.begin(), m_Values.end(), [id](const auto& e) { return e.first == id; });
    if (it != m_Values.end())
        m_Values.erase(it);
}

const PropValue* PropertyStore::Find(int32_t id) const
{
    auto it = std::lower_bound(m_Values.begin(), m_Values.end(), id,
                               [](const std::pair<int32_t, PropValue>& e, int32_t key) { return e.first < key; });
    return it != m_Values.end() && it->first == id ? &it->second : nullptr;
}

bool PropertyStore::Has(int32_t id) const
{
    return Find(id) != nullptr;
}

// A value stored under another kind yields the fallback: after SetDouble(id, 2.5), GetInt(id, 7)
// returns 7.
int32_t PropertyStore::GetInt(int32_t id, int32_t fallback) const
{
    const PropValue* v = Find(id);
    return v && v->kind == PropKind::Int ? v->i : fallback;
}

double PropertyStore::GetDouble(int32_t id, double fallback) const
{
    const PropValue* v = Find(id);
    return v && v->kind == PropKind::Double ? v->d : fallback;
}

void* PropertyStore::GetPointer(int32_t id) const
{
    const PropValue* v = Find(id);
    return v && v->kind == PropKind::Pointer ? v->p : nullptr;
}

}  // namespace cht
