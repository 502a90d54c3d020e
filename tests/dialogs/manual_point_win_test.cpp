// The manual point dialog opened modally and driven as a user would: the point's coordinates shown,
// typed values written back on OK only, the limits of the square, and a point placed outside it.
#include "DialogDriving.h"
#include "ManualPointDlg_win.h"
#include "Track.h"
#include "TrackDialogIds.h"

#include <gtest/gtest.h>

#include <cstdlib>

using dialogs_test::Click;
using dialogs_test::HasFocus;
using dialogs_test::ItemText;
using dialogs_test::LeaveField;
using dialogs_test::TypeInto;

namespace {

// Builds a point at the given x and y with a fixed z and width, so each test can check that those
// two stay as they were set.
CControlPoint PointAt(float x, float y)
{
    CControlPoint point;
    point.x = x;
    point.y = y;
    point.z = 12.0f;
    point.width = 45.0f;
    return point;
}

}  // namespace

TEST(ManualPoint, ShowsThePointAndWritesTheTypedCoordinatesOnOk)
{
    CControlPoint point = PointAt(123.46f, -250.0f);
    // The caption starts non-empty so that an empty result shows the callback really read the
    // title. The shown strings start empty and must be filled by the callback.
    std::string shownX, shownY, caption = "not read";
    // The actions are queued before DoModal because DoModal blocks until the dialog closes. They
    // run once the dialog is up and capture the locals by reference to report back.
    harness::WhenModal([&](HWND dlg) {
        shownX = ItemText(dlg, IDC_POINT_X);
        shownY = ItemText(dlg, IDC_POINT_Y);
        // Seeding the buffer with "x" means an empty caption proves that GetWindowTextA overwrote
        // it.
        char text[64] = "x";
        ::GetWindowTextA(dlg, text, sizeof text);
        caption = text;
        TypeInto(dlg, IDC_POINT_X, "-10000");
        // The surrounding spaces are deliberate: the expectations require " 512.5 " to be read as
        // 512.5.
        TypeInto(dlg, IDC_POINT_Y, " 512.5 ");
        Click(dlg, IDOK);
    });
    // Only the address of x is passed, yet the expectations show the dialog writes y through it as
    // well, while z and width stay as built.
    CManualPointDlg dialog(&point.x);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(harness::ModalActionsDone());
    // 123.46 rounded to one decimal gives "123.5", and -250 keeps its trailing zero as "-250.0".
    EXPECT_EQ(shownX, "123.5") << "feet with one decimal";
    EXPECT_EQ(shownY, "-250.0");
    EXPECT_EQ(caption, "");
    EXPECT_FLOAT_EQ(point.x, -10000.0f);
    EXPECT_FLOAT_EQ(point.y, 512.5f);
    EXPECT_FLOAT_EQ(point.z, 12.0f) << "only x and y change";
    EXPECT_FLOAT_EQ(point.width, 45.0f);
}

TEST(ManualPoint, CancelLeavesThePointAsItWas)
{
    CControlPoint point = PointAt(10.0f, 20.0f);
    harness::WhenModal([](HWND dlg) {
        TypeInto(dlg, IDC_POINT_X, "30");
        // Leaving X moves past the typed 30 before Cancel, so the unchanged x below shows the
        // entry is dropped rather than merely unread.
        LeaveField(dlg, IDC_POINT_Y);
        Click(dlg, IDCANCEL);
    });
    CManualPointDlg dialog(&point.x);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FLOAT_EQ(point.x, 10.0f);
    EXPECT_FLOAT_EQ(point.y, 20.0f);
}

TEST(ManualPoint, ACoordinateBeyondTheSquareBeepsKeepsTheFocusAndKeepsTheDialogOpen)
{
    struct Entry {
        const char* typed;
        bool accepted;
    };
    // Both ends of ±10000 are accepted, half a unit beyond either end is refused, and so is text
    // that is not a number.
    const Entry entries[] = {
        {"-10000", true}, {"10000", true}, {"-10000.5", false}, {"10000.5", false}, {"abc", false},
    };
    for (const Entry& entry : entries) {
        CControlPoint point = PointAt(5.0f, 6.0f);
        bool focusBack = false, openAfterOk = false;
        harness::WhenModal([&](HWND dlg) {
            TypeInto(dlg, IDC_POINT_X, entry.typed);
            Click(dlg, IDOK);
            // Only a refused entry may leave the dialog open, so for accepted entries this flag
            // stays false. IsWindow is checked first because an accepted OK may already have
            // destroyed the window.
            openAfterOk = ::IsWindow(dlg) && ::IsWindowVisible(dlg) && !entry.accepted;
            focusBack = HasFocus(dlg, IDC_POINT_X);
            if (!entry.accepted) {
                // A second, valid entry closes the dialog, so DoModal returns and the next case
                // can run.
                TypeInto(dlg, IDC_POINT_X, "7");
                Click(dlg, IDOK);
            }
        });
        CManualPointDlg dialog(&point.x);
        EXPECT_EQ(dialog.DoModal(), IDOK) << entry.typed;
        EXPECT_TRUE(harness::ModalActionsDone()) << entry.typed;
        if (entry.accepted) {
            // For an accepted entry the stored x equals the typed text parsed; for example,
            // "10000" gives 10000.
            EXPECT_FLOAT_EQ(point.x, static_cast<float>(std::atof(entry.typed))) << entry.typed;
        } else {
            EXPECT_TRUE(openAfterOk) << entry.typed;
            EXPECT_TRUE(focusBack) << entry.typed << ": the focus returns to the field";
            EXPECT_FLOAT_EQ(point.x, 7.0f) << entry.typed;
        }
        EXPECT_FLOAT_EQ(point.y, 6.0f) << entry.typed;
    }
}

TEST(ManualPoint, OkFromAFieldReadsItAndStaysOpen)
{
    CControlPoint point = PointAt(1.0f, 2.0f);
    bool stillOpen = false;
    float specAfterEnter = 0.0f;
    // The dialog is built before the actions are queued because the actions read its m_YSpec
    // member.
    CManualPointDlg dialog(&point.x);
    harness::WhenModal([&](HWND dlg) {
        TypeInto(dlg, IDC_POINT_Y, "99");
        ::SendMessage(dlg, WM_COMMAND, IDOK, 0);  // Enter in the field
        // The WM_COMMAND just sent carries no control handle and stands for Enter in a field.
        // After pumping, the dialog must still be visible with the typed 99 already in m_YSpec,
        // and only the later click closes it.
        harness::PumpUntilIdle();
        stillOpen = ::IsWindowVisible(dlg) != FALSE;
        specAfterEnter = dialog.m_YSpec.GetValue();
        Click(dlg, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(stillOpen);
    EXPECT_FLOAT_EQ(specAfterEnter, 99.0f);
    EXPECT_FLOAT_EQ(point.y, 99.0f);
}

TEST(ManualPoint, APointOutsideTheSquareShowsEmptyFieldsAndChangesOnlyWhatIsTyped)
{
    // Both coordinates lie outside ±10000, so both fields open empty. The untyped x keeps 25000
    // while y takes -9000.
    CControlPoint point = PointAt(25000.0f, -18000.0f);
    std::string shownX = "x", shownY = "y";
    harness::WhenModal([&](HWND dlg) {
        shownX = ItemText(dlg, IDC_POINT_X);
        shownY = ItemText(dlg, IDC_POINT_Y);
        TypeInto(dlg, IDC_POINT_Y, "-9000");
        Click(dlg, IDOK);
    });
    CManualPointDlg dialog(&point.x);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shownX, "");
    EXPECT_EQ(shownY, "");
    EXPECT_FLOAT_EQ(point.x, 25000.0f) << "not typed: unchanged";
    EXPECT_FLOAT_EQ(point.y, -9000.0f);
}
