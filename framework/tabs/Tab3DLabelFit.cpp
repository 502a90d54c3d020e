// Shortening and lengthening the 3-D tab strip's labels.
#include "tabs/Tab3DLabelFit.h"

#include "tabs/Tab3DGeometry.h"

namespace {

// The length of VX3DTAB_ELLIPSIS.
const int ELLIPSIS_LENGTH = 3;
// Shorten when the tabs come within this of the strip's end; lengthen when this much is free.
const int SHRINK_MARGIN = 9;
const int GROW_MARGIN = 15;
// A layout far from fitting (this much free, or this much over) runs the fitting once per tab.
const int FAR_FREE = 35;
const int FAR_OVER = 15;

bool EndsWithEllipsis(const CString& str)
{
    // A string shorter than three characters never counts as ending with the ellipsis.
    return str.GetLength() >= ELLIPSIS_LENGTH && str.Right(ELLIPSIS_LENGTH) == VX3DTAB_ELLIPSIS;
}

void RemoveEllipses(std::vector<VX3DTabLabel>& labels)
{
    for (VX3DTabLabel& l : labels)
        if (EndsWithEllipsis(l.strShown))
            l.strShown = l.strShown.Left(l.strShown.GetLength() - ELLIPSIS_LENGTH);
}

bool AnyCut(const std::vector<VX3DTabLabel>& labels)
{
    for (const VX3DTabLabel& l : labels)
        if (l.strShown != l.strFull)
            return true;
    return false;
}

// Every shortened label ends with "..." again, no longer than its full label.
void MarkShortened(std::vector<VX3DTabLabel>& labels)
{
    for (VX3DTabLabel& l : labels) {
        if (l.strShown == l.strFull)
            continue;
        // The cut is rounded so the ellipsis never makes a label longer than its full text. For
        // full "Settings" (8), shown "Setting" or "Settin" keeps 5 and gives "Setti..." (8); shown
        // "Setti" also gives "Setti...".
        int nMissing = l.strFull.GetLength() - l.strShown.GetLength();
        int nKeep = l.strShown.GetLength();
        if (nMissing == 1)
            nKeep -= 2;
        else if (nMissing == 2)
            nKeep -= 1;
        // A negative keep count is clamped to 0, leaving only the ellipsis.
        l.strShown = l.strShown.Left(nKeep < 0 ? 0 : nKeep) + VX3DTAB_ELLIPSIS;
    }
}

void Shrink(std::vector<VX3DTabLabel>& labels, VX3DFitState& state)
{
    RemoveEllipses(labels);
    // The longest shown label loses one character; among equals, the first one does. Its ellipsis
    // was removed just before, so only real text is measured.
    int nLongest = -1;
    for (int i = 0; i < (int)labels.size(); ++i)
        if (nLongest < 0 || labels[i].strShown.GetLength() > labels[nLongest].strShown.GetLength())
            nLongest = i;
    // An empty label has nothing left to give.
    if (nLongest >= 0 && !labels[nLongest].strShown.IsEmpty()) {
        CString& str = labels[nLongest].strShown;
        str = str.Left(str.GetLength() - 1);
    }
    MarkShortened(labels);
    state.bLabelsCut = AnyCut(labels);
}

void Grow(std::vector<VX3DTabLabel>& labels, VX3DFitState& state)
{
    RemoveEllipses(labels);
    if (labels.empty())
        return;
    int nShortest = 0;
    for (int i = 1; i < (int)labels.size(); ++i)
        if (labels[i].strShown.GetLength() < labels[nShortest].strShown.GetLength())
            nShortest = i;
    int nFirstCut = -1;
    for (int i = 0; i < (int)labels.size() && nFirstCut < 0; ++i)
        if (labels[i].strShown != labels[i].strFull)
            nFirstCut = i;
    bool bFoundComplete = labels[nShortest].strShown == labels[nShortest].strFull;
    // The first cut label is grown instead when the shortest is tab 0 or is already complete, so
    // that a complete label is never chosen.
    if (nFirstCut >= 0 && (nShortest == 0 || bFoundComplete))
        nShortest = nFirstCut;
    VX3DTabLabel& grown = labels[nShortest];
    // Growing re-reads the full text one character longer; it does not append to the shown text.
    grown.strShown = grown.strFull.Left(grown.strShown.GetLength() + 1);

    for (VX3DTabLabel& l : labels) {
        if (l.strFull.IsEmpty() || l.strShown == l.strFull)
            continue;
        int nMissing = l.strFull.GetLength() - l.strShown.GetLength();
        // A label missing at most two characters is shown complete, since the three-character
        // ellipsis would take at least as much room. A one-character full label is also shown
        // complete.
        if (nMissing <= 2 || l.strFull.GetLength() == 1)
            l.strShown = l.strFull;
        else
            l.strShown += VX3DTAB_ELLIPSIS;
    }
    state.bLabelsCut = AnyCut(labels);
}

}  // namespace

int VX3DTabsTotal(const std::vector<VX3DTabLabel>& labels, const VX3DTextWidth& width, bool* pAnyCut)
{
    int nTotal = 0;
    for (const VX3DTabLabel& l : labels)
        nTotal += VX3DTabAlongSize(l.bIcon, width(l.strShown), true);
    if (pAnyCut != nullptr)
        *pAnyCut = AnyCut(labels);
    return nTotal;
}

void VX3DFitLabels(std::vector<VX3DTabLabel>& labels, int nAvail, bool bVisible, const VX3DTextWidth& width,
                   VX3DFitState& state)
{
    int nTotal = VX3DTabsTotal(labels, width);
    // The strip counts as growing when it is longer now than at the last recorded layout. This
    // decides whether a run may shrink or may grow.
    bool bGrowing = state.nLastExtent < nAvail;
    // The width with every label shown as "..." is measured again only when the tab count has
    // changed and the strip is visible.
    if ((int)labels.size() != state.nMeasuredCount && bVisible) {
        int nMin = 0;
        for (const VX3DTabLabel& l : labels)
            nMin += VX3DTabAlongSize(l.bIcon, width(VX3DTAB_ELLIPSIS), true);
        state.nMinExtent = nMin;
        state.nMeasuredCount = (int)labels.size();
    }
    // When even that minimum plus 9 reaches the available length, every label becomes "..." and
    // labels are hidden. An nAvail of 0 skips both this test and shrinking.
    if (nAvail != 0 && state.nMinExtent + SHRINK_MARGIN >= nAvail) {
        for (VX3DTabLabel& l : labels)
            l.strShown = VX3DTAB_ELLIPSIS;
        state.bShowLabels = FALSE;
        state.bLabelsCut = AnyCut(labels);
        return;
    }
    state.bShowLabels = TRUE;
    // Shrinking starts within 9 of the end, but growing needs more than 15 free, so a length
    // between the two changes nothing. For example, at 200 available, a total of 190 shrinks and
    // 184 stays.
    if (nAvail != 0 && nTotal + SHRINK_MARGIN >= nAvail && !bGrowing)
        Shrink(labels, state);
    else if (nTotal + GROW_MARGIN < nAvail && bGrowing)
        Grow(labels, state);
}

void VX3DFitToExtent(std::vector<VX3DTabLabel>& labels, int nExtent, bool bVisible, const VX3DTextWidth& width,
                     VX3DFitState& state)
{
    bool bAnyCut = false;
    int nTotal = VX3DTabsTotal(labels, width, &bAnyCut);
    if (!state.bShortenLabels) {
        // Without shortening, labels are shown only when all tabs fit strictly inside the extent.
        state.bShowLabels = nTotal < nExtent;
        return;
    }
    // On the first layout, the current extent is recorded, so that layout counts as neither
    // growing nor shrinking.
    if (state.nLastExtent == 0)
        state.nLastExtent = nExtent;
    int nRuns = 0;
    // Many runs happen only when some label is already cut. For example, four tabs totalling 300
    // on a 250 strip (250 < 285) run four times; with no label cut, they run once.
    if ((nTotal + FAR_FREE < nExtent || nExtent < nTotal - FAR_OVER) && bAnyCut)
        nRuns = (int)labels.size();
    else if (nTotal > 0)
        nRuns = 1;
    // Each run measures the labels as the previous run left them, so a strip that fits after a few
    // characters is not cut further.
    for (int i = 0; i < nRuns; ++i)
        VX3DFitLabels(labels, nExtent, bVisible, width, state);
}
