// Windows of a document as a user meets them, each reached through the main frame's commands: the track
// view after a track preset, the sheet's and tables' scroll bars and the mouse wheel, the units the View
// menu switches, and the live run dialog's peaks.
#include "ProgramDriver.h"

#include "AI.h"
#include "MainFrameIds.h"
#include "Presets.h"
#include "RunDialogIds.h"
#include "SpecsFormView_win.h"
#include "TrackView_win.h"
#include "ResultsTableText.h"
#include "ResultsTableView_win.h"
#include "shell/MessageBoxRecorder.h"
#include "harness/Harness.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace program;

namespace {

const int kMonaco = PRESET_TRACK_FIRST + 37;
const int kSpa = PRESET_TRACK_FIRST + 16;
const int kMonza = PRESET_TRACK_FIRST + 34;
const int kPhoenix = PRESET_TRACK_FIRST;

// A new document through File New, the active one afterwards.
CCorvaneDoc* NewDocument()
{
    PostEnabledCommand(ID_FILE_NEW);
    return ActiveDocument();
}

// The whole track lies inside the track view's diagram and fills most of its width or height.
void ExpectWholeTrackShown(CCorvaneDoc* doc)
{
    CTrackView* view = doc->m_pTrackView;
    ASSERT_NE(nullptr, view);
    const CTrack& track = doc->m_Track;
    ASSERT_GT(track.m_NumDivisions, 0);
    EXPECT_FLOAT_EQ(view->GetFullScale(), view->GetScale()) << "not zoomed";
    const CRect& rect = view->GetLayout().track;
    const float corners[2][2] = {{track.m_MinX, track.m_MinY}, {track.m_MaxX, track.m_MaxY}};
    int px[2][2];
    for (int k = 0; k < 2; ++k) {
        track.WorldToRectPixel(corners[k], px[k]);
        EXPECT_GE(px[k][0], rect.left);
        EXPECT_LE(px[k][0], rect.right);
        EXPECT_GE(px[k][1], rect.top);
        EXPECT_LE(px[k][1], rect.bottom);
    }
    const float across = static_cast<float>(px[1][0] - px[0][0]) / rect.Width();
    const float down = static_cast<float>(px[0][1] - px[1][1]) / rect.Height();
    EXPECT_GT(std::max(across, down), 0.8f) << "the track fills the diagram";
}

std::string ItemText(HWND dlg, int id)
{
    char text[64] = "";
    ::GetDlgItemTextA(dlg, id, text, sizeof text);
    return text;
}

bool HasOwnBar(CWnd* wnd, DWORD bar) { return (wnd->GetStyle() & bar) != 0; }

// Formula 1 on the one-mile oval in a new document, from the presets as a user picks them.
CCorvaneDoc* FormulaOneOnPhoenix()
{
    CCorvaneDoc* doc = NewDocument();
    if (!doc)
        return nullptr;
    for (int preset : {kPhoenix, PRESET_VEHICLE_LAST, PRESET_SUSPENSION_FIRST + 12, PRESET_ENGINE_FIRST + 24,
                       PRESET_MANUAL_LAST, PRESET_COUPLING_CLUTCH, PRESET_AXLE_FIRST + 2, PRESET_STYLE_LAST,
                       PRESET_WEATHER_FIRST + 2})
        PostEnabledCommand(preset);
    doc->m_RedlineRPM.SetValue(14000.0f);
    return doc;
}

}  // namespace

TEST(ViewsInUse, ATrackPresetShowsTheWholeNewTrack)
{
    BuiltInTracksScope tracks;
    NewDocumentsScope scope;
    CCorvaneDoc* doc = NewDocument();
    ASSERT_NE(nullptr, doc);
    // Monaco on a new document, Spa after Monaco, Spa again after zooming in, and a small track after a
    // large one.
    const struct {
        int preset;
        const char* name;
        bool zoomFirst;
    } steps[] = {{kMonaco, "Monaco", false}, {kSpa, "Spa-Francorchamps", false}, {kSpa, "Spa-Francorchamps", true},
                 {kMonza, "Monza", true}, {kMonaco, "Monaco", false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.zoomFirst) {
            PostEnabledCommand(ID_TRACK_ZOOM_IN);
            PostEnabledCommand(ID_TRACK_ZOOM_IN);
            ASSERT_LT(doc->m_pTrackView->GetScale(), doc->m_pTrackView->GetFullScale());
        }
        PostEnabledCommand(step.preset);
        EXPECT_STREQ(step.name, doc->m_TrackType.GetText());
        ExpectWholeTrackShown(doc);
    }
    harness::SaveScreenshot(MainFrame()->m_hWnd, "program_track_preset_whole_track");
}

TEST(ViewsInUse, TheSheetAndTheTablesScrollWithTheSharedBarsOnlyAndTheWheelScrollsTheSheet)
{
    NewDocumentsScope scope;
    CCorvaneDoc* doc = NewDocument();
    ASSERT_NE(nullptr, doc);
    CChildFrame* child = ActiveChild();
    ASSERT_NE(nullptr, child);
    CWnd* sheet = doc->m_pSpecsView;
    ASSERT_NE(nullptr, sheet);
    // A pane lower than the sheet, as on a small screen.
    child->GetLeftTabs()->ActivateTab(0);
    harness::PumpUntilIdle();
    CRect pane;
    child->GetLeftTabs()->GetClientRect(&pane);
    const struct {
        CWnd* view;
        const char* name;
    } views[] = {{sheet, "sheet"}, {doc->m_pResultsView, "table"}};
    for (const auto& v : views) {
        ASSERT_NE(nullptr, v.view) << v.name;
        EXPECT_FALSE(HasOwnBar(v.view, WS_VSCROLL)) << v.name << ": no vertical bar of its own";
        EXPECT_FALSE(HasOwnBar(v.view, WS_HSCROLL)) << v.name << ": no horizontal bar of its own";
    }
    CScrollBar* vbar = sheet->GetScrollBarCtrl(SB_VERT);
    ASSERT_NE(nullptr, vbar) << "the tab window's shared bar";
    EXPECT_TRUE(vbar->IsWindowVisible());
    harness::SaveScreenshot(MainFrame()->m_hWnd, "program_sheet_scroll_bars");

    SCROLLINFO info = {};
    ASSERT_TRUE(vbar->GetScrollInfo(&info, SIF_ALL));
    ASSERT_GT(info.nMax - static_cast<int>(info.nPage), 0) << "the sheet is taller than its pane";
    const int before = sheet->GetScrollPos(SB_VERT);
    CRect rect;
    sheet->GetWindowRect(&rect);
    // One notch of the wheel down, over the sheet, scrolls it down; one up scrolls it back.
    sheet->SetFocus();
    sheet->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(rect.left + 20, rect.top + 20));
    const int down = sheet->GetScrollPos(SB_VERT);
    EXPECT_GT(down, before);
    sheet->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(rect.left + 20, rect.top + 20));
    EXPECT_EQ(before, sheet->GetScrollPos(SB_VERT));
}

TEST(ViewsInUse, MetricUnitsSwitchTheVehiclesDimensionsAndDisplacementAndNothingElse)
{
    BuiltInTracksScope tracks;
    NewDocumentsScope scope;
    CCorvaneDoc* doc = NewDocument();
    ASSERT_NE(nullptr, doc);
    for (int preset : {kMonza, PRESET_VEHICLE_LAST, PRESET_SUSPENSION_FIRST + 12, PRESET_ENGINE_FIRST + 24})
        PostEnabledCommand(preset);
    const float weight = doc->m_Vehicle.m_Weight.GetValue();
    const float displacement = doc->m_EngineDisplacement.GetValue();
    const float miles = doc->m_TrackLengthMiles.GetValue();
    const float wheelRate = doc->m_WheelRate.GetValue();
    ASSERT_TRUE(doc->m_WheelRate.IsValid());

    PostEnabledCommand(ID_UNITS_METRIC);
    EXPECT_EQ(1, doc->GetUnitSystem());
    CSimSpecFloat* switched[] = {&doc->m_Vehicle.m_Weight,         &doc->m_Vehicle.m_CGHeight,
                                 &doc->m_Vehicle.m_FrontalArea,    &doc->m_Vehicle.m_FrontTrack,
                                 &doc->m_Vehicle.m_RearTrack,      &doc->m_Vehicle.m_Wheelbase,
                                 &doc->m_Vehicle.m_WingLength[0],  &doc->m_Vehicle.m_WingLength[1],
                                 &doc->m_Vehicle.m_WingWidth[0],   &doc->m_Vehicle.m_WingWidth[1],
                                 &doc->m_EngineDisplacement};
    for (CSimSpecFloat* value : switched)
        EXPECT_FALSE(value->IsEnglish()) << value->GetName();
    EXPECT_NEAR(weight * 0.45359f, doc->m_Vehicle.m_Weight.GetValue(), 0.5f);
    EXPECT_NEAR(displacement * 16.38706f, doc->m_EngineDisplacement.GetValue(), 0.5f);
    // By the document's rules every other value keeps its US unit: the track length, the wheel rates read
    // off the suspension, the power curve, the weather and the driver, and the results tables.
    for (CSimSpecFloat* value : {&doc->m_TrackLengthMiles, &doc->m_TrackLengthFeet, &doc->m_WheelRate,
                                 &doc->m_Weather.m_Temperature, &doc->m_ShiftTime})
        EXPECT_TRUE(value->IsEnglish()) << value->GetName();
    EXPECT_FLOAT_EQ(miles, doc->m_TrackLengthMiles.GetValue());
    EXPECT_FLOAT_EQ(wheelRate, doc->m_WheelRate.GetValue());
    harness::SaveScreenshot(MainFrame()->m_hWnd, "program_sheet_metric");

    PostEnabledCommand(ID_UNITS_US);
    EXPECT_NEAR(weight, doc->m_Vehicle.m_Weight.GetValue(), 0.01f);
    EXPECT_NEAR(displacement, doc->m_EngineDisplacement.GetValue(), 0.01f);
}

TEST(ViewsInUse, TheLiveRunsMaximaNeverFallDuringTheRun)
{
    BuiltInTracksScope tracks;
    NewDocumentsScope scope;
    MessageBoxRecorder recorder;
    CCorvaneDoc* doc = FormulaOneOnPhoenix();
    ASSERT_NE(nullptr, doc);

    float shownSpeed = 0.0f, shownRpm = 0.0f, simPeak = 0.0f;
    int readings = 0, speedFalls = 0, rpmFalls = 0, simFalls = 0;
    harness::WhenModal(
        [&](HWND dlg) {
            // Every repaint's read-outs until the run ends (or long enough to pass a few corners).
            DispatchUntil(
                [&] {
                    const float sim = g_AI.s.MaxSpeed;
                    simFalls += sim < simPeak;
                    simPeak = sim;
                    const std::string speed = ItemText(dlg, IDC_SIM_MAX_SPEED), rpm = ItemText(dlg, IDC_SIM_MAX_RPM);
                    if (speed.empty() || rpm.empty())
                        return false;
                    const float s = std::strtof(speed.c_str(), nullptr), r = std::strtof(rpm.c_str(), nullptr);
                    speedFalls += s < shownSpeed;
                    rpmFalls += r < shownRpm;
                    shownSpeed = s;
                    shownRpm = r;
                    ++readings;
                    return g_AI.s.Done != 0;
                },
                60000);
            harness::SaveScreenshot(dlg, "program_live_run_maxima");
            if (::IsWindow(dlg))
                ::PostMessage(dlg, WM_COMMAND, IDCANCEL, 0);
        },
        "Sim Run");
    PostEnabledCommand(ID_SIM_RUN_REAL_TIME);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_GT(readings, 10);
    EXPECT_GT(shownSpeed, 0.0f);
    EXPECT_EQ(0, speedFalls) << "\"Max Speed\" fell";
    EXPECT_EQ(0, rpmFalls) << "\"Max RPM\" fell";
    // The simulator's own peak falls back whenever the lap search replays an earlier step: what the run
    // went through, for the record.
    RecordProperty("simulator_peak_falls", simFalls);
}

TEST(ViewsInUse, AfterACancelledLiveRunTheTableShowsNoLapFiguresBesideGearTimes)
{
    BuiltInTracksScope tracks;
    NewDocumentsScope scope;
    MessageBoxRecorder recorder;
    CCorvaneDoc* doc = FormulaOneOnPhoenix();
    ASSERT_NE(nullptr, doc);
    harness::WhenModal(
        [&](HWND dlg) {
            // Cancelled as soon as the run shows its first values, long before its timed lap ends.
            DispatchUntil([&] { return !ItemText(dlg, IDC_SIM_MAX_SPEED).empty(); }, 60000);
            harness::ClickButton(dlg, IDCANCEL);
        },
        "Sim Run");
    PostEnabledCommand(ID_SIM_RUN_REAL_TIME);
    ASSERT_TRUE(harness::ModalActionsDone());
    ASSERT_FALSE(doc->m_Results.IsLapFinished()) << "cancelled inside the run-up";
    ActiveChild()->GetLeftTabs()->ActivateTab(2);
    harness::PumpUntilIdle();
    harness::SaveScreenshot(MainFrame()->m_hWnd, "program_table_after_cancelled_live_run");
    const CTableText text = MakePerformanceText(*doc);
    for (int row : {1, 2, 5, 6})
        EXPECT_STREQ("***", text.GetText(row, 1)) << "lap figure in row " << row;
    for (int gear = 1; gear <= RESULTS_NUM_GEARS; ++gear)
        EXPECT_STREQ("***", text.GetText(gear, 3)) << "gear " << gear;
    ActiveChild()->GetLeftTabs()->ActivateTab(0);
    harness::PumpUntilIdle();
}
