// VXMDIDockState: the MDI frame's saved-layout state. Beside what every state does it re-creates the
// control-bar MDI children in which bars floated inside the main window.
#pragma once

#include "docking/VXDockState.h"

class VXMDIDockState : public VXDockState {
public:
    using VXDockState::VXDockState;

    // The dock bar of a new control-bar MDI child of the frame (a VXMDIFrameWnd), aligned for the style;
    // none when the child cannot be made or the frame is no framework MDI frame.
    CDockBar* CreateMDIChildDockBar(CFrameWnd* pFrame, DWORD dwStyle) override;
    // Captures as every state does; a bar floating inside the main window records where its child is now
    // as its last floating place (the child may have moved with the main window's client since).
    BOOL GetDockState(CFrameWnd* pFrame) override;
    // The children take their stored placements; a form that stores none (the archive) puts a child where
    // its bar last floated in the main window. A child then shows or hides as its record says.
    void RestoreMDIChildBars(CFrameWnd* pFrame) override;
};
