// The track setup dialog opened modally on a document's track and driven as a user would: what it shows,
// what OK writes and Cancel keeps, the scale's tenths, the segment count, rows and last points, the
// colours, and the two buttons that act on the track at once.
#include "CorvaneDoc.h"
#include "DialogDriving.h"
#include "TrackDialogIds.h"
#include "TrackSetupDlg_win.h"
#include "buttons/ButtonRes.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using dialogs_test::Checked;
using dialogs_test::Click;
using dialogs_test::Enabled;
using dialogs_test::HasFocus;
using dialogs_test::ItemText;
using dialogs_test::LeaveField;
using dialogs_test::TypeInto;

namespace {

// A document whose track has n control points on a circle of 2000 ft radius, counter-clockwise.
std::unique_ptr<CCorvaneDoc> DocumentWithPoints(int n)
{
    // Opens the track setup dialog modally on a document, drives it with the messages a user's
    // actions produce, then checks both what the controls showed and what reached the document's
    // track. RunTrackSetup queues the actions to run once the Track Setup window is up, runs
    // DoModal, and checks afterwards that every action ran. SpinSegmentCount, ScrollRows and
    // DragSlider each send one notification to the dialog and then pump messages until idle, so
    // the dialog's response is in place before the next read. Control text is captured inside the
    // action lambda because the window is gone once DoModal returns.
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    CTrack& track = doc->m_Track;
    track.m_NumPoints = n;
    for (int i = 0; i < n; ++i) {
        // Point i sits at i/n of a full turn, and (dx, dy) = (-sin, cos) is the tangent for
        // counter-clockwise travel.
        const float a = 6.2831853f * i / n;
        CControlPoint& p = track.m_Points[i];
        p.x = 2000.0f * std::cos(a);
        p.y = 2000.0f * std::sin(a);
        p.dx = -std::sin(a);
        p.dy = std::cos(a);
        p.scaleForward = 100.0f;
        p.scaleReverse = 200.0f;
        p.width = 50.0f;
    }
    track.SetName("Ring");
    track.SetDescription("A test ring");
    // Divisions are built here so the track the dialog opens on already has them.
    track.BuildDivisions();
    return doc;
}

void SpinSegmentCount(HWND dlg, int delta)
{
    NMUPDOWN notice = {};
    notice.hdr.hwndFrom = ::GetDlgItem(dlg, IDC_SEG_SPIN);
    notice.hdr.idFrom = IDC_SEG_SPIN;
    notice.hdr.code = UDN_DELTAPOS;
    // iPos is read from the spin itself so the notice reports its real position; iDelta alone
    // gives the direction of the press.
    notice.iPos = static_cast<int>(::SendDlgItemMessage(dlg, IDC_SEG_SPIN, UDM_GETPOS32, 0, 0));
    notice.iDelta = delta;
    ::SendMessage(dlg, WM_NOTIFY, IDC_SEG_SPIN, reinterpret_cast<LPARAM>(&notice));
    harness::PumpUntilIdle();
}

void ScrollRows(HWND dlg, int code, int pos = 0)
{
    ::SendMessage(dlg, WM_VSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(::GetDlgItem(dlg, IDC_SEG_ROWS)));
    harness::PumpUntilIdle();
}

void DragSlider(HWND dlg, int id, int pos)
{
    HWND slider = ::GetDlgItem(dlg, id);
    ::SendMessage(slider, TBM_SETPOS, TRUE, pos);
    ::SendMessage(dlg, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, pos), reinterpret_cast<LPARAM>(slider));
    harness::PumpUntilIdle();
}

// Runs the dialog on the document with the given actions; returns its result.
INT_PTR RunTrackSetup(CCorvaneDoc& doc, std::function<void(HWND)> actions)
{
    // Registered before DoModal, which blocks until the dialog closes; the actions must end it
    // with OK or Cancel.
    harness::WhenModal(std::move(actions), "Track Setup");
    CTrackSetup dialog(&doc);
    const INT_PTR result = dialog.DoModal();
    // A check, not an assertion, so the result is still returned when an action was left undone.
    EXPECT_TRUE(harness::ModalActionsDone());
    return result;
}

}  // namespace

TEST(TrackSetup, ShowsTheTrackAndOkWritesEveryField)
{
    std::unique_ptr<CCorvaneDoc> doc = DocumentWithPoints(12);
    CTrack& track = doc->m_Track;
    // Starts on, so the box shows checked and the click below turns it off.
    track.m_SnapToGrid = 1;
    std::string name, description, scale, width, grid, resize, count, firstRow, sixthRowFirst;
    // Each flag starts opposite to what the test expects, so a read that never happens fails.
    bool snap = false, fill = false, numbers = true, drawGrid = true;
    const INT_PTR result = RunTrackSetup(*doc, [&](HWND dlg) {
        name = ItemText(dlg, IDC_TRACK_NAME);
        description = ItemText(dlg, IDC_TRACK_DESCRIPTION);
        scale = ItemText(dlg, IDC_TRACK_SCALE);
        width = ItemText(dlg, IDC_TRACK_WIDTH);
        grid = ItemText(dlg, IDC_TRACK_GRID);
        resize = ItemText(dlg, IDC_TRACK_RESIZE);
        count = ItemText(dlg, IDC_SEG_COUNT);
        firstRow = ItemText(dlg, IDC_SEG_FIRST_0);
        sixthRowFirst = ItemText(dlg, IDC_SEG_FIRST_5);
        snap = Checked(dlg, IDC_TRACK_SNAP_TO_GRID);
        fill = Checked(dlg, IDC_TRACK_FILL);
        numbers = Checked(dlg, IDC_TRACK_POINT_NUMBERS);
        drawGrid = Checked(dlg, IDC_TRACK_DRAW_GRID);
        harness::SaveScreenshot(dlg, "track_setup");

        TypeInto(dlg, IDC_TRACK_NAME, "Oval");
        // Only blanks: the description counts as empty and the old one stays.
        TypeInto(dlg, IDC_TRACK_DESCRIPTION, "   ");
        TypeInto(dlg, IDC_TRACK_WIDTH, "45");
        TypeInto(dlg, IDC_TRACK_GRID, "250");
        Click(dlg, IDC_TRACK_DRAW_GRID);
        Click(dlg, IDC_TRACK_POINT_NUMBERS);
        Click(dlg, IDC_TRACK_SNAP_TO_GRID);
        // Copies the typed width 45 into every point, checked by the loop at the end.
        Click(dlg, IDC_TRACK_SET_ALL_POINTS);
        Click(dlg, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(name, "Ring");
    EXPECT_EQ(description, "A test ring");
    EXPECT_EQ(scale, "10.00");
    EXPECT_EQ(width, "60.0");
    EXPECT_EQ(grid, "100.0");
    EXPECT_EQ(resize, "1.00");
    EXPECT_EQ(count, "0");
    // With no segments every row's first field shows NA, the sixth row as well as the first.
    EXPECT_EQ(firstRow, "NA");
    EXPECT_EQ(sixthRowFirst, "NA");
    EXPECT_TRUE(snap);
    EXPECT_TRUE(fill);
    EXPECT_FALSE(numbers);
    EXPECT_FALSE(drawGrid);

    EXPECT_STREQ(track.m_TrackName, "Oval");
    EXPECT_STREQ(track.m_Description, "A test ring") << "an empty description leaves the old one";
    EXPECT_FLOAT_EQ(track.m_Width, 45.0f);
    EXPECT_FLOAT_EQ(track.m_GridSize, 250.0f);
    EXPECT_TRUE(track.m_ShowGrid);
    EXPECT_TRUE(track.m_ShowPointNumbers);
    EXPECT_FALSE(track.m_SnapToGrid);
    for (int i = 0; i < track.m_NumPoints; ++i)
        EXPECT_FLOAT_EQ(track.m_Points[i].width, 45.0f) << i << ": Set All Points";
}

TEST(TrackSetup, CancelKeepsTheTrackButShowSegmentsActsAtOnce)
{
    std::unique_ptr<CCorvaneDoc> doc = DocumentWithPoints(12);
    CTrack& track = doc->m_Track;
    const INT_PTR result = RunTrackSetup(*doc, [&](HWND dlg) {
        TypeInto(dlg, IDC_TRACK_NAME, "Other");
        TypeInto(dlg, IDC_TRACK_WIDTH, "45");
        // Moving the focus away ends the width edit before the spin.
        LeaveField(dlg, IDC_TRACK_GRID);
        SpinSegmentCount(dlg, 1);
        // Show Segments changes the track itself, so its effect outlives the Cancel below.
        Click(dlg, IDC_TRACK_SHOW_SEGMENTS);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_STREQ(track.m_TrackName, "Ring");
    // The typed name and width and the spun count were never written back.
    EXPECT_FLOAT_EQ(track.m_Width, 60.0f);
    EXPECT_EQ(track.m_NumSegments, 0);
    EXPECT_EQ(track.m_ColorSegments, 0) << "Show Segments was switched off at once";
}

TEST(TrackSetup, ATypedScaleKeepsOneDecimalTruncatedAndTheSliderSetsTenths)
{
    struct Typed {
        const char* text;
        float stored;
        int slider;
    };
    // Typed values keep one decimal by truncation, so 2.99 becomes 2.9, and the slider holds
    // tenths: 3.1 sits at 31, 100 at 1000.
    const Typed cases[] = {{"3.14", 3.1f, 31}, {"0.7", 0.7f, 7}, {"2.99", 2.9f, 29}, {"100", 100.0f, 1000}};
    for (const Typed& c : cases) {
        std::unique_ptr<CCorvaneDoc> doc = DocumentWithPoints(4);
        std::string shown;
        int slider = 0;
        RunTrackSetup(*doc, [&](HWND dlg) {
            TypeInto(dlg, IDC_TRACK_SCALE, c.text);
            // The focus leaves the scale field before its text and the slider are read.
            LeaveField(dlg, IDC_TRACK_WIDTH);
            shown = ItemText(dlg, IDC_TRACK_SCALE);
            slider = static_cast<int>(::SendDlgItemMessage(dlg, IDC_TRACK_SCALE_SLIDER, TBM_GETPOS, 0, 0));
            Click(dlg, IDOK);
        });
        EXPECT_NEAR(doc->m_Track.m_Scale, c.stored, 1e-4f) << c.text;
        EXPECT_EQ(slider, c.slider) << c.text;
        CString expected;
        // The field then shows the stored value with two decimals, for example 3.10 for a typed
        // 3.14.
        expected.Format("%.2f", c.stored);
        EXPECT_EQ(shown, static_cast<LPCSTR>(expected)) << c.text;
    }
    std::unique_ptr<CCorvaneDoc> doc = DocumentWithPoints(4);
    RunTrackSetup(*doc, [](HWND dlg) {
        // Scale slider position 250 means 25.0 in tenths, while the grid slider's 40 is taken as a
        // grid size of 40 directly.
        DragSlider(dlg, IDC_TRACK_SCALE_SLIDER, 250);
        DragSlider(dlg, IDC_TRACK_GRID_SLIDER, 40);
        Click(dlg, IDOK);
    });
    EXPECT_NEAR(doc->m_Track.m_Scale, 25.0f, 1e-4f);
    EXPECT_FLOAT_EQ(doc->m_Track.m_GridSize, 40.0f);
}

TEST(TrackSetup, ARejectedNumberBeepsAndKeepsTheFocusInItsField)
{
    std::unique_ptr<CCorvaneDoc> doc = DocumentWithPoints(4);
    bool focusBack = false, stayedOpen = false;
    RunTrackSetup(*doc, [&](HWND dlg) {
        TypeInto(dlg, IDC_TRACK_WIDTH, "5");
        // Width 5 is refused: OK leaves the dialog open and puts the focus back in the width
        // field, and the later 200 is accepted.
        Click(dlg, IDOK);
        stayedOpen = ::IsWindowVisible(dlg) != FALSE;
        focusBack = HasFocus(dlg, IDC_TRACK_WIDTH);
        TypeInto(dlg, IDC_TRACK_WIDTH, "200");
        Click(dlg, IDOK);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(focusBack);
    EXPECT_FLOAT_EQ(doc->m_Track.m_Width, 200.0f);
}

TEST(TrackSetup, TheSegmentCountStopsAtThePointCountOrThirty)
{
    struct Limit {
        int points, stop;
    };
    const Limit limits[] = {{5, 5}, {100, 30}};
    for (const Limit& limit : limits) {
        std::unique_ptr<CCorvaneDoc> doc = DocumentWithPoints(limit.points);
        std::string count;
        RunTrackSetup(*doc, [&](HWND dlg) {
            // Forty steps exceed either limit, so the count ends at 5 for five points and at 30
            // for a hundred.
            for (int i = 0; i < 40; ++i)
                SpinSegmentCount(dlg, 1);
            count = ItemText(dlg, IDC_SEG_COUNT);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(count, std::to_string(limit.stop)) << limit.points << " points";
        EXPECT_EQ(doc->m_Track.m_NumSegments, limit.stop) << limit.points << " points";
    }
}

TEST(TrackSetup, TheFirstSegmentGetsAPointAndTheLastRunsBackToPointZero)
{
    std::unique_ptr<CCorvaneDoc> doc = DocumentWithPoints(20);
    std::string afterOne, firstOfSecond, firstOfThird, lastOfSecond, thirdAfterLowering;
    bool secondEnabled = true;
    RunTrackSetup(*doc, [&](HWND dlg) {
        SpinSegmentCount(dlg, 1);
        // After the first step the only segment's end reads 1.00.
        afterOne = ItemText(dlg, IDC_SEG_LAST_FIRST);
        // With one segment the second row's last-point field stays disabled.
        secondEnabled = Enabled(dlg, IDC_SEG_LAST_FIRST + 1);
        SpinSegmentCount(dlg, 1);
        firstOfSecond = ItemText(dlg, IDC_SEG_FIRST_1);
        // The new final segment starts at 1, where the first ends, and its end reads 0.00, point
        // zero.
        lastOfSecond = ItemText(dlg, IDC_SEG_LAST_FIRST + 1);
        TypeInto(dlg, IDC_SEG_LAST_FIRST, "8");
        LeaveField(dlg, IDC_TRACK_GRID);
        SpinSegmentCount(dlg, 1);
        // The middle segment's end is set to 12 here and then lowered to 3, below the first
        // segment's end of 8.
        TypeInto(dlg, IDC_SEG_LAST_FIRST + 1, "12");
        LeaveField(dlg, IDC_TRACK_GRID);
        // Lowering the first segment's end below nothing else; then the middle one below the first.
        TypeInto(dlg, IDC_SEG_LAST_FIRST + 1, "3");
        LeaveField(dlg, IDC_TRACK_GRID);
        thirdAfterLowering = ItemText(dlg, IDC_SEG_FIRST_2);
        Click(dlg, IDOK);
    });
    EXPECT_EQ(afterOne, "1.00");
    EXPECT_FALSE(secondEnabled);
    EXPECT_EQ(firstOfSecond, " 1");
    EXPECT_EQ(lastOfSecond, "0.00");
    EXPECT_EQ(thirdAfterLowering, " 9") << "the middle segment was raised to the first one's end + 1";
    const CTrack& track = doc->m_Track;
    // Stored result: 0 to 8, 8 to 9, 9 to 0, each first equal to the previous last and the final
    // last at point zero.
    ASSERT_EQ(track.m_NumSegments, 3);
    EXPECT_EQ(track.m_Segments[0].last, 8);
    EXPECT_EQ(track.m_Segments[1].first, 8);
    EXPECT_EQ(track.m_Segments[1].last, 9);
    EXPECT_EQ(track.m_Segments[2].first, 9);
    EXPECT_EQ(track.m_Segments[2].last, 0);
}

TEST(TrackSetup, ARejectedLastPointHoldsTheCountUntilItIsCorrected)
{
    std::unique_ptr<CCorvaneDoc> doc = DocumentWithPoints(10);
    std::string countWhileWrong, countAfter;
    bool focusBack = false;
    RunTrackSetup(*doc, [&](HWND dlg) {
        SpinSegmentCount(dlg, 1);
        SpinSegmentCount(dlg, 1);
        TypeInto(dlg, IDC_SEG_LAST_FIRST, "11");  // beyond the 10 points
        LeaveField(dlg, IDC_TRACK_GRID);
        // The refused 11 brings the focus back to the first row's last-point field.
        focusBack = HasFocus(dlg, IDC_SEG_LAST_FIRST);
        // While the wrong value stands, a spin leaves the count at 2.
        SpinSegmentCount(dlg, 1);
        countWhileWrong = ItemText(dlg, IDC_SEG_COUNT);
        TypeInto(dlg, IDC_SEG_LAST_FIRST, "4.996");  // rounds to 5.00
        LeaveField(dlg, IDC_TRACK_GRID);
        // Once 5.00 is accepted the spin goes through and the count reaches 3.
        SpinSegmentCount(dlg, 1);
        countAfter = ItemText(dlg, IDC_SEG_COUNT);
        Click(dlg, IDOK);
    });
    EXPECT_TRUE(focusBack);
    EXPECT_EQ(countWhileWrong, "2");
    EXPECT_EQ(countAfter, "3");
    EXPECT_EQ(doc->m_Track.m_Segments[0].last, 5);
}

TEST(TrackSetup, RowsScrollWithinTheSegmentsATrackCanHave)
{
    std::unique_ptr<CCorvaneDoc> doc = DocumentWithPoints(100);
    // Segment i runs from 3i to 3i + 3 with red level i, and the final one's end is set back to
    // point zero.
    for (int i = 0; i < kTrackMaxSegments; ++i)
        doc->m_Track.m_Segments[i] = {3 * i, 3 * i + 3, static_cast<COLORREF>(RGB(i, 0, 0))};
    doc->m_Track.m_Segments[29].last = 0;
    doc->m_Track.m_NumSegments = 30;
    std::string topLabel, topFirst, afterPageUp, thumbLabel;
    RunTrackSetup(*doc, [&](HWND dlg) {
        // Twenty-five steps down stop at top row 20, the highest for 100 points; labels count from
        // 1, so the top reads 21: and its first point is 3 × 20 = 60.
        for (int i = 0; i < 25; ++i)
            ScrollRows(dlg, SB_LINEDOWN);
        topLabel = ItemText(dlg, IDC_SEG_ROW_LABEL_FIRST);
        topFirst = ItemText(dlg, IDC_SEG_FIRST_0);
        // Page up from top row 20 lands on 17, shown as 18:.
        ScrollRows(dlg, SB_PAGEUP);
        afterPageUp = ItemText(dlg, IDC_SEG_ROW_LABEL_FIRST);
        // The thumb at 7 makes row index 7 the top, labelled 8:.
        ScrollRows(dlg, SB_THUMBPOSITION, 7);
        thumbLabel = ItemText(dlg, IDC_SEG_ROW_LABEL_FIRST);
        // The colour of the row's segment, not of the row.
        HWND button = ::GetDlgItem(dlg, IDC_SEG_COLOR_FIRST + 2);
        auto* well = static_cast<VXWellButton*>(CWnd::FromHandlePermanent(button));
        well->SetColor(RGB(0, 200, 0));
        ::SendMessage(dlg, WM_WELLCOLOR, IDC_SEG_COLOR_FIRST + 2, RGB(0, 200, 0));
        Click(dlg, IDOK);
    });
    EXPECT_EQ(topLabel, "21:");
    EXPECT_EQ(topFirst, "60");
    EXPECT_EQ(afterPageUp, "18:");
    EXPECT_EQ(thumbLabel, " 8:");
    EXPECT_EQ(doc->m_Track.m_Segments[9].color, static_cast<COLORREF>(RGB(0, 200, 0)));
    EXPECT_EQ(doc->m_Track.m_Segments[2].color, static_cast<COLORREF>(RGB(2, 0, 0)));

    std::unique_ptr<CCorvaneDoc> small = DocumentWithPoints(8);
    std::string smallLabel;
    RunTrackSetup(*small, [&](HWND dlg) {
        ScrollRows(dlg, SB_LINEDOWN);
        // With 8 points the highest top row is 0, so neither step moves the rows.
        ScrollRows(dlg, SB_PAGEDOWN);
        smallLabel = ItemText(dlg, IDC_SEG_ROW_LABEL_FIRST);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(smallLabel, " 1:") << "fewer than 11 points: the rows do not scroll";
}

TEST(TrackSetup, AChangedSegmentCountClearsTheSegmentResultsAndAnUnchangedOneKeepsThem)
{
    // One pass leaves the count as it was; the other raises it by one step.
    for (int steps : {0, 1}) {
        std::unique_ptr<CCorvaneDoc> doc = DocumentWithPoints(10);
        doc->m_Results.SegmentData[0].time = 12.5f;
        RunTrackSetup(*doc, [&](HWND dlg) {
            for (int i = 0; i < steps; ++i)
                SpinSegmentCount(dlg, 1);
            Click(dlg, IDOK);
        });
        // Only the changed count resets the first segment's result time to zero.
        EXPECT_FLOAT_EQ(doc->m_Results.SegmentData[0].time, steps ? 0.0f : 12.5f) << steps;
    }
}

TEST(TrackSetup, AStoredLastPointBeyondThePointsIsShownAndKept)
{
    std::unique_ptr<CCorvaneDoc> doc = DocumentWithPoints(6);
    doc->m_Track.m_NumSegments = 2;
    // Segment 0's stored end, 15, lies past the six points.
    doc->m_Track.m_Segments[0] = {0, 15, RGB(1, 1, 1)};
    doc->m_Track.m_Segments[1] = {15, 0, RGB(2, 2, 2)};
    std::string shown;
    bool focusStayed = false;
    RunTrackSetup(*doc, [&](HWND dlg) {
        shown = ItemText(dlg, IDC_SEG_LAST_FIRST);
        // Retypes exactly the text shown, so the field is left holding its stored value.
        TypeInto(dlg, IDC_SEG_LAST_FIRST, ItemText(dlg, IDC_SEG_LAST_FIRST).c_str());
        LeaveField(dlg, IDC_TRACK_GRID);
        // The focus reaching the grid field shows the unchanged value raised no error.
        focusStayed = HasFocus(dlg, IDC_TRACK_GRID);
        Click(dlg, IDOK);
    });
    EXPECT_EQ(shown, "15");
    EXPECT_TRUE(focusStayed) << "leaving the stored value as it is is no error";
    EXPECT_EQ(doc->m_Track.m_Segments[0].last, 15);
}

TEST(TrackSetup, ReverseAndResizeActOnTheTrackAtOnce)
{
    // Three points; Reverse and Resize both act on the track itself, so the Cancel below keeps
    // their effects.
    std::unique_ptr<CCorvaneDoc> doc = DocumentWithPoints(3);
    const CControlPoint first = doc->m_Track.m_Points[0];
    const CControlPoint last = doc->m_Track.m_Points[2];
    RunTrackSetup(*doc, [](HWND dlg) {
        Click(dlg, IDC_TRACK_REVERSE);
        TypeInto(dlg, IDC_TRACK_RESIZE, "2");
        Click(dlg, IDC_TRACK_RESIZE_BUTTON);
        Click(dlg, IDCANCEL);
    });
    const CControlPoint* p = doc->m_Track.m_Points;
    // New point 0 is old point 2 with its position doubled, its direction negated and its forward
    // scale taken from the old reverse of 200.
    EXPECT_FLOAT_EQ(p[0].x, 2.0f * last.x);
    EXPECT_FLOAT_EQ(p[0].y, 2.0f * last.y);
    EXPECT_FLOAT_EQ(p[2].x, 2.0f * first.x);
    EXPECT_FLOAT_EQ(p[0].dx, -last.dx);
    EXPECT_FLOAT_EQ(p[0].scaleForward, last.scaleReverse);
    // The middle point keeps its place but its tangent is negated, and its width of 50 is not
    // scaled.
    EXPECT_FLOAT_EQ(p[1].dy, -std::cos(6.2831853f / 3));
    EXPECT_FLOAT_EQ(p[1].width, 50.0f);
}
