// The track editor run on a document through its entry point, modally, owned by a real frame, and
// driven with posted mouse messages and commands: a track drawn in every mode, saved, read back equal
// and run for two laps; Cancel putting back the track; the point limit; a cancelled Open; a failed Open
// and Save each shown once.
#include "CorvaneDoc.h"
#include "DialogDriving.h"
#include "DocumentRun.h"
#include "SimTest.h"
#include "TrackEditDlg_win.h"
#include "TrackDialogIds.h"
#include "TrackEditorIds.h"
#include "Units.h"
#include "shell/MessageBoxRecorder.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using dialogs_test::ItemText;
using dialogs_test::LeaveField;
using dialogs_test::TypeInto;

namespace {

// Builds a fixture path under the source tree named by CORVANE_SOURCE_DIR; without the variable
// the result is only a slash followed by the relative path.
std::string SourceFile(const char* relative)
{
    const char* source = std::getenv("CORVANE_SOURCE_DIR");
    return (source ? std::string("Z:") + source : std::string()) + "/" + relative;
}

std::string TempPath(const char* name)
{
    char dir[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, dir);
    // GetTempPathA's result ends in a separator, so the name is appended directly. If the call
    // fails, the zeroed buffer leaves just the name.
    return std::string(dir) + name;
}

std::unique_ptr<CCorvaneDoc> OpenMonacoCar()
{
    // EXPECT rather than ASSERT, so a failed read is reported and the document is still returned
    // to the test.
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    EXPECT_TRUE(doc->ReadFile(SourceFile("tests/fixtures/formula1_monaco.cvn").c_str()));
    return doc;
}

// A plain frame window that owns the editor as the program's main window would.
struct OwnerFrame {
    // CFrameWnd deletes itself when its window is destroyed, so the frame is never deleted here.
    CFrameWnd* frame = new CFrameWnd;
    // Saved in the initializer, before the constructor replaces the main window. The destructor
    // puts it back before destroying the frame, then pumps so the destruction messages are handled
    // before the next test.
    CWnd* previousMain = AfxGetApp()->m_pMainWnd;
    OwnerFrame()
    {
        frame->Create(nullptr, "Owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 760));
        AfxGetApp()->m_pMainWnd = frame;
    }
    ~OwnerFrame()
    {
        AfxGetApp()->m_pMainWnd = previousMain;
        frame->DestroyWindow();
        harness::PumpUntilIdle();
    }
};

CTrackEdit& Editor(HWND dlg)
{
    // FromHandlePermanent finds only a CWnd attached to the handle, and the cast fails for any
    // other dialog. The throw stops the action rather than letting it use the wrong object.
    CTrackEdit* editor = dynamic_cast<CTrackEdit*>(CWnd::FromHandlePermanent(dlg));
    if (!editor)
        throw std::runtime_error("the modal window is not the track editor");
    return *editor;
}

void Command(HWND dlg, int id)
{
    ::PostMessage(dlg, WM_COMMAND, id, 0);
    // Pumping after the post lets the command be handled before the caller reads its results.
    harness::PumpUntilIdle();
}

// Queues a mouse message with the client coordinates in lParam and the key state in wParam;
// nothing is handled until the caller pumps.
void PostMouse(HWND dlg, UINT message, POINT p, WPARAM keys = 0)
{
    ::PostMessage(dlg, message, keys, MAKELPARAM(p.x, p.y));
}

// A press and release at a client position, with a move there first as a real mouse makes.
void ClickAt(HWND dlg, POINT p)
{
    PostMouse(dlg, WM_MOUSEMOVE, p);
    // The button state goes only with the press; the release carries no keys.
    PostMouse(dlg, WM_LBUTTONDOWN, p, MK_LBUTTON);
    PostMouse(dlg, WM_LBUTTONUP, p);
    harness::PumpUntilIdle();
}

void DragFromTo(HWND dlg, POINT a, POINT b)
{
    // Unlike ClickAt, there is no move before the press. The move to the midpoint with the button
    // down gives the editor a step between the two ends.
    PostMouse(dlg, WM_LBUTTONDOWN, a, MK_LBUTTON);
    PostMouse(dlg, WM_MOUSEMOVE, {(a.x + b.x) / 2, (a.y + b.y) / 2}, MK_LBUTTON);
    PostMouse(dlg, WM_MOUSEMOVE, b, MK_LBUTTON);
    PostMouse(dlg, WM_LBUTTONUP, b);
    harness::PumpUntilIdle();
}

// The client position of control point i as last drawn.
POINT PointPixel(CTrackEdit& editor, int i)
{
    const CControlPoint& p = editor.Track().m_Points[i];
    // pixelX and pixelY are relative to the drawing area, so the area's top-left corner is added
    // to reach client coordinates.
    return {p.pixelX + editor.m_DrawRect.left, p.pixelY + editor.m_DrawRect.top};
}

// The client position of a point of the ellipse that fills most of the drawing area, at angle a.
POINT EllipsePixel(const CRect& area, float a)
{
    // The radii are 35% of the area's width and 30% of its height. y is subtracted because client
    // y grows downward, so as a increases from 0 (right of the centre) the position moves
    // counter-clockwise on screen.
    const float rx = 0.35f * area.Width(), ry = 0.3f * area.Height();
    return {area.CenterPoint().x + static_cast<int>(rx * std::cos(a)),
            area.CenterPoint().y - static_cast<int>(ry * std::sin(a))};
}

// The toolbar's check marks as the modal loop leaves them when it goes idle.
bool ModeButtonChecked(CTrackEdit& editor, int id)
{
    // The modal loop sends WM_KICKIDLE with MSGF_DIALOGBOX when it goes idle, and the check marks
    // are read after it. TB_GETSTATE gives -1 for a button the toolbar lacks.
    editor.SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, 0);
    const LRESULT state = editor.m_ToolBar.SendMessage(TB_GETSTATE, id, 0);
    return state != -1 && (state & TBSTATE_CHECKED) != 0;
}

// A point that no other lies near enough on screen to be hit instead.
int IsolatedPoint(CTrackEdit& editor)
{
    // Returns the first point with no other within 8 pixels in both directions, by the last drawn
    // pixels, or -1 when every point has a neighbour that close.
    const CTrack& track = editor.Track();
    for (int i = 0; i < track.m_NumPoints; ++i) {
        bool alone = true;
        for (int j = 0; j < track.m_NumPoints && alone; ++j)
            alone = j == i || std::abs(track.m_Points[j].pixelX - track.m_Points[i].pixelX) > 8 ||
                    std::abs(track.m_Points[j].pixelY - track.m_Points[i].pixelY) > 8;
        if (alone)
            return i;
    }
    return -1;
}

void SelectPoint(HWND dlg, CTrackEdit& editor, int i)
{
    // Edit mode comes first, so the click selects the point rather than adding, inserting or
    // renumbering.
    Command(dlg, ID_TE_MODE_EDIT);
    ClickAt(dlg, PointPixel(editor, i));
}

}  // namespace

TEST(TrackEditor, DrawsATrackInEveryModeThatIsSavedReadBackEqualAndRunForTwoLaps)
{
    // The owner frame is declared first, so it stays the main window until every modal action has
    // run.
    OwnerFrame owner;
    std::unique_ptr<CCorvaneDoc> doc = OpenMonacoCar();
    // A file left from an earlier run is removed, so savedWhileOpen reflects this run's save.
    const std::string path = TempPath("corvane_editor_track.tk");
    ::DeleteFileA(path.c_str());
    const int kPoints = 8;
    // The sentinels (-1, -2, false) make any step that never ran fail its check.
    int countAfterAdding = -1, reorderMode = -1, insertedAt = -1, countAfterInsert = -1, countAfterDelete = -1;
    bool addButtonChecked = false, editButtonCheckedAfterReorder = false;
    float scaleBeforeZoom = 0, scaleAfterZoom = 0, panX = 0, centreBeforePanX = 0;
    float originalX = 0, draggedX = 0, undoneX = 0, dragScale = 0;
    int startDivision = -2;
    std::string pointLabel, directionText;
    // The actions queued here run in order inside the modal loop that RunTrackEditor starts below:
    // this editor action, the Save As dialog, then the editor again. Every result is copied out
    // and checked after the loop ends.
    harness::WhenModal(
        [&](HWND dlg) {
            CTrackEdit& editor = Editor(dlg);
            Command(dlg, ID_TE_FILE_NEW);
            Command(dlg, ID_TE_FULL_TRACK);  // 10 ft per pixel for an empty track
            const CRect area = editor.m_DrawRect;

            // Add mode: the eight points, the second and third in exchanged order.
            Command(dlg, ID_TE_MODE_ADD);
            addButtonChecked = ModeButtonChecked(editor, ID_TE_MODE_ADD);
            // Points 1 and 2 are added in swapped order, so the reorder step below has something
            // to put right.
            const int order[kPoints] = {0, 2, 1, 3, 4, 5, 6, 7};
            for (int k : order)
                ClickAt(dlg, EllipsePixel(area, 2 * kPi * k / kPoints));
            countAfterAdding = editor.Track().m_NumPoints;

            // Reorder: start at point 0, then the points in their order round the ellipse.
            Command(dlg, ID_TE_MODE_REORDER);
            // Point 0 was the first click, at angle 0. It starts the renumbering, and the seven
            // clicks round the ellipse fill indices 1 to 7.
            ClickAt(dlg, PointPixel(editor, 0));
            for (int k = 1; k < kPoints; ++k)
                ClickAt(dlg, EllipsePixel(area, 2 * kPi * k / kPoints));
            reorderMode = editor.m_Edit->m_Mode;
            // Pumped before the check mark is read, so the mode change has been handled.
            harness::PumpUntilIdle();
            editButtonCheckedAfterReorder = ModeButtonChecked(editor, ID_TE_MODE_EDIT);

            // Insert into the span from point 3 to 4, then delete the new point again.
            Command(dlg, ID_TE_MODE_INSERT);
            // The screen midpoint of points 3 and 4 lies in their span, so the new point should
            // land at index 4.
            const POINT a = PointPixel(editor, 3), b = PointPixel(editor, 4);
            ClickAt(dlg, {(a.x + b.x) / 2, (a.y + b.y) / 2});
            countAfterInsert = editor.Track().m_NumPoints;
            insertedAt = editor.Track().SingleSelectedPoint();
            Command(dlg, ID_TE_DELETE_POINT);
            countAfterDelete = editor.Track().m_NumPoints;

            // Edit mode: every point gets the ellipse's tangent and curvature scales through its fields.
            const float rx = 0.35f * area.Width() * editor.m_Edit->m_Scale;
            const float ry = 0.3f * area.Height() * editor.m_Edit->m_Scale;
            // The arc per span is estimated from a circle whose radius is the root mean square of
            // the two radii; each handle is 60% of that arc.
            const float chord = 2 * kPi * std::sqrt(0.5f * (rx * rx + ry * ry)) / kPoints;
            for (int i = 0; i < kPoints; ++i) {
                SelectPoint(dlg, editor, i);
                const float t = 2 * kPi * i / kPoints;
                // The ellipse (rx cos t, ry sin t) has the tangent (-rx sin t, ry cos t), whose
                // compass angle is atan2 of east over north. t = 0 gives 0, north; t = π/2 gives
                // -90, folded to 270, west.
                float angle = std::atan2(-rx * std::sin(t), ry * std::cos(t)) * 180.0f / kPi;
                if (angle < 0)
                    angle += 360.0f;
                char text[32];
                std::snprintf(text, sizeof text, "%.1f", angle);
                TypeInto(dlg, IDC_TE_DIRECTION, text);
                std::snprintf(text, sizeof text, "%.0f", chord * 0.6f);
                TypeInto(dlg, IDC_TE_FORWARD, text);
                TypeInto(dlg, IDC_TE_REVERSE, text);
                // Focus moves to the width field, leaving the last typed field as a user would
                // before the next point is selected.
                LeaveField(dlg, IDC_TE_WIDTH);
            }
            // Read after the loop, so the label and the direction are those of point 7.
            pointLabel = ItemText(dlg, IDC_TE_POINT_LABEL);
            directionText = ItemText(dlg, IDC_TE_DIRECTION);

            // A second press on the selected point drags it; Undo puts it back.
            SelectPoint(dlg, editor, 0);
            originalX = editor.Track().m_Points[0].x;
            dragScale = editor.m_Edit->m_Scale;
            const POINT from = PointPixel(editor, 0);
            DragFromTo(dlg, from, {from.x + 12, from.y});
            draggedX = editor.Track().m_Points[0].x;
            // Undo should return point 0 to its x from before the drag.
            Command(dlg, ID_TE_UNDO);
            undoneX = editor.Track().m_Points[0].x;

            // Start/finish line at point 2.
            Command(dlg, ID_TE_MODE_START_FINISH);
            ClickAt(dlg, PointPixel(editor, 2));
            startDivision = editor.Track().m_StartDivision;

            // Zoom in with a click, back to the whole track, pan by 30 pixels.
            scaleBeforeZoom = editor.m_Edit->m_Scale;
            Command(dlg, ID_TE_MODE_ZOOM);
            ClickAt(dlg, area.CenterPoint());
            scaleAfterZoom = editor.m_Edit->m_Scale;
            Command(dlg, ID_TE_FULL_TRACK);
            ::UpdateWindow(dlg);
            harness::SaveScreenshot(dlg, "track_editor_drawn");
            // Dragging 30 pixels right in move mode shifts the view centre west by 30 pixels'
            // worth of feet, so panX is negative.
            Command(dlg, ID_TE_MODE_MOVE);
            centreBeforePanX = editor.Track().m_ViewCenterX;
            DragFromTo(dlg, area.CenterPoint(), {area.CenterPoint().x + 30, area.CenterPoint().y});
            panX = editor.Track().m_ViewCenterX - centreBeforePanX;
            // The whole track is shown again. Save As is then posted without a pump, so this
            // action can return and the next queued one answers the save dialog.
            Command(dlg, ID_TE_FULL_TRACK);

            ::PostMessage(dlg, WM_COMMAND, ID_TE_FILE_SAVE_AS, 0);
        },
        "Track Editor");
    harness::WhenModal(
        [&](HWND save) {
            // The dialog's file name control is found by one id, or by the other when the first is
            // missing.
            HWND name = ::GetDlgItem(save, 1148);
            if (!name)
                name = ::GetDlgItem(save, 1152);
            ::SetWindowTextA(name, path.c_str());
            harness::ClickButton(save, IDOK);
        },
        "Save As");
    bool savedWhileOpen = false;
    harness::WhenModal(
        [&](HWND dlg) {
            // The file must exist while the editor is still open, before OK.
            savedWhileOpen = ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
            dialogs_test::Click(dlg, IDOK);
        },
        "Track Editor");
    // RunTrackEditor returns true when the editor ends with OK.
    const bool ok = RunTrackEditor(doc.get());
    EXPECT_TRUE(harness::ModalActionsDone());
    ASSERT_TRUE(ok);

    EXPECT_TRUE(savedWhileOpen);
    EXPECT_TRUE(addButtonChecked);
    EXPECT_EQ(countAfterAdding, kPoints);
    EXPECT_EQ(reorderMode, TRACK_MODE_EDIT) << "the mode returns to edit once every index is filled";
    EXPECT_TRUE(editButtonCheckedAfterReorder);
    EXPECT_EQ(countAfterInsert, kPoints + 1);
    EXPECT_EQ(insertedAt, 4);
    EXPECT_EQ(countAfterDelete, kPoints);
    EXPECT_EQ(pointLabel, "Point:   7");
    EXPECT_NE(directionText, "");
    // The tolerance is one pixel's worth of feet.
    EXPECT_NEAR(draggedX - originalX, 12.0f * dragScale, dragScale) << "the point follows the mouse";
    EXPECT_FLOAT_EQ(undoneX, originalX) << "Undo puts the dragged point back";
    EXPECT_GE(startDivision, 0);
    EXPECT_FLOAT_EQ(scaleAfterZoom, scaleBeforeZoom * 0.5f);
    // The expected pan uses the document's scale after the editor has closed.
    EXPECT_NEAR(panX, -30.0f * doc->m_Track.GetScale(), 1e-2f * doc->m_Track.GetScale());

    // Once the editor closes with OK, its result is in the document's track.
    const CTrack& track = doc->m_Track;
    ASSERT_EQ(track.m_NumPoints, kPoints);
    // The points go round the ellipse in order: counter-clockwise, each a little further round.
    for (int i = 1; i < kPoints; ++i) {
        // The angle about the home centre from point i - 1 to point i, wrapped into [0, 2π). Eight
        // points round a loop are about 0.785 rad apart, and the range 0.4 to 1.2 allows for the
        // ellipse's shape.
        const float before =
            std::atan2(track.m_Points[i - 1].y - track.m_HomeCenterY, track.m_Points[i - 1].x - track.m_HomeCenterX);
        const float now =
            std::atan2(track.m_Points[i].y - track.m_HomeCenterY, track.m_Points[i].x - track.m_HomeCenterX);
        float step = now - before;
        if (step < 0)
            step += 2 * kPi;
        EXPECT_GT(step, 0.4f) << i;
        EXPECT_LT(step, 1.2f) << i;
    }
    // The typed compass angles: north at point 0, west at the top, south at the left end.
    EXPECT_NEAR(track.m_Points[0].dy, 1.0f, 1e-4f);
    EXPECT_NEAR(track.m_Points[2].dx, -1.0f, 1e-4f);
    EXPECT_NEAR(track.m_Points[4].dy, -1.0f, 1e-4f);
    EXPECT_EQ(doc->m_TrackType.GetIndex(), 42) << "the drawn track is the custom one";
    EXPECT_TRUE(doc->IsModified());

    // The saved file is read back into a new track. ReadFile returns 0 for success, and each
    // stored field must match the edited one.
    std::unique_ptr<CTrack> reread(new CTrack);
    ASSERT_EQ(reread->ReadFile(path.c_str()), 0);
    ASSERT_EQ(reread->m_NumPoints, track.m_NumPoints);
    for (int i = 0; i < track.m_NumPoints; ++i) {
        const CControlPoint& p = track.m_Points[i];
        const CControlPoint& q = reread->m_Points[i];
        EXPECT_NEAR(q.x, p.x, 1e-3f) << i;
        EXPECT_NEAR(q.y, p.y, 1e-3f) << i;
        EXPECT_NEAR(q.dx, p.dx, 1e-5f) << i;
        EXPECT_NEAR(q.dy, p.dy, 1e-5f) << i;
        EXPECT_NEAR(q.scaleForward, p.scaleForward, 1e-3f) << i;
        EXPECT_NEAR(q.scaleReverse, p.scaleReverse, 1e-3f) << i;
        EXPECT_NEAR(q.width, p.width, 1e-3f) << i;
    }
    // The start division and the division count must survive the save as well.
    EXPECT_EQ(reread->m_StartDivision, track.m_StartDivision);
    EXPECT_EQ(reread->m_NumDivisions, track.m_NumDivisions);

    ErrorCode code = 0;
    int status = 0;
    // Runs the document without a window. On failure the message gives the run failure, the loop
    // length and the division count.
    EXPECT_TRUE(RunDocumentHeadless(*doc, &code, &status)) << code;
    EXPECT_EQ(status, STATUS_FINISHED) << "failure " << g_RunFailure << " on a loop of " << track.CalcLength()
                                       << " ft in " << track.m_NumDivisions << " divisions";
    EXPECT_GT(doc->GetSampleCount(), 0);
    ::DeleteFileA(path.c_str());
}

TEST(TrackEditor, CancelPutsBackTheTrackAsItWasWhenTheEditorOpened)
{
    OwnerFrame owner;
    std::unique_ptr<CCorvaneDoc> doc = OpenMonacoCar();
    CTrack& track = doc->m_Track;
    // Captured before the editor opens, for comparison after Cancel.
    const int points = track.m_NumPoints;
    ASSERT_GT(points, 3);
    const float x0 = track.m_Points[0].x;
    const std::string name = track.m_TrackName;
    int countWhileEditing = -1;
    harness::WhenModal(
        [&](HWND dlg) {
            CTrackEdit& editor = Editor(dlg);
            // Deletes a point, clears the track with New and adds one point, so the edited track
            // differs from the document's in every way checked.
            SelectPoint(dlg, editor, 1);
            Command(dlg, ID_TE_DELETE_POINT);
            Command(dlg, ID_TE_FILE_NEW);
            Command(dlg, ID_TE_MODE_ADD);
            ClickAt(dlg, editor.m_DrawRect.CenterPoint());
            countWhileEditing = editor.Track().m_NumPoints;
            dialogs_test::Click(dlg, IDCANCEL);
        },
        "Track Editor");
    // Cancel makes RunTrackEditor return false and must leave the document's track, its name and
    // the modified flag as they were.
    EXPECT_FALSE(RunTrackEditor(doc.get()));
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ(countWhileEditing, 1);
    EXPECT_EQ(track.m_NumPoints, points);
    EXPECT_FLOAT_EQ(track.m_Points[0].x, x0);
    EXPECT_EQ(std::string(track.m_TrackName), name);
    EXPECT_FALSE(doc->IsModified());
}

TEST(TrackEditor, AtThePointLimitAddAndAddCornerPointShowTheLimitOnceAndChangeNoPoint)
{
    OwnerFrame owner;
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    CTrack& track = doc->m_Track;
    // A document filled to kTrackEditMaxPoints, laid out 40 to a row 10 ft apart, so the editor
    // opens at the limit.
    track.m_NumPoints = kTrackEditMaxPoints;
    for (int i = 0; i < kTrackEditMaxPoints; ++i) {
        track.m_Points[i].x = 10.0f * (i % 40);
        track.m_Points[i].y = 10.0f * (i / 40);
        track.m_Points[i].dx = 1.0f;
        track.m_Points[i].width = 40.0f;
    }
    // The recorder is made before the editor runs, so every message box shown in it is counted.
    MessageBoxRecorder recorder;
    size_t boxesAfterAdd = 0, boxesAfterCorner = 0;
    int selectedAfterAdd = -1;
    harness::WhenModal(
        [&](HWND dlg) {
            CTrackEdit& editor = Editor(dlg);
            Command(dlg, ID_TE_MODE_ADD);
            // An add-mode click near the area's corner: one box appears and the selection is
            // cleared.
            ClickAt(dlg, {editor.m_DrawRect.left + 3, editor.m_DrawRect.top + 3});
            boxesAfterAdd = recorder.Boxes().size();
            selectedAfterAdd = editor.Track().m_NumSelected;
            // Sets the position a context menu would have stored, which the add-corner command
            // uses.
            editor.m_ContextPoint = {editor.m_DrawRect.left + 5, editor.m_DrawRect.top + 5};
            Command(dlg, ID_TE_ADD_CORNER_POINT);  // no point dialog may open: the next modal is this one's end
            boxesAfterCorner = recorder.Boxes().size();
            dialogs_test::Click(dlg, IDCANCEL);
        },
        "Track Editor");
    RunTrackEditor(doc.get());
    EXPECT_TRUE(harness::ModalActionsDone());
    // Each refusal shows one box; the text and caption of the first are checked.
    EXPECT_EQ(boxesAfterAdd, 1u);
    EXPECT_EQ(boxesAfterCorner, 2u);
    ASSERT_FALSE(recorder.Boxes().empty());
    EXPECT_EQ(recorder.Boxes()[0].text, "Maximum Control points reached.");
    EXPECT_EQ(recorder.Boxes()[0].caption, "Error");
    EXPECT_EQ(selectedAfterAdd, 0);
    EXPECT_EQ(track.m_NumPoints, kTrackEditMaxPoints);
}

TEST(TrackEditor, ACancelledOpenKeepsTheSegmentsAndTheUndoRing)
{
    OwnerFrame owner;
    std::unique_ptr<CCorvaneDoc> doc = OpenMonacoCar();
    // A segment count set before the editor opens, checked again after the cancelled Open.
    doc->m_Track.m_NumSegments = 3;
    int segmentsAfter = -1, undoAfter = -1, undoBefore = -1;
    harness::WhenModal(
        [&](HWND dlg) {
            CTrackEdit& editor = Editor(dlg);
            // Selecting a point records a snapshot, so the ring is not empty before Open.
            SelectPoint(dlg, editor, 2);
            // Open is posted rather than pumped, so this action ends and the next one answers the
            // Open dialog.
            undoBefore = editor.m_Edit->UndoCount();
            ::PostMessage(dlg, WM_COMMAND, ID_TE_FILE_OPEN, 0);
        },
        "Track Editor");
    // Cancelling Open must leave both the segments and the undo ring.
    harness::WhenModal([](HWND open) { harness::ClickButton(open, IDCANCEL); }, "Open");
    harness::WhenModal(
        [&](HWND dlg) {
            CTrackEdit& editor = Editor(dlg);
            segmentsAfter = editor.Track().m_NumSegments;
            undoAfter = editor.m_Edit->UndoCount();
            dialogs_test::Click(dlg, IDCANCEL);
        },
        "Track Editor");
    RunTrackEditor(doc.get());
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_GT(undoBefore, 0);
    EXPECT_EQ(undoAfter, undoBefore);
    EXPECT_EQ(segmentsAfter, 3);
}

// The track file routines only return their failure: the editor is the one that shows it, once.
TEST(TrackEditor, OpeningAFileThatIsNotATrackShowsOneFileErrorAndKeepsTheTrack)
{
    OwnerFrame owner;
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = OpenMonacoCar();
    const int points = doc->m_Track.m_NumPoints;
    const std::string bad = TempPath("corvane_not_a_track.tk");
    // A file that is not a track, for the editor's Open to read.
    FILE* f = std::fopen(bad.c_str(), "wt");
    ASSERT_NE(f, nullptr);
    std::fputs("404\n", f);
    std::fclose(f);
    int pointsAfter = -1;
    // Open is posted, so the file dialog is answered by the next queued action.
    harness::WhenModal([](HWND dlg) { ::PostMessage(dlg, WM_COMMAND, ID_TE_FILE_OPEN, 0); }, "Track Editor");
    harness::WhenModal(
        [&](HWND open) {
            HWND name = ::GetDlgItem(open, 1148);
            if (!name)
                name = ::GetDlgItem(open, 1152);
            ::SetWindowTextA(name, bad.c_str());
            harness::ClickButton(open, IDOK);
        },
        "Open");
    harness::WhenModal(
        [&](HWND dlg) {
            pointsAfter = Editor(dlg).Track().m_NumPoints;
            dialogs_test::Click(dlg, IDCANCEL);
        },
        "Track Editor");
    RunTrackEditor(doc.get());
    EXPECT_TRUE(harness::ModalActionsDone());
    ::DeleteFileA(bad.c_str());
    // The editor keeps its track, and exactly one File Error box is shown.
    EXPECT_EQ(pointsAfter, points);
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_EQ(recorder.Boxes()[0].caption, "File Error");
    EXPECT_EQ(recorder.Boxes()[0].text, "Unable to Read from the Selected File");
}

TEST(TrackEditor, SavingWhereNoFileCanBeMadeShowsOneFileError)
{
    OwnerFrame owner;
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = OpenMonacoCar();
    // A path in a folder that does not exist, so Save cannot create its file. No save dialog is
    // queued, because the path is already set.
    doc->m_Track.m_FilePath = TempPath("corvane_no_such_folder\\track.tk").c_str();
    harness::WhenModal(
        [&](HWND dlg) {
            Command(dlg, ID_TE_FILE_SAVE);
            dialogs_test::Click(dlg, IDCANCEL);
        },
        "Track Editor");
    RunTrackEditor(doc.get());
    EXPECT_TRUE(harness::ModalActionsDone());
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_EQ(recorder.Boxes()[0].caption, "File Error");
    EXPECT_EQ(recorder.Boxes()[0].text, "Unable to Open the Selected File");
}

TEST(TrackEditor, ShowsABuiltInTrackWithItsPointFieldsAndAZoomRectangle)
{
    OwnerFrame owner;
    std::unique_ptr<CCorvaneDoc> doc = OpenMonacoCar();
    std::string label, width;
    bool fieldsEnabledWithoutSelection = true, fieldsEnabledWithOne = false;
    float scaleBefore = 0, scaleAfter = 0;
    harness::WhenModal(
        [&](HWND dlg) {
            CTrackEdit& editor = Editor(dlg);
            // With no point selected the point fields are disabled; selecting one enables them and
            // shows its number and width.
            fieldsEnabledWithoutSelection = ::IsWindowEnabled(::GetDlgItem(dlg, IDC_TE_DIRECTION)) != FALSE;
            SelectPoint(dlg, editor, 5);
            fieldsEnabledWithOne = ::IsWindowEnabled(::GetDlgItem(dlg, IDC_TE_DIRECTION)) != FALSE;
            label = ItemText(dlg, IDC_TE_POINT_LABEL);
            width = ItemText(dlg, IDC_TE_WIDTH);
            ::UpdateWindow(dlg);
            harness::SaveScreenshot(dlg, "track_editor");
            // A rectangle a quarter of the area wide, drawn in zoom mode.
            scaleBefore = editor.m_Edit->m_Scale;
            Command(dlg, ID_TE_MODE_ZOOM);
            const CRect area = editor.m_DrawRect;
            // A rectangle a quarter of the area wide and an eighth high. The wider side sets the
            // zoom, so the scale is divided by about 4.
            const POINT a = {area.left + area.Width() / 4, area.top + area.Height() / 4};
            const POINT b = {a.x + area.Width() / 4, a.y + area.Height() / 8};
            DragFromTo(dlg, a, b);
            scaleAfter = editor.m_Edit->m_Scale;
            dialogs_test::Click(dlg, IDCANCEL);
        },
        "Track Editor");
    RunTrackEditor(doc.get());
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_FALSE(fieldsEnabledWithoutSelection);
    EXPECT_TRUE(fieldsEnabledWithOne);
    EXPECT_EQ(label, "Point:   5");
    EXPECT_FALSE(width.empty());
    EXPECT_NEAR(scaleAfter, scaleBefore / 4.0f, scaleBefore * 0.02f);
}

TEST(TrackEditor, DoubleClickOpensThePointDialogWhoseCancelTakesTheSnapshotBack)
{
    OwnerFrame owner;
    std::unique_ptr<CCorvaneDoc> doc = OpenMonacoCar();
    float xAfterOk = 0, xAfterCancel = 0;
    int undoAfterOk = -1, undoAfterCancel = -1, k = -1;
    harness::WhenModal(
        [&](HWND dlg) {
            CTrackEdit& editor = Editor(dlg);
            // The point is isolated, so the double click hits k and not a neighbour.
            k = IsolatedPoint(editor);
            ASSERT_GE(k, 0);
            PostMouse(dlg, WM_LBUTTONDBLCLK, PointPixel(editor, k), MK_LBUTTON);
        },
        "Track Editor");
    harness::WhenModal(
        [&](HWND point) {
            // X is typed and OK pressed: the point takes 1234.5, with one snapshot from the double
            // click.
            TypeInto(point, IDC_POINT_X, "1234.5");
            dialogs_test::Click(point, IDOK);
        },
        nullptr);
    harness::WhenModal(
        [&](HWND dlg) {
            CTrackEdit& editor = Editor(dlg);
            xAfterOk = editor.Track().m_Points[k].x;
            undoAfterOk = editor.m_Edit->UndoCount();
            // A second double click, then Cancel with other values typed. The point must keep
            // 1234.5, and the second snapshot must be taken back, leaving the count at 1.
            PostMouse(dlg, WM_LBUTTONDBLCLK, PointPixel(editor, k), MK_LBUTTON);
        },
        "Track Editor");
    harness::WhenModal(
        [&](HWND point) {
            TypeInto(point, IDC_POINT_X, "-50");
            TypeInto(point, IDC_POINT_Y, "-50");
            dialogs_test::Click(point, IDCANCEL);
        },
        nullptr);
    harness::WhenModal(
        [&](HWND dlg) {
            CTrackEdit& editor = Editor(dlg);
            xAfterCancel = editor.Track().m_Points[k].x;
            undoAfterCancel = editor.m_Edit->UndoCount();
            // OK writes the edited track to the document.
            dialogs_test::Click(dlg, IDOK);
        },
        "Track Editor");
    EXPECT_TRUE(RunTrackEditor(doc.get()));
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_FLOAT_EQ(xAfterOk, 1234.5f);
    EXPECT_EQ(undoAfterOk, 1);
    EXPECT_FLOAT_EQ(xAfterCancel, 1234.5f);
    EXPECT_EQ(undoAfterCancel, 1) << "Cancel took back the snapshot of the second double click";
    EXPECT_FLOAT_EQ(doc->m_Track.m_Points[k].x, 1234.5f);
}

TEST(TrackEditor, ShrunkWithoutRoomForTheAreaItDropsItsImageAndMakesItAgainWhenItGrows)
{
    OwnerFrame owner;
    std::unique_ptr<CCorvaneDoc> doc = OpenMonacoCar();
    bool imageWhenShrunk = true, imageWhenGrown = false;
    CRect grownArea, firstArea;
    harness::WhenModal(
        [&](HWND dlg) {
            CTrackEdit& editor = Editor(dlg);
            // The first area is kept to measure the growth against.
            firstArea = editor.m_DrawRect;
            CRect window;
            ::GetWindowRect(dlg, &window);
            ::SetWindowPos(dlg, nullptr, 0, 0, window.Width(), 150, SWP_NOMOVE | SWP_NOZORDER);
            // Shrunk to 150 pixels high, the window has no room for an area, so no image should be
            // held.
            harness::PumpUntilIdle();
            imageWhenShrunk = editor.m_pMemDC != nullptr;
            ::SetWindowPos(dlg, nullptr, 0, 0, window.Width() + 100, window.Height() + 60, SWP_NOMOVE | SWP_NOZORDER);
            // Grown by 100 x 60 pixels, the area grows by exactly that much and the image is made
            // again.
            harness::PumpUntilIdle();
            imageWhenGrown = editor.m_pMemDC != nullptr;
            grownArea = editor.m_DrawRect;
            dialogs_test::Click(dlg, IDCANCEL);
        },
        "Track Editor");
    RunTrackEditor(doc.get());
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_FALSE(imageWhenShrunk);
    EXPECT_TRUE(imageWhenGrown);
    EXPECT_EQ(grownArea.Width(), firstArea.Width() + 100);
    EXPECT_EQ(grownArea.Height(), firstArea.Height() + 60);
}

TEST(TrackEditor, CalculateRaceLineOptimisesTheDocumentsLineWithoutMarkingTheTrackChanged)
{
    OwnerFrame owner;
    std::unique_ptr<CCorvaneDoc> doc = OpenMonacoCar();
    // The race line is invalidated first, so the command's optimisation shows in m_Dirty and Divs.
    doc->m_RaceLine.Invalidate();
    bool changed = true;
    harness::WhenModal(
        [&](HWND dlg) {
            Command(dlg, ID_TE_CALC_RACE_LINE);
            // The race-line command leaves the editor's changed flag unset.
            changed = Editor(dlg).m_Edit->m_bChanged;
            dialogs_test::Click(dlg, IDOK);
        },
        "Track Editor");
    EXPECT_TRUE(RunTrackEditor(doc.get()));
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_FALSE(changed);
    EXPECT_EQ(doc->m_RaceLine.m_Dirty, 0);
    EXPECT_GT(doc->m_RaceLine.Divs, 0);
}
