// Child-rectangle scaling and repaint-list clean-up for control bars.
#include "docking/VXBarChildScale.h"

BOOL VXScaleChildRect(const CRect& rcChild, CSize szRecorded, int cx, int cy, CPoint ptOrigin, CRect& rcOut)
{
    // A bar recorded while it had no client area gives no proportions to scale by.
    if (szRecorded.cx == 0 || szRecorded.cy == 0)
        return FALSE;
    rcOut.left = static_cast<int>(static_cast<long long>(cx) * rcChild.left / szRecorded.cx) + ptOrigin.x;
    rcOut.top = static_cast<int>(static_cast<long long>(cy) * rcChild.top / szRecorded.cy) + ptOrigin.y;
    rcOut.right = static_cast<int>(static_cast<long long>(cx) * rcChild.right / szRecorded.cx) + ptOrigin.x;
    rcOut.bottom = static_cast<int>(static_cast<long long>(cy) * rcChild.bottom / szRecorded.cy) + ptOrigin.y;
    return TRUE;
}

int VXRemoveAllOccurrences(CPtrArray& arr, void* pBar)
{
    int nRemoved = 0;
    for (int i = arr.GetSize() - 1; i >= 0; --i) {
        if (arr[i] == pBar) {
            arr.RemoveAt(i);
            ++nRemoved;
        }
    }
    return nRemoved;
}
