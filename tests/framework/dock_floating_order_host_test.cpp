// The order of a floating frame's owner, its frames and the thread's other windows: where they must lie and
// which of them go to the top in turn to get there.
#include "docking/DockFloatingOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One letter a window, lowest first: O the owner, F a floating frame, D any other window (a dialog).
std::vector<VXStackKind> Kinds(const std::string& letters)
{
    std::vector<VXStackKind> kinds;
    for (char c : letters)
        kinds.push_back(c == 'O' ? VXStackKind::Owner : c == 'F' ? VXStackKind::Frame : VXStackKind::Other);
    return kinds;
}

struct OrderCase {
    const char* what;
    const char* lying;
    int focus;
    const char* raised;  // the windows raised, in turn, as indices of `lying`
};

class FloatingFrameOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(FloatingFrameOrder, RaisesInTurnTheWindowsFromTheFirstOutOfPlace)
{
    const OrderCase& c = GetParam();
    const VXStackPlan plan = PlanFloatingFrameOrder(Kinds(c.lying), c.focus);
    ASSERT_EQ(std::string(c.lying).size(), plan.order.size()) << c.what;
    std::string raised;
    for (size_t i = plan.raiseFrom; i < plan.order.size(); ++i)
        raised += std::to_string(plan.order[i]);
    EXPECT_EQ(c.raised, raised) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, FloatingFrameOrder, testing::Values(
    OrderCase{"frames above their owner", "OFF", -1, ""},
    OrderCase{"a dialog above the frames", "OFFD", -1, ""},
    OrderCase{"a dialog and the one it opened above the frames", "OFDD", -1, ""},
    OrderCase{"a frame over a dialog goes under it", "ODF", -1, "21"},
    OrderCase{"frames over a dialog keep their own order", "ODFF", -1, "231"},
    OrderCase{"a frame below its owner", "FO", -1, "0"},
    OrderCase{"a frame below its owner under a dialog", "FOD", -1, "02"},
    OrderCase{"a frame between a dialog and the one it opened", "OFDFD", -1, "324"},
    OrderCase{"the focus moved into the owner: its frames and dialogs go up again", "OFFD", 0, "123"},
    OrderCase{"the focus moved into the top dialog: nothing lies above it", "OFFDD", 4, ""},
    OrderCase{"the focus moved into a dialog under the one it opened", "OFDD", 2, "3"},
    OrderCase{"the focus moved into a frame: the dialog above it goes up again", "OFD", 1, "2"},
    OrderCase{"the owner alone", "O", 0, ""},
    OrderCase{"the focus elsewhere", "OF", -1, ""}));

}  // namespace
