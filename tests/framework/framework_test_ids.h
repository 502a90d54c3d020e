// Resource ids of the framework tests' own resources.
#pragma once

// Image tests (tests/fixtures/images/).
#define IDB_TEST_GREY4 2101
#define IDB_TEST_CLRUSED8 2102
#define IDB_TEST_RGB24 2103
#define IDB_TEST_SPLASH8 2104

// Button tests: a 16 by 16 picture (black border, red cross, blue left half, button-face right half),
// a dialog with owner-drawn template buttons and the menu its menu button drops.
#define IDB_TEST_BUTTON16 2105
#define IDD_TEST_BUTTONS 2110
#define IDC_TEST_WELLBUTTON 2111
#define IDC_TEST_BITMAPBUTTON 2112
#define IDC_TEST_MENUBUTTON 2113
#define IDC_TEST_ARROWBUTTON 2114
#define IDR_TEST_BUTTONMENU 2120
#define ID_TEST_MENU_FIRST 2121
#define ID_TEST_MENU_SECOND 2122
// Control tests: a dialog with an edit, a list box and controls after them in tab order.
#define IDD_TEST_CONTROLS 2130
#define IDC_TEST_EDIT 1001
#define IDC_TEST_LIST 1002
#define IDC_TEST_NEXT 1003
#define IDC_TEST_LAST 1004
#define IDI_TEST_TAB3D 2141
// Frame tests: one frame resource with a title and an icon only, one with a menu as well.
#define IDR_TEST_FRAME_NOMENU 2150
#define IDR_TEST_FRAME_MENU 2151
