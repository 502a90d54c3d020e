// Control ids of the dock-bar tests' bars.
#pragma once

#define IDC_TEST_DOCK_BAR_A 3001
#define IDC_TEST_DOCK_BAR_B 3002
#define IDC_TEST_DOCK_BAR_C 3003
#define IDC_TEST_DOCK_TOOL_A 3011
#define IDC_TEST_DOCK_TOOL_B 3012
