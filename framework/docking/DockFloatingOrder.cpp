// The order of a floating frame's owner, its frames and the thread's other windows above it.
#include "docking/DockFloatingOrder.h"

#include <algorithm>

VXStackPlan PlanFloatingFrameOrder(const std::vector<VXStackKind>& lying, int focus)
{
    VXStackPlan plan;
    // The windows are grouped as owner, frames, then others, and each kind keeps its order from
    // lying.
    for (VXStackKind kind : {VXStackKind::Owner, VXStackKind::Frame, VXStackKind::Other}) {
        for (size_t i = 0; i < lying.size(); ++i) {
            if (lying[i] == kind)
                plan.order.push_back(i);
        }
    }
    size_t from = 0;
    // from becomes the length of the prefix already in place. Example: Frame, Owner, Other gives
    // order 1, 0, 2 and from 0.
    while (from < plan.order.size() && plan.order[from] == from)
        ++from;
    if (focus >= 0) {
        const auto at = std::find(plan.order.begin(), plan.order.end(), static_cast<size_t>(focus));
        if (at != plan.order.end())
            from = std::min(from, static_cast<size_t>(at - plan.order.begin()) + 1);
    }
    // Raising starts at 1 at the least, so the window at the bottom of the order is never raised.
    plan.raiseFrom = std::max<size_t>(from, 1);
    if (plan.raiseFrom > plan.order.size())
        plan.raiseFrom = plan.order.size();
    return plan;
}
