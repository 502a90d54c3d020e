// The test harness's queue of modal actions, on dialogs of the class library: each action's time limit
// counts from when it becomes the next to run, a dropped queue leaves nothing to act on later windows, and
// an action runs while its dialog's loop is kept busy.
#include "TestWindows.h"
#include "harness/BusyQueue.h"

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
    // The program works a little before its next dialog: the queue looks for the window meanwhile.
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

// A dialog that shows and then keeps its loop's queue busy, as the progress dialog does while its worker
// posts the run's progress; should its busy messages run out, it ends itself with IDABORT.
class CBusyDlg : public CDialog {
public:
    explicit CBusyDlg(int messages) : CDialog(IDD_RANGE), m_Busy(messages, [this] { EndDialog(IDABORT); }) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        ShowWindow(SW_SHOW);
        m_Busy.Start();
        return TRUE;
    }
    BusyQueue m_Busy;
};

TEST(ModalActions, AnActionRunsWhileItsDialogKeepsTheQueueBusy)
{
    const int messages = 10000;
    CBusyDlg dlg(messages);
    int handledAtAction = -1;
    harness::WhenModal(
        [&](HWND hDlg) {
            handledAtAction = dlg.m_Busy.Handled();
            harness::ClickButton(hDlg, IDCANCEL);
        },
        "Range");
    EXPECT_EQ(IDCANCEL, dlg.DoModal()) << "the action waited for a quiet queue";
    EXPECT_GT(handledAtAction, 0) << "the dialog was not busy yet";
    EXPECT_LT(handledAtAction, messages);
    EXPECT_TRUE(harness::ModalActionsDone());
}

}  // namespace
