// Share arithmetic of a dock bar's stretch rows.
#include "docking/DockShares.h"

#include <cmath>

float ClampShare(float fShare)
{
    if (!(fShare > 0.0f))  // also NaN
        return 0.0f;
    return fShare >= 1.0f ? 1.0f : fShare;
}

float CalcMinShare(BOOL bHorz, int nClientWidth, int nClientHeight)
{
    int nLength = bHorz ? nClientWidth : nClientHeight;
    float fMin = DOCK_DEFAULT_MIN_SHARE;
    // Example: a horizontal dock bar 360 pixels wide gives 18 / 360 = 0.05, while one 12 pixels
    // wide gives 1.5, which is clamped to 1.
    if (nLength > 0)
        fMin = (float)DOCK_MIN_BAR_LENGTH / (float)nLength;
    return ClampShare(fMin);
}

float AddToShare(float& fShare, float fAmount, float fMinShare)
{
    fShare += fAmount;
    if (fShare < fMinShare) {
        // The shortfall is negative. The caller carries it into the next bar, so the row's total
        // stays the same while this bar is raised to the minimum.
        float fShortfall = fShare - fMinShare;
        fShare = fMinShare;
        return fShortfall;
    }
    return 0.0f;
}

float NormalizeRow(VXDockArray& arr, int nStart, int nFavoured, float fMinShare, VXRowCounts* pCounts)
{
    VXRowCounts counts = {0, 0};
    fMinShare = ClampShare(fMinShare);
    std::vector<int> row;
    // The row runs from nStart to the next row break or the end of the array. Hidden bars and
    // entries that are not bars are skipped, and they keep their shares.
    for (int i = nStart; i >= 0 && i < (int)arr.size() && !arr[i].IsRowBreak(); ++i) {
        if (!arr[i].IsVisibleBar())
            continue;
        row.push_back(i);
        if (arr[i].dwExStyle & DOCKROW_EX_ONE_AXIS)
            ++counts.nFixed;
        else
            ++counts.nStretch;
    }
    if (pCounts)
        *pCounts = counts;

    float fSum = 0.0f;
    for (int i : row) {
        arr[i].fShare = ClampShare(arr[i].fShare);
        fSum += arr[i].fShare;
    }
    if (row.empty())
        return 0.0f;
    // A row whose shares sum to nothing is shared evenly.
    if (!(fSum > 0.0f)) {
        for (int i : row)
            arr[i].fShare = 1.0f / (float)row.size();
        fSum = 1.0f;
    }
    const float fFactor = 1.0f / fSum;

    // The shortfall of each bar raised to the minimum is taken from the bars after it. Example
    // with minimum 0.1 and shares 0.05 and 0.95: the first becomes 0.1 and passes on -0.05, and
    // the second becomes 0.9.
    float fDeficit = 0.0f;
    for (int i : row) {
        arr[i].fShare *= fFactor;
        fDeficit = AddToShare(arr[i].fShare, fDeficit, fMinShare);
    }
    // The second pass lets the earlier bars pay what the last bars could not. The exact comparison
    // with 0 holds because AddToShare gives back exactly 0 whenever a bar covers the deficit.
    if (fDeficit != 0.0f)
        for (int i : row)
            fDeficit = AddToShare(arr[i].fShare, fDeficit, fMinShare);
    if (fDeficit == 0.0f)
        return 0.0f;

    // What is still owed goes to the favoured bar, or else to the first docked bar found from
    // nStart. Its share is clamped, so the row can then sum to something other than 1.
    int nTaker = nFavoured;
    if (nTaker < 0 || nTaker >= (int)arr.size() || !arr[nTaker].IsBar()) {
        nTaker = -1;
        for (int i = nStart; i >= 0 && i < (int)arr.size(); ++i)
            if (arr[i].IsBar()) {
                nTaker = i;
                break;
            }
    }
    if (nTaker < 0)
        return fDeficit;
    arr[nTaker].fShare = ClampShare(arr[nTaker].fShare + fDeficit);
    return 0.0f;
}

BOOL ExpandBarShares(VXDockArray& arr, int nPos, BOOL bExpand, float fMinShare)
{
    if (nPos < 0 || nPos >= (int)arr.size() || !arr[nPos].IsBar())
        return FALSE;
    // Expanding gives the bar 1 and the others 0, so normalising lifts the others to the minimum
    // and takes that from the favoured bar. Giving every bar 0.1 makes the shares equal once they
    // are normalised.
    for (int i : GetRowBars(arr, nPos))
        arr[i].fShare = bExpand ? (i == nPos ? 1.0f : 0.0f) : 0.1f;
    NormalizeRow(arr, GetRowStart(arr, nPos), nPos, fMinShare, nullptr);
    return TRUE;
}

BOOL IsBarExpanded(const VXDockArray& arr, int nPos, float fMinShare)
{
    if (nPos < 0 || nPos >= (int)arr.size() || !arr[nPos].IsBar())
        return FALSE;
    for (int i : GetRowBars(arr, nPos))
        if (arr[i].bVisible && (arr[i].fShare > fMinShare) != (i == nPos))
            return FALSE;
    return TRUE;
}
