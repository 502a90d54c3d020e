// A frame's bar layout saved and loaded, for the frames' bar-state operations: captured and tidied before
// it is stored, loaded and then applied. The caller's state carries the frame's control-bar manager and its
// list of dynamically created bars (or an MDI frame's own state class).
#pragma once

#include "classlib/win/ClassLibWin.h"

class VXDockState;

// Profile sections "<name>-Summary" and "<name>-Bar<n>". FALSE without a frame.
BOOL VXSaveBarState(CFrameWnd* pFrame, LPCTSTR lpszProfileName, VXDockState& state);
// FALSE, with the frame's layout as it was, when the stored layout is damaged, when there is no frame or
// when the frame's bars share an id.
BOOL VXLoadBarState(CFrameWnd* pFrame, LPCTSTR lpszProfileName, VXDockState& state);
// The archive form; a damaged stream is caught here and refused like a damaged profile.
BOOL VXSaveBarState(CFrameWnd* pFrame, CArchive& ar, VXDockState& state);
BOOL VXLoadBarState(CFrameWnd* pFrame, CArchive& ar, VXDockState& state);
// Only the reading of the archive form: FALSE, with the state as it was, for a damaged stream.
BOOL VXReadBarState(CArchive& ar, VXDockState& state);
