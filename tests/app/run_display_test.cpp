// What the run dialogs show: bar positions, status lines, read-out texts, zoom steps and the G-G line.
#include "ResultSample.h"
#include "RunDialogIds.h"
#include "RunDisplay.h"
#include "SimTest.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Gathers the dialog texts into a map keyed by item id, converting each text through its const
// char* form; a repeated id fails the test but does not stop it, and the later text replaces the
// earlier one.
std::map<int, std::string> ById(const std::vector<DialogText>& texts)
{
    std::map<int, std::string> out;
    for (const DialogText& t : texts) {
        // The count must be checked before the assignment below, since after it every id would
        // count once.
        EXPECT_EQ(0u, out.count(t.id)) << "item " << t.id << " written twice";
        out[t.id] = static_cast<const char*>(t.text);
    }
    return out;
}

}  // namespace

// One row of the overall-bar table: the lap (0 or 1), the number of divisions in the loop, the
// current and start divisions, and the expected bar position.
struct OverallCase {
    int lap, divisions, current, start, position;
};

TEST(RunDisplay, TheOverallBarMovesFrom25To50InTheFirstLapAndFrom50To100InTheSecond)
{
    // Lap 0 fills the range from 25 toward 50 and lap 1 from 50 toward 100, by how far the current
    // division is past the start, counted forward across the wrap (division 9 with start 10 is 99
    // divisions on). The results stay below the next lap's start (49 and 99), and zero divisions
    // gives the lap's start rather than a division by zero.
    const OverallCase cases[] = {
        {0, 100, 10, 10, 25},   // on the start division
        {0, 100, 60, 10, 37},   // half the loop past it: 25 + 12.45
        {0, 100, 9, 10, 49},    // one division short of the line, across the wrap
        {1, 100, 60, 10, 74},   // 50 + 24.95
        {1, 100, 9, 10, 99},
        {0, 0, 5, 0, 25},       // no divisions: the lap's start
        {1, 0, 5, 0, 50},
    };
    // The streamed lap and division name the failing row, since the loop reports all rows under
    // one test.
    for (const OverallCase& c : cases)
        EXPECT_EQ(c.position, OverallProgressPosition(c.lap, c.divisions, c.current, c.start))
            << "lap " << c.lap << " division " << c.current;
}

// The bar only moves in SEARCH_BRAKE_POINT; the three shown steps fit (10 - step) * 10, so step 10
// gives 0, 5 gives 50 and 1 gives 90.
TEST(RunDisplay, TheBrakingBarFillsAsTheSearchStepShrinksOnlyWhileABrakingPointIsSought)
{
    EXPECT_EQ(0, BrakingProgressPosition(SEARCH_BRAKE_POINT, 10));
    EXPECT_EQ(50, BrakingProgressPosition(SEARCH_BRAKE_POINT, 5));
    EXPECT_EQ(90, BrakingProgressPosition(SEARCH_BRAKE_POINT, 1));
    // The same step of 1 that gives 90 while searching gives 0 in any other search mode.
    EXPECT_EQ(0, BrakingProgressPosition(SEARCH_RUN, 1));
    EXPECT_EQ(0, BrakingProgressPosition(SEARCH_ESTIMATE, 1));
}

// In lap 0 the status line is the same whatever the status; from lap 1 it depends on the status.
TEST(RunDisplay, StatusLinesFollowTheLapAndTheLastRecord)
{
    EXPECT_STREQ("Getting Up To Speed", ProgressStatusText(0, STATUS_OVERSTEER));
    EXPECT_STREQ("Runing Test Lap", ProgressStatusText(1, STATUS_NO_PROBLEM));
    EXPECT_STREQ("Adjusting Controls", ProgressStatusText(1, STATUS_UNDERSTEER));
    EXPECT_STREQ("EXCESSIVE YAW", RunStateText(STATUS_EXCESSIVE_YAW, "x"));
    EXPECT_STREQ("NO PROBLEM", RunStateText(STATUS_NO_PROBLEM, "x"));
    // A status with no text of its own, whether 42 or -1 below, falls back to the text passed in.
    EXPECT_STREQ("Runing Test Lap", RunStateText(42, "Runing Test Lap"));
    EXPECT_STREQ("x", RunStateText(-1, "x"));
}

TEST(RunDisplay, TheProgressValuesAreShownInMphRpmAndGearsCountedFromOne)
{
    std::vector<DialogText> texts;
    // The fields are distance in feet, forward speed in ft/s, engine speed in rad/s and a
    // zero-based gear: 88 ft/s * 3600 / 5280 is 60 mph, 1047.1976 rad/s * 60 / (2 * pi) is 10000
    // rpm, and gear 3 is shown as 4.
    BuildProgressReadouts(ProgressValues{1234.56f, 88.0f, 1047.1976f, 3}, texts);
    auto shown = ById(texts);
    EXPECT_EQ("1234.6 ft", shown[IDC_PROGRESS_DISTANCE]);
    EXPECT_EQ("60.0 mph", shown[IDC_PROGRESS_SPEED]);
    EXPECT_EQ("10000.0 rpm", shown[IDC_PROGRESS_ENGINE]);
    EXPECT_EQ("4", shown[IDC_RUN_GEAR]);
}

TEST(RunDisplay, LiveReadoutsComeFromTheChosenSampleWithTheirOwnFormats)
{
    // Zero-initialised, so every channel the test does not set reads 0, which is why the RF slip
    // angle below shows 0.000.
    CResultSample sample = {};
    sample.Channel(CHANNEL_LAP_TIME) = 61.005f;
    sample.Channel(CHANNEL_DISTANCE) = 2640.0f;
    sample.Channel(CHANNEL_ENGINE_SPEED) = 850.0f;
    sample.Channel(CHANNEL_GEAR) = 3.7f;
    sample.Channel(CHANNEL_BODY_DRAG) = 100.0f;
    sample.Channel(CHANNEL_FRONT_WING_DRAG) = 20.5f;
    sample.Channel(CHANNEL_REAR_WING_DRAG) = 30.25f;
    sample.Channel(CHANNEL_TOTAL_DRAG) = -1.0f;  // not what the dialog shows as the total
    sample.Channel(CornerChannelId(LR, CORNER_TOTAL_SLIP)) = 1000.0f;
    sample.Channel(CornerChannelId(RR, CORNER_TOTAL_SLIP)) = 0.5f;
    sample.Channel(CornerChannelId(RR, CORNER_VERTICAL_LOAD)) = 812.346f;
    sample.Channel(CornerChannelId(LF, CORNER_SLIP_ANGLE)) = -2.5f;
    std::vector<DialogText> texts;
    // The facts are the run time in milliseconds, the status, the track length in feet, the peak
    // speed in ft/s and the peak rpm.
    BuildLiveReadouts(sample, LiveRunFacts{61005, STATUS_OVERSTEER, 5280.0f, 220.0f, 12000.0f}, texts);
    auto shown = ById(texts);
    // 61005 ms is 1 minute, 1 second and 5 thousandths, in fields padded to two, two and three
    // characters.
    EXPECT_EQ(" 1: 1:  5", shown[IDC_SIM_RUN_TIME]);
    EXPECT_EQ("OVERSTEER", shown[IDC_RUN_STATE]);
    // 2640 ft of a 5280 ft track is 50.0 per cent.
    EXPECT_EQ("50.0", shown[IDC_SIM_COMPLETE]);
    EXPECT_EQ("2640.0 ft", shown[IDC_SIM_DISTANCE]);
    // The elapsed time comes from the lap-time channel (61.005 s) and gives the same text as the
    // run time from the facts.
    EXPECT_EQ(" 1: 1:  5", shown[IDC_RUN_ELAPSED]);
    // The peak speed is converted (220 ft/s is 150 mph), while the peak rpm is shown as given.
    EXPECT_EQ("150.00", shown[IDC_SIM_MAX_SPEED]);
    EXPECT_EQ("12000.00", shown[IDC_SIM_MAX_RPM]);
    // The engine read-out is ten times the channel value, and the gear channel is truncated (3.7
    // shows as 3) without adding one, unlike the progress read-out.
    EXPECT_EQ("8500.0 rpm", shown[IDC_SIM_ENGINE_SPEED]);
    EXPECT_EQ(" 3", shown[IDC_RUN_GEAR]);
    // The total is the sum of body, front-wing and rear-wing drag, 100 + 20.5 + 30.25 = 150.75,
    // while the total-drag channel's -1 is ignored.
    EXPECT_EQ("150.75 lbs", shown[IDC_SIM_TOTAL_DRAG]);
    // A slip of 1000 is shown as "OG" instead of a number, while 0.5 keeps three decimals.
    EXPECT_EQ("OG", shown[IDC_SIM_SLIP_TOTAL + LR]);
    EXPECT_EQ("0.500", shown[IDC_SIM_SLIP_TOTAL + RR]);
    EXPECT_EQ("812.35", shown[IDC_SIM_TIRE_LOAD + RR]);
    EXPECT_EQ("-2.500", shown[IDC_SIM_SLIP_ANGLE + LF]);
    EXPECT_EQ("0.000", shown[IDC_SIM_SLIP_ANGLE + RF]);
    // Every read-out item of the dialog gets a text: 28 single values and 10 rows of four corners.
    EXPECT_EQ(28u + 40u, shown.size());
}

// A zero track length must give 0.0 per cent rather than a division by zero, and a negative lap
// time shows as zeros.
TEST(RunDisplay, ATrackWithoutLengthShowsNoShareComplete)
{
    CResultSample sample = {};
    sample.Channel(CHANNEL_DISTANCE) = 100.0f;
    sample.Channel(CHANNEL_LAP_TIME) = -0.5f;  // before the line: no negative time to split
    std::vector<DialogText> texts;
    BuildLiveReadouts(sample, LiveRunFacts{0, STATUS_NO_PROBLEM, 0.0f, 0.0f, 0.0f}, texts);
    auto shown = ById(texts);
    EXPECT_EQ("0.0", shown[IDC_SIM_COMPLETE]);
    EXPECT_EQ(" 0: 0:  0", shown[IDC_RUN_ELAPSED]);
}

// In the shown cases, zooming in divides by 1.5 and zooming out multiplies by 1.5, with the result
// held between 0.1 and 100: 0.12 in gives 0.08, held at 0.1, and 80 out gives 120, held at 100.
TEST(RunDisplay, ZoomStepsStayWithinTheTrackScaleLimits)
{
    const struct {
        float scale, in, out;
    } cases[] = {{3.0f, 2.0f, 4.5f}, {0.12f, 0.1f, 0.18f}, {80.0f, 53.333336f, 100.0f}, {0.1f, 0.1f, 0.15f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.in, ZoomInScale(c.scale)) << c.scale;
        EXPECT_FLOAT_EQ(c.out, ZoomOutScale(c.scale)) << c.scale;
    }
}

// In each shown case the line starts from the middle of a 128 by 138 area (64, 69) and reaches the
// ellipse whatever the size of the acceleration: 1.5 and 0.3 both end on the edge, about 50 pixels
// across and 51 down.
TEST(RunDisplay, TheGGLineReachesTheEllipseInTheAccelerationsDirection)
{
    int x = 0, y = 0;
    ASSERT_TRUE(GGLineEnd(128, 138, 1.5f, 0.0f, &x, &y));
    EXPECT_EQ(64 + 50, x);
    EXPECT_EQ(69, y);
    ASSERT_TRUE(GGLineEnd(128, 138, 0.0f, -0.3f, &x, &y));  // braking points down
    EXPECT_EQ(64, x);
    EXPECT_EQ(69 + 51, y);
    // A unit direction of (0.6, 0.8) lands about 50 pixels out, split 30 across and 40 up;
    // positive y moves up on screen.
    ASSERT_TRUE(GGLineEnd(128, 138, 0.6f, 0.8f, &x, &y));
    EXPECT_EQ(64 + 30, x);
    EXPECT_EQ(69 - 40, y);
    EXPECT_FALSE(GGLineEnd(128, 138, 0.0f, 0.0f, &x, &y)) << "no direction without acceleration";
}

// Requested counts are held between 1 and 50, so zero and negative counts still step once.
TEST(RunDisplay, TheWorkerStepsBetweenOneAndFiftyTimesPerCycle)
{
    EXPECT_EQ(1, StepsPerCycle(0));
    EXPECT_EQ(1, StepsPerCycle(-3));
    EXPECT_EQ(25, StepsPerCycle(25));
    EXPECT_EQ(50, StepsPerCycle(51));
}

// Every failure gives message 78 except RUN_STOPPED, which, like a finished or unfailed run, gives
// no message.
TEST(RunDisplay, ARunThatEndsWithoutFinishingLeavesTheRunTimeErrorUnlessTheUserStoppedIt)
{
    struct Case {
        int status, failure;
        unsigned short message;
    } cases[] = {
        {STATUS_FINISHED, RUN_OK, 0},
        {STATUS_NO_PROBLEM, RUN_OK, 0},
        {STATUS_RUN_FAILED, RUN_TOO_LONG, 78},
        {STATUS_RUN_FAILED, RUN_NOT_FINITE, 78},
        {STATUS_RUN_FAILED, RUN_BUDGET_EXHAUSTED, 78},
        {STATUS_RUN_FAILED, RUN_STOPPED, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.message, RunEndMessage(c.status, c.failure)) << c.status << " " << c.failure;
}
