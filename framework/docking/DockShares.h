// Share arithmetic of a dock bar's stretch rows: the minimum share, growing a share, normalising a row.
// Pure functions on the bar array of DockRowLogic.h; no windows.
#pragma once

#include "docking/DockRowLogic.h"

// The smallest length a bar of a stretch row keeps, pixels.
const int DOCK_MIN_BAR_LENGTH = 18;
// The minimum share when the dock bar's length is unknown.
const float DOCK_DEFAULT_MIN_SHARE = 0.05f;

// A share brought into [0, 1]; anything else (NaN included) becomes 0.
float ClampShare(float fShare);

// The minimum share of a dock bar: 18 pixels of its client length along its rows (width of a horizontal
// dock bar, height of a vertical one), 0.05 when that length is not positive, clamped to [0, 1].
float CalcMinShare(BOOL bHorz, int nClientWidth, int nClientHeight);

// Adds the amount (may be negative) to the share; gives back 0, or the shortfall (a negative number) when
// the share fell below the minimum, in which case the share is set to the minimum.
float AddToShare(float& fShare, float fAmount, float fMinShare);

struct VXRowCounts {
    int nStretch;  // visible bars without one-axis sizing
    int nFixed;    // visible bars with one-axis sizing (toolbars)
};

// Rescales the shares of the visible docked bars of the row starting at nStart so that they sum to 1 and
// each keeps at least fMinShare where the row can hold that many. nFavoured (an array position, or -1)
// takes the remainder; without one, the first docked bar from nStart onwards. Shares are clamped to [0, 1]
// before and after; a row whose shares sum to 0 is shared evenly. Hidden bars keep their shares.
// Gives back the remainder nobody could take (0 normally), for the caller's trace.
float NormalizeRow(VXDockArray& arr, int nStart, int nFavoured, float fMinShare, VXRowCounts* pCounts);

// Sets the shares of the row holding the bar at nPos: expand (the bar 1, the others 0) or share evenly
// (0.1 each), then normalises with the bar favoured. FALSE when nPos holds no docked bar.
BOOL ExpandBarShares(VXDockArray& arr, int nPos, BOOL bExpand, float fMinShare);

// TRUE when among the visible bars of the row of nPos only that bar has a share above the minimum.
BOOL IsBarExpanded(const VXDockArray& arr, int nPos, float fMinShare);
