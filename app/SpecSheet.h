// The setup sheet's tables and the decisions it takes without a window: which dialog item shows
// which parameter of the document and how, the eight sections with their checks, which values are open
// to editing, and the computed values the sheet shows (track length, segment count, wheel rates).
#pragma once

#include "CorvaneDoc.h"
#include "SpecEditRules.h"

const int kSheetSectionCount = 8;
const int kSheetDividerCount = 11;
const int kSheetEditorCount = 60;

// Sections, in their order on the sheet.
enum SheetSection {
    SHEET_TRACK = 0,
    SHEET_VEHICLE,
    SHEET_ENGINE,
    SHEET_DRIVETRAIN,
    SHEET_SUSPENSION,
    SHEET_DRIVING,
    SHEET_WEATHER,
    SHEET_NOTES,
};

struct SheetSectionItems {
    int frameId;           // the hidden group box whose rectangle and text the section takes
    int captionBitmapId;   // the caption of the coloured look
    int iconId;            // the bitmap static that shows the check's result; 0: the section has no check
};
extern const SheetSectionItems g_SheetSections[kSheetSectionCount];
// The hidden items whose top edges the sheet draws as divider lines.
extern const int g_SheetDividerIds[kSheetDividerCount];

// One value of the sheet: the static the editor takes over and what it is bound to.
struct SheetEditorItem {
    int controlId;
    int valueKind;    // SPEC_VALUE_TEXT, SPEC_VALUE_WHOLE or SPEC_VALUE_DECIMAL
    int accessLevel;  // SPEC_ACCESS_EDIT, SPEC_ACCESS_CHOICE or SPEC_ACCESS_DISPLAY
    int menuId;       // the document's preset menu; 0: none
    CSimSpec& (*parameter)(CCorvaneDoc& doc);
};
extern const SheetEditorItem g_SheetEditors[kSheetEditorCount];

// Positions of particular values in g_SheetEditors.
enum SheetEditorIndex {
    SHEET_ED_TRACK = 0,
    SHEET_ED_WHEEL_RATE_LF = 28,  // LF, RF, LR, RR follow
    SHEET_ED_STALL = 35,          // stall, multiplier, slippage follow
    SHEET_ED_FIRST_GEAR = 38,     // six gear ratios follow
    SHEET_ED_SHIFT_TIME = 48,
};
const int kSheetConverterEditors = 3;

// The coupling chosen is the clutch (entry 1); anything else is a torque converter.
const int kCouplingClutch = 1;

// The document's check of a section; NOTES has none and always passes.
bool SheetSectionPasses(const CCorvaneDoc& doc, int section);
// Which editors take input: the converter values only with a converter, the shift time only with the
// clutch, gear ratio k only when the number of gears is known and at least k.
void SheetEnabledEditors(const CCorvaneDoc& doc, bool enabled[kSheetEditorCount]);
// Track length in feet and miles and the segment count from the document's track; unknown without
// divisions or when the length is beyond the parameters' limits.
void UpdateSheetTrackValues(CCorvaneDoc& doc);
// The one wheel-rate parameter set to a corner's rate (LF, RF, LR, RR = 0..3); unknown when the
// suspension type is unknown or the rate lies beyond its limits.
void SetSheetWheelRate(CCorvaneDoc& doc, int corner);
// The shift time is shown as zero: a converter coupling is chosen, and it shifts without a clutch.
bool SheetShowsNoShiftTime(const CCorvaneDoc& doc);
extern const char kSheetNoShiftTimeText[];
