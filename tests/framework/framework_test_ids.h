// Resource ids of the framework tests' own resources.
#pragma once

// Image tests (tests/fixtures/images/).
#define IDB_TEST_GREY4 2101
#define IDB_TEST_CLRUSED8 2102
#define IDB_TEST_RGB24 2103
#define IDB_TEST_SPLASH8 2104

// Control tests: a dialog with an edit, a list box and controls after them in tab order.
#define IDD_TEST_CONTROLS 2110
#define IDC_TEST_EDIT 1001
#define IDC_TEST_LIST 1002
#define IDC_TEST_NEXT 1003
#define IDC_TEST_LAST 1004
