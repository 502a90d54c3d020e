// What the suspension setup dialog decides without a window: which component, corner or axle each of its
// eighteen lists stands for, the catalogue rows they list and apply, the brake-bias slider's position, the
// readout texts, the spring-travel warnings and the confirmed setup's way into the document.
#pragma once

#include "Corners.h"

#include <string>

class CCorvaneDoc;
class CSuspension;

enum SuspComponent { SUSP_SPRING, SUSP_DAMPER, SUSP_GEOMETRY, SUSP_TIRE, SUSP_ROLLBAR, SUSP_COMPONENT_COUNT };

// The lists in control order: springs LF RF LR RR, dampers, geometries, tires, then the front and rear bar.
const int kSuspListCount = 18;

struct SuspChoice {
    int component;  // SuspComponent
    int place;      // corner LF..RR, or axle FRONT/REAR for a bar
};

// The list's component and place; a list outside 0..17 ends the program (AssertFailed).
SuspChoice GetSuspChoice(int list);
// The list of a component and place (the inverse).
int GetSuspList(int component, int place);

int GetCatalogSize(int component);
// The "Custom" row, the catalogue's last.
int GetCustomRow(int component);
const char* GetCatalogRowName(int component, int row);

// The row the suspension records for the choice.
int& PresetIndexOf(CSuspension& suspension, SuspChoice choice);
// Applies a catalogue row that is not "Custom" with the component's applier.
void ApplyCatalogRow(CSuspension& suspension, SuspChoice choice, int row);

// True when the component at the choice's corner (or axle) differs between the two suspensions in what it
// does: a catalogue row no longer describes a component that changed. A spring is its type and rate; a
// geometry includes the corner tire's toe and camber, and a typed motion ratio only while its "Custom" box is
// ticked (while the box is clear the ratio only follows the mounting); a tire includes the corner's brake.
bool ComponentDiffers(const CSuspension& a, const CSuspension& b, SuspChoice choice);
// After an editor that was opened from the list wrote into the working copy (its OK, or an Apply before its
// Cancel): that list's row becomes "Custom", and so does the row of every other list whose component the
// editor changed, whichever page it was changed on.
void RecordEditedAsCustom(CSuspension& edited, const CSuspension& before, int list);

// The brake bias, percent to the front, and the vertical slider: 80 % sits at the top (position 20),
// 20 % at the bottom (position 80). A bias is cut to a whole number on the slider.
const int kBiasMinPercent = 20;
const int kBiasMaxPercent = 80;
int BiasToSliderPosition(float biasPercent);
float SliderPositionToBias(int position);

// "%2.1f lbs", "Peak Grip: %2.1fg @ %2.1f deg".
std::string FormatCornerLoad(float pounds);
std::string FormatPeakGrip(float grip, float slipAngle);

// True when the spring cannot hold the corner off its bump stop: rate (lb/in) x maximum travel (in) is
// less than the corner's static load (lb). Equality holds it.
bool SpringReachesBumpStop(const CSuspension& suspension, int corner, float load);

// OK of the setup: the corner loads of the document's vehicle are checked against the edited springs,
// corner by corner (warnings 218 to 221); a warning answered with Cancel ends here and the document stays
// as it was. Otherwise the edited suspension and the bias (percent) go into the document, which is not
// marked modified here. True when the setup went in.
bool CommitSuspensionSetup(CCorvaneDoc& doc, const CSuspension& suspension, float biasPercent);

// The document's suspension type becomes its "Custom" entry.
void SetCustomSuspensionType(CCorvaneDoc& doc);
