// How the thread's shown windows from a floating frame's owner up must be stacked, and which of them go to
// the top in turn to get there. No windows: the caller lists them and raises them.
#pragma once

#include <cstddef>
#include <vector>

enum class VXStackKind { Owner, Frame, Other };

// The windows in the order they must lie, lowest first, as indices of the list given, and the first of
// them that goes to the top (with every one after it, in turn); `raiseFrom == order.size()` when all lie
// where they must.
struct VXStackPlan {
    std::vector<size_t> order;
    size_t raiseFrom = 0;
};

// `lying`: the owner's shown floating frames that lie below it, the owner, then every shown window of the
// thread above it, lowest first. They must lie as the owner, its floating frames in the order they have
// among themselves, then every other window in the order it has (a dialog lies above the window that
// opened it). The display may stack the window the focus moved into (`focus`, an index of `lying`, or
// -1) above the others, so every window that must lie above it is raised again too. The owner itself is
// never raised: that would take the windows it owns along in the system's own order.
VXStackPlan PlanFloatingFrameOrder(const std::vector<VXStackKind>& lying, int focus);
