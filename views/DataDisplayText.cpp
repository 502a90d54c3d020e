// The Data Display window's texts for one sample (both builds).
#include "DataDisplayText.h"

#include "Results.h"
#include "ResultsTableText.h"
#include "TrackViewGeometry.h"
#include "Units.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns the radian angles from GetAngles into degrees for the pitch and roll rows.
const float kRadToDeg = 180.0f / kPi;
// The engine speed channel holds rpm / 10.
const float kEngineSpeedChannelScale = 10.0f;
// The throttle and brake gauges run from 0 to this value; the steer gauge spans kSteerGaugeLimit
// either side of 0.
const float kPedalMax = 100.0f;        // %
const float kSteerGaugeLimit = 45.0f;  // deg either way

// One label and value of the upper table; row r of kLeftRows and of kRightRows share one screen
// line.
struct ChannelRow {
    const char* label;
    int channel;
    const char* format;
};

// Each format takes one double; the engine speed row is multiplied by kEngineSpeedChannelScale
// before it is formatted.
const ChannelRow kLeftRows[kDataPairRows] = {{"Speed:", CHANNEL_SPEED, "%.1f mph"},
                                             {"Lat. G:", CHANNEL_LATERAL_ACC, "%.1f"},
                                             {"Lon. G:", CHANNEL_LONG_ACC, "%.1f"},
                                             {"Eng. Spd:", CHANNEL_ENGINE_SPEED, "%.1f rpm"},
                                             {"Eng. Trq:", CHANNEL_ENGINE_TORQUE, "%.1f ft lbs"},
                                             {"Eng. Pwr:", CHANNEL_ENGINE_POWER, "%.1f hp"}};

const ChannelRow kRightRows[kDataPairRows] = {{"Body Drag:", CHANNEL_BODY_DRAG, "%.1f lbs"},
                                              {"Body Lift:", CHANNEL_BODY_LIFT, "%.1f lbs"},
                                              {"Front Wing Drag:", CHANNEL_FRONT_WING_DRAG, "%.1f lbs"},
                                              {"Front Wing Lift:", CHANNEL_FRONT_WING_LIFT, "%.1f lbs"},
                                              {"Rear Wing Drag:", CHANNEL_REAR_WING_DRAG, "%.1f lbs"},
                                              {"Rear Wing Lift:", CHANNEL_REAR_WING_LIFT, "%.1f lbs"}};

// offset is the per-corner channel that CornerChannelId combines with a corner index to find that
// corner's channel.
struct WheelRow {
    const char* label;
    int offset;
    bool slip;  // shows "OG" for a wheel off the ground
};

// Only the three rows flagged slip are replaced by "OG"; every other row shows its number even for
// a wheel off the ground.
const WheelRow kWheelRows[kDataWheelRows] = {{"Susp. Comp (in):", CORNER_COMPRESSION, false},
                                             {"Spring Force (lbs):", CORNER_SPRING_FORCE, false},
                                             {"Damper Vel. (in/s):", CORNER_DAMPER_VELOCITY, false},
                                             {"Damper Force. (lbs):", CORNER_DAMPER_FORCE, false},
                                             {"Slip Ang (deg):", CORNER_SLIP_ANGLE, true},
                                             {"Slip Ratio (%):", CORNER_SLIP_RATIO, true},
                                             {"Slip Total:", CORNER_TOTAL_SLIP, true},
                                             {"Tire Spd. (rpm):", CORNER_TIRE_SPEED, false},
                                             {"Tire Load (lbs):", CORNER_VERTICAL_LOAD, false},
                                             {"Tire Force (lbs):", CORNER_DRIVE_FORCE, false}};

// Pitch and roll come from the sample's angle vector; the other two attitude rows read channels
// directly.
const char* const kAttitudeLabels[kDataAttitudeRows] = {"Yaw:", "Pitch:", "Roll:", "Yaw Rate:"};
const char* const kGaugeLabels[kDataGauges] = {"Throttle:", "Brake:", "Steer:"};
// The widest texts a value column holds: a left value with the longest unit, a gauge's value, a right value
// (aero loads), a wheel value.
const char* const kWidestLeftValue = "-0000.0 ft lbs";
const char* const kWidestGaugeValue = "-000.0 deg";
const char* const kWidestRightValue = "-0000.0 lbs";
const char* const kWidestWheelValue = "-0000.0";
// Rows of text and rules, top to bottom: time and distance, rule, six pairs and four attitude rows, rule,
// three gauges and the gear, rule, the wheel heading and ten wheel rows, rule.
const int kDataTextRows = 2 + kDataPairRows + kDataAttitudeRows + kDataGauges + 1 + 1 + kDataWheelRows;
// Each rule takes half a text line, matching the rule lambda in the window's paint code.
const int kDataRules = 4;

// The label pointer is stored as it is, not copied, so it must outlive the item; every caller here
// passes a string literal from this file.
CDataItem Item(const char* label, const char* format, float value)
{
    CDataItem item;
    item.label = label;
    item.value = FormatDataValue(format, value);
    return item;
}

}  // namespace

// NaN and infinity print "***" instead of the library's own text; a finite value is widened to
// double because the variable-argument format reads %f as a double.
CString FormatDataValue(const char* format, float value)
{
    CString text;
    if (!std::isfinite(value))
        text = "***";
    else
        text.Format(format, static_cast<double>(value));
    return text;
}

CDataDisplayText MakeDataDisplayText(const CResults& results, int sample)
{
    CDataDisplayText text;
    // Without samples the text keeps hasSamples false and empty items, so callers must check
    // hasSamples before drawing.
    if (!results.IsAllocated() || results.count <= 0)
        return text;
    text.hasSamples = true;
    // ClampSample limits the requested sample to the run's samples, and text.sample records the
    // one actually shown, which can differ from the request.
    const int i = ClampSample(sample, results.count);
    text.sample = i;
    // Every row reads its channel at the clamped index i, so all rows of one text describe the
    // same sample.
    auto value = [&](int channel) { return results.GetChannel(channel)[i]; };

    text.time.label = "Time:";
    text.time.value = FormatTableTime(value(CHANNEL_LAP_TIME));
    text.distance = Item("Distance:", "%.1f ft", value(CHANNEL_DISTANCE));
    for (int r = 0; r < kDataPairRows; ++r) {
        float v = value(kLeftRows[r].channel);
        // Example: a stored 650.0 is shown as "6500.0 rpm".
        if (kLeftRows[r].channel == CHANNEL_ENGINE_SPEED)
            v *= kEngineSpeedChannelScale;
        text.left[r] = Item(kLeftRows[r].label, kLeftRows[r].format, v);
        text.right[r] = Item(kRightRows[r].label, kRightRows[r].format, value(kRightRows[r].channel));
    }

    // The sample's angles: x roll, y pitch, z heading (rad).
    const CVector3& angles = results.GetAngles()[i];
    text.attitude[0] = Item(kAttitudeLabels[0], "%.1f deg", value(CHANNEL_SIDESLIP));
    // Pitch is the y angle and roll the x angle; 0.1 rad shows as "5.7 deg".
    text.attitude[1] = Item(kAttitudeLabels[1], "%.1f deg", angles.y * kRadToDeg);
    text.attitude[2] = Item(kAttitudeLabels[2], "%.1f deg", angles.x * kRadToDeg);
    text.attitude[3] = Item(kAttitudeLabels[3], "%.1f deg/s", value(CHANNEL_YAW_RATE));

    const float throttle = value(CHANNEL_THROTTLE), brake = value(CHANNEL_BRAKE), steer = value(CHANNEL_STEER);
    // A gauge is {item, minimum, maximum, from, to}: each bar runs from 0 to its value, so a
    // throttle of 40 fills 40% of the 0 to 100 range.
    text.gauges[0] = {Item(kGaugeLabels[0], "%.1f", throttle), 0.0f, kPedalMax, 0.0f, throttle};
    text.gauges[1] = {Item(kGaugeLabels[1], "%.1f", brake), 0.0f, kPedalMax, 0.0f, brake};
    // Steering to the left (positive) draws its bar to the left of the centre.
    text.gauges[2] = {Item(kGaugeLabels[2], "%.1f deg", steer), -kSteerGaugeLimit, kSteerGaugeLimit, 0.0f, -steer};

    // Example for the steer gauge above: a steer of 10 draws from 0 to -10 within -45 to 45.
    const float gear = value(CHANNEL_GEAR);
    text.gear.label = "Gear:";
    // The magnitude check keeps the float-to-int conversion inside int range: 3.0 prints "3",
    // while NaN or 2e9 prints "***".
    if (std::isfinite(gear) && std::fabs(gear) < 1e9f)
        text.gear.value.Format("%d", static_cast<int>(gear));
    else
        text.gear.value = "***";

    for (int r = 0; r < kDataWheelRows; ++r) {
        text.wheels[r].label = kWheelRows[r].label;
        for (int c = 0; c < NUM_CORNERS; ++c) {
            // A wheel counts as off the ground only when its total slip equals kOffGroundSlip
            // exactly.
            const bool offGround = results.GetChannel(CornerChannelId(c, CORNER_TOTAL_SLIP))[i] == kOffGroundSlip;
            if (kWheelRows[r].slip && offGround)
                text.wheels[r].values[c] = "OG";
            else
                text.wheels[r].values[c] =
                    FormatDataValue("%.1f", results.GetChannel(CornerChannelId(c, kWheelRows[r].offset))[i]);
        }
    }
    return text;
}

// Columns are placed left to right, each at the larger of its usual place and the room the text
// before it needs; h only enters the height.
CDataDisplayLayout LayoutDataDisplay(const std::function<int(const char*)>& textWidth, int h, int cw)
{
    // The "WHEEL DATA" heading competes with the wheel row labels for the room before the first
    // wheel column.
    int widestLeft = 0, widestRight = 0, widestWheel = textWidth("WHEEL DATA");
    for (const char* label : {"Time:", "Distance:", "Gear:"})
        widestLeft = std::max(widestLeft, textWidth(label));
    for (int r = 0; r < kDataPairRows; ++r) {
        widestLeft = std::max(widestLeft, textWidth(kLeftRows[r].label));
        widestRight = std::max(widestRight, textWidth(kRightRows[r].label));
    }
    for (const char* label : kAttitudeLabels)
        widestLeft = std::max(widestLeft, textWidth(label));
    for (const char* label : kGaugeLabels)
        widestLeft = std::max(widestLeft, textWidth(label));
    for (const WheelRow& row : kWheelRows)
        widestWheel = std::max(widestWheel, textWidth(row.label));

    CDataDisplayLayout l;
    const int gap = 2 * cw;
    const int w = textWidth(kWidestWheelValue);
    // c1 leaves room for "Eng Spd:" plus two character widths, or for the widest left label plus
    // one, whichever is larger.
    l.c1 = std::max(textWidth("Eng Spd:") + gap, widestLeft + cw) + kDataMargin;
    // c2 must clear the wheel labels and also the gauge values written at c1, since each gauge bar
    // starts at c2.
    l.c2 = std::max({textWidth("Wheel Spd. (rpm):") + gap + kDataMargin, widestWheel + cw + kDataMargin,
                     l.c1 + textWidth(kWidestGaugeValue) + cw});
    // c3 follows either one wheel column at c2 or the longest left value at c1; with w 50, gap 16
    // and c2 200 it is at least 266.
    l.c3 = std::max(l.c2 + gap + w, l.c1 + textWidth(kWidestLeftValue) + gap);
    l.c4 = l.c3 + gap + w;
    // c5 clears both a wheel column at c4 and the widest right-hand label written at c3.
    l.c5 = std::max(l.c4 + gap + w, l.c3 + widestRight + cw);
    l.c6 = l.c5 + gap + w;
    // The width covers the last wheel column ending at c6 or the widest right value at c5, plus
    // the margin.
    l.width = std::max(l.c6, l.c5 + textWidth(kWidestRightValue)) + kDataMargin;
    // Example: h 16 gives 5 + 27 * 16 + 4 * 8 + 5 = 474 pixels.
    l.height = kDataMargin + kDataTextRows * h + kDataRules * (h / 2) + kDataMargin;
    return l;
}
