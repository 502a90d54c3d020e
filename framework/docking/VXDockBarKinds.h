// What a dock bar asks of the bars and frames around it without knowing their classes: whether a bar is a
// customisable toolbar (flat ones sit without border), whether a frame is a workbook in workbook mode, and
// a bar's record for the row arithmetic.
#pragma once

#include "classlib/win/ControlBar.h"
#include "docking/DockRowLogic.h"

// TRUE for a bar of the customisable toolbar class (found by its class name, so that docking does not
// depend on the toolbars folder).
BOOL VXIsCustomToolBar(const CObject* pBar);

// The workbook sets this to answer whether a frame is a workbook in workbook mode; a left dock bar's last
// row sizer then lies on the row's edge instead of 2 pixels further in.
extern BOOL (*g_pfnVXIsWorkbookMode)(CWnd* pFrame);

// A docked bar as a record of the bar array: id, visibility, extended style, share, window rectangle in
// pDockBar's client coordinates, and its size in its layout mode.
VXDockEntry VXDockBarEntry(CControlBar* pBar, CWnd* pDockBar);
