// The run dialogs' displayed values.
#include "RunDisplay.h"

#include "shell/NumberFormat.h"
#include "ResultSample.h"
#include "RunDialogIds.h"
#include "SimTest.h"
#include "Units.h"

#include <cmath>

namespace {

// Limits of the track zoom steps, and the range of the live worker's steps per cycle.
const float kMinTrackScale = 0.1f;  // ft per pixel
const float kMaxTrackScale = 100.0f;
const int kMinSteps = 1;
const int kMaxSteps = 50;
// The G-G ellipse's inset from the pane's sides and from its top and bottom, pixels.
const int kGGInsetX = 14;
const int kGGInsetY = 18;

// `format` must take exactly one double.
CString Formatted(const char* format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}

// Appends without clearing `out`, so each builder adds to what the caller already holds.
void Add(std::vector<DialogText>& out, int id, const CString& text) { out.push_back({id, text}); }

}  // namespace

int OverallProgressPosition(int lap, int numDivisions, int currentDivision, int startDivision)
{
    const float base = lap == 0 ? 25.0f : 50.0f;
    const float span = lap == 0 ? 24.9f : 49.9f;
    if (numDivisions <= 0)
        return static_cast<int>(base);
    // Adding numDivisions first keeps the remainder non-negative when the current division is
    // below the start; with 100 divisions, current 10 and start 90, past is 20, and on lap 1 the
    // bar sits at 50 + 49.9 x 0.2 = 59.98, truncated to 59.
    int past = (numDivisions + currentDivision - startDivision) % numDivisions;
    // Covers division numbers far enough outside the loop that the sum above is still negative.
    if (past < 0)
        past += numDivisions;
    return static_cast<int>(base + span * static_cast<float>(past) / static_cast<float>(numDivisions));
}

int BrakingProgressPosition(int searchState, int searchStep)
{
    // Step 10 gives 0 and step 3 gives 70; any other search state leaves the bar empty.
    return searchState == SEARCH_BRAKE_POINT ? (10 - searchStep) * 10 : 0;
}

const char* ProgressStatusText(int laps, int runStatus)
{
    if (laps <= 0)
        return "Getting Up To Speed";
    return runStatus != STATUS_NO_PROBLEM ? "Adjusting Controls" : "Runing Test Lap";
}

const char* RunStateText(int runStatus, const char* otherwise)
{
    const char* words = GetRunStatusText(runStatus);
    // An empty status text counts as having no words.
    return *words ? words : otherwise;
}

unsigned short RunEndMessage(int runStatus, int runFailure)
{
    const unsigned short kRunTimeError = 78;
    // A failed run stopped by the user ends without a message.
    return runStatus == STATUS_RUN_FAILED && runFailure != RUN_STOPPED ? kRunTimeError : 0;
}

void BuildProgressReadouts(const ProgressValues& values, std::vector<DialogText>& out)
{
    Add(out, IDC_PROGRESS_DISTANCE, Formatted("%5.1f ft", values.distance));
    Add(out, IDC_PROGRESS_SPEED, Formatted("%3.1f mph", values.forwardSpeed * kMphPerFtPerSec));
    Add(out, IDC_PROGRESS_ENGINE, Formatted("%3.1f rpm", values.engineSpeed * kRpmPerRadPerSec));
    CString gear;
    // The gear is held from 0, so the first gear shows as 1.
    gear.Format("%1d", values.gear + 1);
    Add(out, IDC_RUN_GEAR, gear);
}

// The comparison is exact: 999.999 is still shown as a number.
CString SlipTotalText(float slip) { return slip == 1000.0f ? CString("OG") : Formatted("%2.3f", slip); }

void LiveRunPeaks::Take(float maxSpeed, float maxRpm)
{
    // fmax returns the other argument when one is not a number, so a NaN input leaves the peak
    // unchanged; starting at 0, negative inputs never show.
    speed = std::fmax(speed, maxSpeed);
    rpm = std::fmax(rpm, maxRpm);
}

void BuildLiveReadouts(const CResultSample& sample, const LiveRunFacts& facts, std::vector<DialogText>& out)
{
    auto value = [&](int channel) { return sample.Channel(channel); };
    CString text;
    FormatElapsedTime(facts.elapsedMs, text);
    Add(out, IDC_SIM_RUN_TIME, text);
    Add(out, IDC_RUN_STATE, RunStateText(facts.runStatus, ""));
    const float distance = value(CHANNEL_DISTANCE);
    // A track length of 0 or less shows 0 percent instead of dividing by it.
    const float complete = facts.trackLength > 0.0f ? distance / facts.trackLength * 100.0f : 0.0f;
    Add(out, IDC_SIM_COMPLETE, Formatted("%3.1f", complete));
    Add(out, IDC_SIM_DISTANCE, Formatted("%5.1f ft", distance));
    // The lap time channel is in seconds; it is turned into milliseconds for the elapsed-time
    // formatter.
    const float lapMs = value(CHANNEL_LAP_TIME) * 1000.0f;
    // Zero or negative times are clamped to 0 before the conversion to unsigned, which a negative
    // float could not survive.
    FormatElapsedTime(lapMs > 0.0f ? static_cast<unsigned>(lapMs) : 0u, text);
    Add(out, IDC_RUN_ELAPSED, text);
    Add(out, IDC_SIM_MAX_SPEED, Formatted("%.2f", facts.maxSpeed * kMphPerFtPerSec));
    Add(out, IDC_SIM_MAX_RPM, Formatted("%.2f", facts.maxRpm));

    Add(out, IDC_SIM_THROTTLE, Formatted("%.2f", value(CHANNEL_THROTTLE)));
    Add(out, IDC_SIM_BRAKE, Formatted("%.2f", value(CHANNEL_BRAKE)));
    Add(out, IDC_SIM_STEER, Formatted("%.2f deg", value(CHANNEL_STEER)));
    text.Format("%2d", static_cast<int>(value(CHANNEL_GEAR)));
    Add(out, IDC_RUN_GEAR, text);
    Add(out, IDC_SIM_SPEED, Formatted("%3.2f mph", value(CHANNEL_SPEED)));
    // The engine speed channel is multiplied by 10 before it is shown.
    Add(out, IDC_SIM_ENGINE_SPEED, Formatted("%3.1f rpm", value(CHANNEL_ENGINE_SPEED) * 10.0f));
    Add(out, IDC_SIM_LAT_G, Formatted("%3.2f", value(CHANNEL_LATERAL_ACC)));
    Add(out, IDC_SIM_LON_G, Formatted("%3.2f", value(CHANNEL_LONG_ACC)));
    Add(out, IDC_SIM_ENGINE_POWER, Formatted("%3.1f hp", value(CHANNEL_ENGINE_POWER)));
    Add(out, IDC_SIM_ENGINE_TORQUE, Formatted("%3.1f ftlb", value(CHANNEL_ENGINE_TORQUE)));
    Add(out, IDC_SIM_YAW, Formatted("%3.2f deg", value(CHANNEL_SIDESLIP)));
    Add(out, IDC_SIM_PITCH, Formatted("%3.2f deg", value(CHANNEL_PITCH)));
    Add(out, IDC_SIM_ROLL, Formatted("%3.2f deg", value(CHANNEL_ROLL)));
    Add(out, IDC_SIM_YAW_RATE, Formatted("%3.2f deg", value(CHANNEL_YAW_RATE)));
    Add(out, IDC_SIM_FRONT_WING_LIFT, Formatted("%3.2f lbs", value(CHANNEL_FRONT_WING_LIFT)));
    Add(out, IDC_SIM_FRONT_WING_DRAG, Formatted("%3.2f lbs", value(CHANNEL_FRONT_WING_DRAG)));
    Add(out, IDC_SIM_REAR_WING_LIFT, Formatted("%3.2f lbs", value(CHANNEL_REAR_WING_LIFT)));
    Add(out, IDC_SIM_REAR_WING_DRAG, Formatted("%3.2f lbs", value(CHANNEL_REAR_WING_DRAG)));
    Add(out, IDC_SIM_BODY_DRAG, Formatted("%3.2f lbs", value(CHANNEL_BODY_DRAG)));
    Add(out, IDC_SIM_BODY_LIFT, Formatted("%3.2f lbs", value(CHANNEL_BODY_LIFT)));
    // The sum of the three drag read-outs shown just above.
    const float totalDrag = value(CHANNEL_BODY_DRAG) + value(CHANNEL_FRONT_WING_DRAG) + value(CHANNEL_REAR_WING_DRAG);
    Add(out, IDC_SIM_TOTAL_DRAG, Formatted("%3.2f lbs", totalDrag));

    // Each corner's item id is its base id plus the corner index, so every base id needs
    // NUM_CORNERS consecutive ids.
    for (int c = 0; c < NUM_CORNERS; ++c) {
        auto corner = [&](int offset) { return value(CornerChannelId(c, offset)); };
        Add(out, IDC_SIM_SPRING_COMP + c, Formatted("%2.2f", corner(CORNER_COMPRESSION)));
        Add(out, IDC_SIM_SPRING_FORCE + c, Formatted("%2.2f", corner(CORNER_SPRING_FORCE)));
        Add(out, IDC_SIM_DAMPER_VEL + c, Formatted("%2.2f", corner(CORNER_DAMPER_VELOCITY)));
        Add(out, IDC_SIM_DAMPER_FORCE + c, Formatted("%2.2f", corner(CORNER_DAMPER_FORCE)));
        Add(out, IDC_SIM_SLIP_ANGLE + c, Formatted("%2.3f", corner(CORNER_SLIP_ANGLE)));
        Add(out, IDC_SIM_SLIP_RATIO + c, Formatted("%2.3f", corner(CORNER_SLIP_RATIO)));
        Add(out, IDC_SIM_SLIP_TOTAL + c, SlipTotalText(corner(CORNER_TOTAL_SLIP)));
        Add(out, IDC_SIM_WHEEL_SPEED + c, Formatted("%2.1f", corner(CORNER_TIRE_SPEED)));
        Add(out, IDC_SIM_TIRE_LOAD + c, Formatted("%2.2f", corner(CORNER_VERTICAL_LOAD)));
        Add(out, IDC_SIM_TIRE_LON_FORCE + c, Formatted("%2.2f", corner(CORNER_DRIVE_FORCE)));
    }
}

float ZoomInScale(float scale)
{
    const float zoomed = scale * 2.0f / 3.0f;
    // A scale of 0.12 zooms to 0.08, which is raised to 0.1.
    return zoomed < kMinTrackScale ? kMinTrackScale : zoomed;
}

float ZoomOutScale(float scale)
{
    const float zoomed = scale * 1.5f;
    // A scale of 80 zooms to 120, which is held at 100.
    return zoomed > kMaxTrackScale ? kMaxTrackScale : zoomed;
}

bool GGLineEnd(int width, int height, float latG, float lonG, int* x, int* y)
{
    const float g = std::sqrt(latG * latG + lonG * lonG);
    // Also rejects a magnitude that is not a number.
    if (!(g > 0.0f))
        return false;
    *x = width / 2 + static_cast<int>(latG * static_cast<float>((width - 2 * kGGInsetX) / 2) / g);
    *y = height / 2 - static_cast<int>(lonG * static_cast<float>((height - 2 * kGGInsetY) / 2) / g);
    return true;
}

int StepsPerCycle(int sliderPosition)
{
    // A slider at 0 gives 1 and one at 80 gives 50.
    return sliderPosition < kMinSteps ? kMinSteps : sliderPosition > kMaxSteps ? kMaxSteps : sliderPosition;
}
