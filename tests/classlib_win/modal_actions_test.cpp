// The test harness's queue of modal actions, on dialogs of the class library: each action's time limit
// counts from when it becomes the next to run, and a dropped queue leaves nothing to act on later windows.
#include "TestWindows.h"

#include "classlib_win_test_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CPlainDlg : public CDialog {
public:
    CPlainDlg() : CDialog(IDD_RANGE) {}
};

TEST(ModalActions, AnActionsTimeLimitCountsFromWhenTheActionBeforeItHasRun)
{
    // Each action may wait 3 s for its window (a dialog of this program shows within a tenth of that), but
    // the first one alone takes longer than that: the second must still get its own 3 s, as the last of a
    // long sequence queued up front does on a slow machine.
    const DWORD limitMs = 3000;
    harness::WhenModal(
        [&](HWND hDlg) {
            harness::PumpFor(limitMs + 500);
            harness::ClickButton(hDlg, IDCANCEL);
        },
        "Range", limitMs);
    bool secondRan = false;
    harness::WhenModal(
        [&](HWND hDlg) {
            secondRan = true;
            harness::ClickButton(hDlg, IDCANCEL);
        },
        "Range", limitMs);
    CPlainDlg first;
    EXPECT_EQ(IDCANCEL, first.DoModal());
    // The program works a little before its next dialog: the queue's timer looks for the window meanwhile.
    harness::PumpFor(100);
    ASSERT_FALSE(harness::ModalActionsDone()) << "the second action was dropped before its dialog opened";
    CPlainDlg second;
    EXPECT_EQ(IDCANCEL, second.DoModal());
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(harness::ModalActionsDone());
}

TEST(ModalActions, DroppedActionsAreNamedAndTheNextQueuedOneRunsOnTheNextDialog)
{
    int droppedRan = 0;
    harness::WhenModal([&](HWND) { ++droppedRan; }, "Range");
    harness::WhenModal([&](HWND) { ++droppedRan; });
    EXPECT_EQ((std::vector<std::string>{"Range", "any window"}), harness::DropModalActions());
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_TRUE(harness::DropModalActions().empty());

    bool ran = false;
    harness::WhenModal(
        [&](HWND hDlg) {
            ran = true;
            harness::ClickButton(hDlg, IDOK);
        },
        "Range");
    CPlainDlg dlg;
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(ran);
    EXPECT_EQ(0, droppedRan);
}

}  // namespace
