// What the two run dialogs show, worked out from the simulator's values without a window: the progress
// bars' positions, the status lines, the read-out texts, the track zoom steps and the G-G direction.
#pragma once

#include "CString.h"

#include <vector>

struct CResultSample;

// One text for one dialog item.
struct DialogText {
    int id;
    CString text;
};

// The overall bar while lap `lap` is driven (0 the first, 1 the second): 25 + 24.9 x f or 50 + 49.9 x f,
// truncated, where f is how far the car's division lies past the start division, as a share of the
// loop. A track without divisions gives the lap's starting position.
int OverallProgressPosition(int lap, int numDivisions, int currentDivision, int startDivision);
// The braking-point bar: (10 - search step) x 10 while the search looks for a braking point, else 0.
int BrakingProgressPosition(int searchState, int searchStep);

// The progress dialog's status line: "Getting Up To Speed" before the first lap is complete, then
// "Adjusting Controls" after a failing record, else "Runing Test Lap".
const char* ProgressStatusText(int laps, int runStatus);
// The words of a run status, or `otherwise` for a value that has none.
const char* RunStateText(int runStatus, const char* otherwise);
// The message a run that has ended leaves for the user: 78 ("Simulation Run Time Error") when it ended
// without finishing for any reason but the user's stop (its failure, its limits), else 0.
unsigned short RunEndMessage(int runStatus, int runFailure);

// The progress dialog's live values.
struct ProgressValues {
    float distance;       // ft
    float forwardSpeed;   // ft/s
    float engineSpeed;    // rad/s
    int gear;             // 0 the first
};
void BuildProgressReadouts(const ProgressValues& values, std::vector<DialogText>& out);

// What the live dialog shows besides the newest sample.
struct LiveRunFacts {
    unsigned elapsedMs;   // since the run started, pauses excluded
    int runStatus;
    float trackLength;    // ft
    float maxSpeed;       // ft/s, the run's peak
    float maxRpm;         // the run's peak engine speed
};
// The run's peaks as the live dialog shows them: the highest values seen since the run started. The
// simulator's own peaks fall back when the lap search replays an earlier step and when the run-up lap ends.
struct LiveRunPeaks {
    float speed = 0.0f;  // ft/s
    float rpm = 0.0f;
    // Takes the simulator's peaks; a value that is not a number leaves a peak as it was.
    void Take(float maxSpeed, float maxRpm);
};
// Every read-out of the live dialog from the run's newest sample.
void BuildLiveReadouts(const CResultSample& sample, const LiveRunFacts& facts, std::vector<DialogText>& out);
// "OG" for a total slip of exactly 1000, else "%2.3f".
CString SlipTotalText(float slip);

// Track scale steps (ft per pixel): zooming in takes 2/3 of the scale, not below 0.1; zooming out
// takes 1.5 times, not above 100.
float ZoomInScale(float scale);
float ZoomOutScale(float scale);

// The G-G pane's direction line from the pane's centre to its ellipse (14 pixels in from the sides, 18 from
// top and bottom). False, and no line, when both accelerations are 0: such a sample has no direction.
bool GGLineEnd(int width, int height, float latG, float lonG, int* x, int* y);

// The live worker's steps per cycle from the slider: 1 to 50.
int StepsPerCycle(int sliderPosition);
