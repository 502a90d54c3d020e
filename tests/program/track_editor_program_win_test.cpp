// The track editor opened in the program by the document's Edit Track command: its point panel paints on
// the dialog's face colour.
#include "ProgramDriver.h"

#include "MainFrameIds.h"
#include "TrackEditorIds.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <cstdio>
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

}  // namespace
