// What the MDI children that host a bar floated inside the main window share (the MDI frame's own
// VXControlBarMDIChildWnd and the workbook's VXControlBarWorksheet): creating the embedded dock bar, finding
// the hosted bar, following the child's size, title and place, and hiding instead of closing.
#pragma once

#include "classlib/win/MDI.h"
#include "docking/VXDockBar.h"

// Creates the dock bar as a child of the main frame (its docking frame) and moves it into the child.
// FALSE, with a trace, when it cannot be created.
BOOL VXCreateHostDockBar(CMDIChildWnd* pChild, VXDockBar& dockBar);
// The one bar the dock bar hosts; none when it holds several floating together or none at all.
CControlBar* VXHostedBar(VXDockBar& dockBar);
// The child's caption becomes the dock bar's text (which it takes from its bar).
void VXTitleFromDockBar(CWnd* pChild, VXDockBar& dockBar);
// A visible hosted bar takes the child's client size (with its borders) as its floating size.
void VXCommitHostedBarSize(CControlBar* pBar, int cx, int cy);
// Closing: the child is restored and the bar hidden, which hides the child too; the child stays.
void VXHideHostedBar(CMDIChildWnd* pChild, CControlBar* pBar);
// The bar remembers the child's screen position as where it floats in the main window.
void VXRememberHostPlace(CWnd* pChild, CControlBar* pBar);
// The window menu's list of children follows the child's visibility.
void VXRefreshHostWindowMenu(CMDIChildWnd* pChild);
