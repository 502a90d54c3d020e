// Resource ids of the dock bars and floating frames.
#pragma once

// The floating frame's system-menu item that replaces Close.
#define VX_IDS_HIDE_FLOATING 61457

// Cursors of the dock bars' sizers, from the program's resource script; the first dock bar loads them
// into g_AuxData (the system's sizing cursors stand in for missing ones).
#define VX_IDC_HSPLITBAR 30980  // between the bars of a row: moved left and right
#define VX_IDC_VSPLITBAR 30981  // between rows: moved up and down
