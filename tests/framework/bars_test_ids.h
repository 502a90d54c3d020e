// Resource ids of the toolbar and status-bar tests.
#pragma once

#define IDS_TEST_INDICATOR_CAP 0xE701
#define IDS_TEST_INDICATOR_NUM 0xE702
#define IDS_TEST_INDICATOR_SCRL 0xE703
#define ID_TEST_INDICATOR_NOSTRING 2201
// A toolbar of 16 x 15 images (four buttons, one separator) and one of 20 x 20 images.
#define IDR_TEST_TOOLBAR16 2210
#define ID_TEST_TOOL_NEW 2211
#define ID_TEST_TOOL_OPEN 2212
#define ID_TEST_TOOL_CHECK 2213
#define ID_TEST_TOOL_NOHANDLER 2214
#define IDR_TEST_TOOLBAR20 2220
#define IDR_TEST_TOOLBAR_SHORT 2230
