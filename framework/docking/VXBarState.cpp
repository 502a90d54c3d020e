// The frames' bar-state save and load through VXDockState.
#include "docking/VXBarState.h"

#include "docking/VXDockState.h"

BOOL VXSaveBarState(CFrameWnd* pFrame, LPCTSTR lpszProfileName, VXDockState& state)
{
    // Nothing is written when the layout cannot be captured from the frame.
    if (!state.GetDockState(pFrame))
        return FALSE;
    // The id lists are tidied before storing, so the stored form is the tidied one.
    state.CleanBarIDLists();
    state.SaveState(lpszProfileName);
    return TRUE;
}

BOOL VXLoadBarState(CFrameWnd* pFrame, LPCTSTR lpszProfileName, VXDockState& state)
{
    // Loading happens before applying, so a profile that fails to load leaves the frame's layout
    // untouched.
    if (pFrame == nullptr || !state.LoadState(lpszProfileName))
        return FALSE;
    return state.SetDockState(pFrame);
}

BOOL VXSaveBarState(CFrameWnd* pFrame, CArchive& ar, VXDockState& state)
{
    ASSERT(ar.IsStoring());
    if (!state.GetDockState(pFrame))
        return FALSE;
    state.CleanBarIDLists();
    state.Serialize(ar);
    return TRUE;
}

BOOL VXLoadBarState(CFrameWnd* pFrame, CArchive& ar, VXDockState& state)
{
    if (pFrame == nullptr || !VXReadBarState(ar, state))
        return FALSE;
    return state.SetDockState(pFrame);
}

BOOL VXReadBarState(CArchive& ar, VXDockState& state)
{
    ASSERT(ar.IsLoading());
    // Only CArchiveException is caught and deleted here. Any other exception passes on to the
    // caller.
    try {
        state.Serialize(ar);
    } catch (CArchiveException* e) {
        TRACE("Warning: a damaged bar layout is not applied.\n");
        e->Delete();
        return FALSE;
    }
    return TRUE;
}
