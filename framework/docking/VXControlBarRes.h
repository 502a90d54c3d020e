// Resource ids of the control bars' context menu, gadget tooltips and drag prompt.
#pragma once

#define VX_ID_BAR_ALLOWDOCKING 43040
#define VX_ID_BAR_HIDE 43041
#define VX_ID_BAR_MDIFLOAT 43042
#define VX_IDS_HIDE_DOCKED 20655
#define VX_IDS_EXPAND_DOCKED 20657
#define VX_IDS_CONTRACT_DOCKED 20658
// Status-bar prompt while a bar is dragged.
#define VX_IDS_PREVENT_DOCKING 20535
// Sent to the docking frame with the bar (wParam) and its context menu (lParam) so the frame can add items.
#define WM_BARCONTEXTMENU (WM_USER + 13567)
