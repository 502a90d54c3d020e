// Wrapping and sizing of toolbar buttons, on plain arrays of button records: which buttons start a new
// row for a given length, and how large the laid-out buttons are. No window involved.
#pragma once

#include <vector>

// Button style word: the style byte in the low word, the state byte in the high word.
#define VXTB_SEPARATOR 0x0001
#define VXTB_CHECKBOX 0x0002
#define VXTB_DROPDOWN 0x0008
#define VXTB_CHECKED 0x00010000
#define VXTB_PRESSED 0x00020000
#define VXTB_DISABLED 0x00040000
#define VXTB_HIDDEN 0x00080000
#define VXTB_INDETERMINATE 0x00100000
#define VXTB_WRAP 0x00200000

// One button as the layout sees it. For a separator, iImage holds its width.
struct VXToolButtonRecord {
    int iImage;
    int idCommand;
    unsigned style;  // style word as above
};

// What the layout needs to know of the toolbar.
struct VXToolLayoutMetrics {
    int cxButton;
    int cyButton;
    bool bFullSeparatorGap;  // flat style or control version 4.71: the row gap after a separator is its width
    int cxDropDown;          // extra width of a drop-down button; 0 when the control draws no arrows
};

struct VXToolSize {
    int cx;
    int cy;
};

// Largest width and height reached by the records as currently wrapped.
VXToolSize VXToolBarCalcSize(const std::vector<VXToolButtonRecord>& buttons, const VXToolLayoutMetrics& m);
// Sets the wrap bits so that no row is wider than nWidth where possible; returns the number of rows.
int VXToolBarWrap(std::vector<VXToolButtonRecord>& buttons, const VXToolLayoutMetrics& m, int nWidth);
// Wraps for a length: the narrowest width keeping the row count (horizontal), or the width whose rows
// fit a height of nLength (bVert).
void VXToolBarSize(std::vector<VXToolButtonRecord>& buttons, const VXToolLayoutMetrics& m, int nLength,
                   bool bVert);
