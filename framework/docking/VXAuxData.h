// VXAuxData: the border widths, system colours and cursors that bars, dock bars, sizers and tab strips
// draw with, kept once in g_AuxData and refreshed when the system colours change.
#pragma once

#include "classlib/win/ClassLibWin.h"
#include "docking/VXDockBarRes.h"


class VXAuxData {
public:
    // Decides the look from the running system's version.
    VXAuxData();
    // Decides the look from the given version (as GetVersion returns it: major version in the low byte).
    explicit VXAuxData(DWORD dwVersion);
    ~VXAuxData() {}

    // Reads button face, shadow, highlight and window frame from the system. Frames call it on
    // WM_SYSCOLORCHANGE before they pass the message on.
    void UpdateSysColors();

    int cxBorder2;  // width of a bar border: 2 with the 3-D look, else 1
    int cyBorder2;
    COLORREF clrBtnFace;      // bar background, invisible border lines
    COLORREF clrBtnShadow;    // dark border lines, gripper shadows
    COLORREF clrBtnHilite;    // light border lines, gripper highlights
    COLORREF clrWindowFrame;  // dark border lines without the 3-D look
    HCURSOR hcurArrow;
    HCURSOR hcurHSplitBar;  // NULL until the first dock bar loads it
    HCURSOR hcurVSplitBar;
    BOOL bWin95;  // the 3-D look: thicker borders, flat status bar sides

private:
    void Construct(DWORD dwVersion);
};

// TRUE when the system version (major version in the low byte) asks for the 3-D look.
BOOL VXIsWin95Version(DWORD dwVersion);

extern VXAuxData g_AuxData;
