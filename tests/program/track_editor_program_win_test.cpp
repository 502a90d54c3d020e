// The track editor opened in the program by the document's Edit Track command: its point panel paints on
// the dialog's face colour, the help line's X/Y read-out follows a point dragged with snap to grid on
// (where the point landed, not where the mouse is) and a point typed in, and a track name pasted in its
// Track Setup with control characters (a Ctrl+Z among them) is saved and opened again.
#include "ProgramDriver.h"

#include "MainFrameIds.h"
#include "TrackDialogIds.h"
#include "TrackEditDlg_win.h"
#include "TrackEditorIds.h"
#include "dialogs/DialogDriving.h"
#include "harness/Harness.h"
#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

using namespace program;

namespace {

// A point of the window's client area inside the child's rectangle, `dx` and `dy` from its top-left corner.
POINT InChild(HWND dlg, int id, int dx, int dy)
{
    RECT r;
    ::GetWindowRect(::GetDlgItem(dlg, id), &r);
    POINT p = {r.left + dx, r.top + dy};
    ::ScreenToClient(dlg, &p);
    return p;
}

CTrackEdit* Editor(HWND dlg)
{
    return dynamic_cast<CTrackEdit*>(CWnd::FromHandlePermanent(dlg));
}

void PostMouse(HWND dlg, UINT message, POINT p, WPARAM keys = 0)
{
    ::PostMessage(dlg, message, keys, MAKELPARAM(p.x, p.y));
}

// The client position of control point i as last drawn.
POINT PointPixel(const CTrackEdit& editor, int i)
{
    const CControlPoint& p = editor.m_pDoc->m_Track.m_Points[i];
    return {p.pixelX + editor.m_DrawRect.left, p.pixelY + editor.m_DrawRect.top};
}

// A point of the track that no other lies near enough on screen to be hit instead, away from the area's edges.
int IsolatedPoint(const CTrackEdit& editor)
{
    const CTrack& track = editor.m_pDoc->m_Track;
    const CRect area = editor.m_DrawRect;
    for (int i = 0; i < track.m_NumPoints; ++i) {
        const CControlPoint& p = track.m_Points[i];
        bool alone = p.pixelX > 80 && p.pixelX < area.Width() - 80 && p.pixelY > 80 && p.pixelY < area.Height() - 80;
        for (int j = 0; j < track.m_NumPoints && alone; ++j)
            alone = j == i || std::abs(track.m_Points[j].pixelX - p.pixelX) > 8 ||
                    std::abs(track.m_Points[j].pixelY - p.pixelY) > 8;
        if (alone)
            return i;
    }
    return -1;
}

// The X and Y of the help line's read-out; false when it shows none.
bool ReadoutPosition(HWND dlg, float* x, float* y)
{
    const std::string help = dialogs_test::ItemText(dlg, IDC_TE_HELP);
    const char* at = std::strstr(help.c_str(), ", X:");
    return at && std::sscanf(at, ", X: %f, Y: %f", x, y) == 2;
}

// Pastes the text into the dialog's field over what it holds, as Ctrl+V does; types it when the clipboard
// cannot be had.
void PasteInto(HWND dlg, int id, const std::string& text)
{
    HWND field = ::GetDlgItem(dlg, id);
    ::SetFocus(field);
    ::SendMessageA(field, EM_SETSEL, 0, -1);
    if (!::OpenClipboard(dlg)) {
        ::SetWindowTextA(field, text.c_str());
        return;
    }
    ::EmptyClipboard();
    HGLOBAL data = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(::GlobalLock(data), text.c_str(), text.size() + 1);
    ::GlobalUnlock(data);
    ::SetClipboardData(CF_TEXT, data);
    ::CloseClipboard();
    ::SendMessageA(field, WM_PASTE, 0, 0);
}

// Distance of v from the nearest multiple of the grid.
float OffGrid(float v, float grid)
{
    const float r = std::fmod(std::fabs(v), grid);
    return std::min(r, grid - r);
}

class TrackEditorInProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = OpenThroughDialog(FixturePath("formula1_monaco.cvn"));
        ASSERT_NE(nullptr, doc);
        ASSERT_GT(doc->m_Track.m_NumPoints, 3);
    }
    NewDocumentsScope scope;
    CCorvaneDoc* doc = nullptr;
};

// What the snapped drag test saw inside the editor.
struct SnappedDrag {
    bool snapBefore = true, snapAfterSetup = false;
    float grid = 0;
    int point = -1;
    float landed[2] = {0, 0};
    float mouse[2] = {0, 0};
    bool readout = false;
    float shown[2] = {0, 0};
};

TEST_F(TrackEditorInProgram, PointPanelAndItsLabelsPaintOnTheFaceColour)
{
    const COLORREF face = ::GetSysColor(COLOR_3DFACE) & 0xFFFFFF;
    // Spots of the panel that no control text or line covers: inside the group box under its controls,
    // the top right corner of labels (wider than their text) and the dialog between the group and the help
    // line. A spot is the child's rectangle's corner at (ax, ay) of its width and height, moved by (dx, dy).
    struct Probe {
        const char* where;
        int id;
        double ax;
        int dx;
        double ay;
        int dy;
    };
    const Probe probes[] = {
        {"group box, lower left", IDC_TE_GROUP, 0, 3, 1, -4},
        {"group box, lower middle", IDC_TE_GROUP, 0.5, 0, 1, -4},
        {"below the group box", IDC_TE_GROUP, 0.5, 0, 1, 2},
        {"\"Point:\" label", IDC_TE_POINT_LABEL, 1, -1, 0, 0},
        {"\"Direction:\" label", IDC_TE_DIRECTION_LABEL, 1, -1, 0, 0},
        {"\"deg.\" label", IDC_TE_DEG_LABEL, 1, -1, 0, 0},
    };
    std::string failures;
    harness::WhenModal(
        [&](HWND dlg) {
            harness::PumpUntilIdle();
            harness::SaveScreenshot(dlg, "track_editor");
            auto canvas = harness::CaptureWindow(dlg);
            for (const Probe& probe : probes) {
                RECT r;
                ::GetWindowRect(::GetDlgItem(dlg, probe.id), &r);
                const int dx = static_cast<int>(probe.ax * (r.right - r.left)) + probe.dx;
                const int dy = static_cast<int>(probe.ay * (r.bottom - r.top)) + probe.dy;
                const POINT p = InChild(dlg, probe.id, dx, dy);
                const COLORREF got = canvas->Pixel(p.x, p.y) & 0xFFFFFF;
                if (got != face) {
                    char line[160];
                    std::snprintf(line, sizeof line, "%s at (%ld, %ld): %06lx, face %06lx\n", probe.where, p.x,
                                  p.y, static_cast<unsigned long>(got), static_cast<unsigned long>(face));
                    failures += line;
                }
            }
            harness::ClickButton(dlg, IDCANCEL);
        },
        "Track Editor");
    PostEnabledCommand(ID_EDIT_TRACK);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ("", failures);
}

TEST_F(TrackEditorInProgram, WithSnapToGridOnTheReadoutShowsWhereTheDraggedPointLanded)
{
    SnappedDrag seen;
    // Edit > Track Setup... turns snap to grid on through its check box.
    harness::WhenModal(
        [&](HWND dlg) {
            if (CTrackEdit* editor = Editor(dlg))
                seen.snapBefore = editor->m_Edit->m_bSnapToGrid;
            ::PostMessage(dlg, WM_COMMAND, ID_TE_TRACK_SETUP, 0);
        },
        "Track Editor");
    harness::WhenModal(
        [&](HWND setup) {
            dialogs_test::Click(setup, IDC_TRACK_SNAP_TO_GRID);
            harness::ClickButton(setup, IDOK);
        },
        "Track Setup");
    // A press selects a point, a second press on it and a move drag it; the mouse stops off the grid.
    harness::WhenModal(
        [&](HWND dlg) {
            CTrackEdit* editor = Editor(dlg);
            seen.point = editor ? IsolatedPoint(*editor) : -1;
            if (seen.point >= 0) {
                CTrackEditing& edit = *editor->m_Edit;
                seen.snapAfterSetup = edit.m_bSnapToGrid;
                seen.grid = edit.m_GridSize;
                const POINT from = PointPixel(*editor, seen.point);
                POINT to = {from.x + 30, from.y + 20};
                // Nudge the end until the mouse lies well off every grid line in both directions.
                for (int step = 0; step < 40; ++step, ++to.x, ++to.y) {
                    edit.AreaPixelToTrack(to.x - editor->m_DrawRect.left, to.y - editor->m_DrawRect.top, seen.mouse);
                    if (OffGrid(seen.mouse[0], seen.grid) > 0.2f * seen.grid &&
                        OffGrid(seen.mouse[1], seen.grid) > 0.2f * seen.grid)
                        break;
                }
                PostMouse(dlg, WM_MOUSEMOVE, from);
                PostMouse(dlg, WM_LBUTTONDOWN, from, MK_LBUTTON);
                PostMouse(dlg, WM_LBUTTONUP, from);
                PostMouse(dlg, WM_LBUTTONDOWN, from, MK_LBUTTON);
                PostMouse(dlg, WM_MOUSEMOVE, {(from.x + to.x) / 2, (from.y + to.y) / 2}, MK_LBUTTON);
                PostMouse(dlg, WM_MOUSEMOVE, to, MK_LBUTTON);
                PostMouse(dlg, WM_LBUTTONUP, to);
                harness::PumpUntilIdle();
                const CControlPoint& p = editor->m_pDoc->m_Track.m_Points[seen.point];
                seen.landed[0] = p.x;
                seen.landed[1] = p.y;
                seen.readout = ReadoutPosition(dlg, &seen.shown[0], &seen.shown[1]);
                harness::SaveScreenshot(dlg, "track_editor_snapped_drag");
            }
            harness::ClickButton(dlg, IDCANCEL);
        },
        "Track Editor");
    PostEnabledCommand(ID_EDIT_TRACK);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_FALSE(seen.snapBefore) << "the editor opens with snapping off";
    ASSERT_GE(seen.point, 0) << "a point to drag";
    EXPECT_TRUE(seen.snapAfterSetup) << "the set-up's check box turned snapping on";
    ASSERT_GT(seen.grid, 0.0f);
    EXPECT_FLOAT_EQ(0.0f, OffGrid(seen.landed[0], seen.grid)) << seen.landed[0];
    EXPECT_FLOAT_EQ(0.0f, OffGrid(seen.landed[1], seen.grid)) << seen.landed[1];
    ASSERT_TRUE(seen.readout) << "the help line shows a position";
    EXPECT_NEAR(seen.landed[0], seen.shown[0], 0.01f);
    EXPECT_NEAR(seen.landed[1], seen.shown[1], 0.01f);
    EXPECT_GT(std::hypot(seen.mouse[0] - seen.shown[0], seen.mouse[1] - seen.shown[1]), 0.2f * seen.grid)
        << "the read-out is not the mouse's position";
}

TEST_F(TrackEditorInProgram, APointTypedInShowsItsPositionInTheReadout)
{
    int point = -1;
    bool readout = false;
    float shown[2] = {0, 0};
    harness::WhenModal(
        [&](HWND dlg) {
            CTrackEdit* editor = Editor(dlg);
            point = editor ? IsolatedPoint(*editor) : -1;
            if (point >= 0)
                PostMouse(dlg, WM_LBUTTONDBLCLK, PointPixel(*editor, point), MK_LBUTTON);
            else
                harness::ClickButton(dlg, IDCANCEL);
        },
        "Track Editor");
    harness::WhenModal(
        [&](HWND manual) {
            dialogs_test::TypeInto(manual, IDC_POINT_X, "1234.5");
            dialogs_test::TypeInto(manual, IDC_POINT_Y, "-678.25");
            harness::ClickButton(manual, IDOK);
        },
        nullptr);
    harness::WhenModal(
        [&](HWND dlg) {
            readout = ReadoutPosition(dlg, &shown[0], &shown[1]);
            harness::ClickButton(dlg, IDCANCEL);
        },
        "Track Editor");
    PostEnabledCommand(ID_EDIT_TRACK);
    EXPECT_TRUE(harness::ModalActionsDone());
    ASSERT_GE(point, 0);
    ASSERT_TRUE(readout) << "the help line shows a position";
    EXPECT_FLOAT_EQ(1234.5f, shown[0]);
    EXPECT_FLOAT_EQ(-678.25f, shown[1]);
}

// Edit Track > Track Setup, a name holding a Ctrl+Z (0x1A) and a description holding other control
// characters pasted in, OK, OK, File > Save As, File > Close, File > Open: the document opens again with
// both texts as they were pasted, and no message.
TEST_F(TrackEditorInProgram, ANamePastedWithControlCharactersIsSavedAndOpensAgain)
{
    MessageBoxRecorder boxes;
    const std::string name = "Loudon\x1ANight";
    const std::string description = "Under\x01lights\tand\x1B" "stars\x7F" "again";
    std::string pasted[2];
    harness::WhenModal([](HWND dlg) { ::PostMessage(dlg, WM_COMMAND, ID_TE_TRACK_SETUP, 0); }, "Track Editor");
    harness::WhenModal(
        [&](HWND setup) {
            PasteInto(setup, IDC_TRACK_NAME, name);
            PasteInto(setup, IDC_TRACK_DESCRIPTION, description);
            pasted[0] = dialogs_test::ItemText(setup, IDC_TRACK_NAME);
            pasted[1] = dialogs_test::ItemText(setup, IDC_TRACK_DESCRIPTION);
            harness::ClickButton(setup, IDOK);
        },
        "Track Setup");
    harness::WhenModal([](HWND dlg) { harness::ClickButton(dlg, IDOK); }, "Track Editor");
    PostEnabledCommand(ID_EDIT_TRACK);
    ASSERT_TRUE(harness::ModalActionsDone());
    ASSERT_EQ(name, pasted[0]);
    ASSERT_EQ(description, pasted[1]);
    ASSERT_EQ(name, doc->m_Track.m_TrackName);

    const std::string path = TempPath("corvane_pasted_track_name.cvn");
    ::DeleteFileA(path.c_str());
    ASSERT_TRUE(SaveAsThroughDialog(path));
    ASSERT_FALSE(doc->IsModified());
    const int open = DocumentCount();
    PostEnabledCommand(ID_FILE_CLOSE);
    ASSERT_EQ(open - 1, DocumentCount()) << "the document is still open";
    doc = nullptr;

    CCorvaneDoc* reopened = OpenThroughDialog(path);
    ASSERT_NE(nullptr, reopened) << (boxes.Boxes().empty() ? "" : boxes.Boxes().front().text);
    EXPECT_EQ(name, reopened->m_Track.m_TrackName);
    EXPECT_EQ(description, reopened->m_Track.m_Description);
    EXPECT_GT(reopened->m_Track.m_NumPoints, 3);
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front().text;
    ::DeleteFileA(path.c_str());
}

}  // namespace
