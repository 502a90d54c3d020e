// Label fitting of the 3-D tab strip: when the tabs do not fit along the strip, labels are shortened
// one character per pass with "..." (or all hidden, leaving icons), and lengthened again when the
// strip grows. Plain string arithmetic with an injected text width, checked without windows.
#pragma once

#include "classlib/win/ClassLibWin.h"

#include <functional>
#include <vector>

// The mark a shortened label ends with.
#define VX3DTAB_ELLIPSIS "..."

struct VX3DTabLabel {
    CString strShown;  // what the tab shows
    CString strFull;   // what the owner set
    bool bIcon;
};

// Width of a text in the font the tabs are measured with.
typedef std::function<int(const CString&)> VX3DTextWidth;

// The strip's fitting state between layouts.
struct VX3DFitState {
    int nLastExtent = 0;     // the strip's length at the last layout
    int nMinExtent = 0;      // the length with every label shown as "..."
    int nMeasuredCount = 0;  // the tab count when nMinExtent was measured; -1 forces a new measure
    BOOL bShowLabels = TRUE;
    BOOL bLabelsCut = FALSE;
    BOOL bShortenLabels = TRUE;  // FALSE: hide all labels when they do not fit
};

// The length all tabs need: per tab (25 with an icon, else 6) + the shown label's width + 6.
// *pAnyCut (when given) tells whether some shown label differs from its full label.
int VX3DTabsTotal(const std::vector<VX3DTabLabel>& labels, const VX3DTextWidth& width, bool* pAnyCut = nullptr);

// One run of label fitting for an available length.
void VX3DFitLabels(std::vector<VX3DTabLabel>& labels, int nAvail, bool bVisible, const VX3DTextWidth& width,
                   VX3DFitState& state);

// The fitting part of a layout along a strip of the given length: one run, or one per tab when the
// labels are far from fitting; without shortening, only whether labels are shown.
void VX3DFitToExtent(std::vector<VX3DTabLabel>& labels, int nExtent, bool bVisible, const VX3DTextWidth& width,
                     VX3DFitState& state);
