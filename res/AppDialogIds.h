// Resource ids of the application object: the About box, the low-colour notice, the splash picture and
// the document template's string.
#pragma once

#define IDD_ABOUTBOX 100
#define IDB_SPLASH 117
#define IDD_LOW_COLOR 198

// About box texts.
#define IDC_ABOUT_RELEASE_DATE 1513
#define IDC_ABOUT_PRODUCT_LINE 1514
#define IDC_ABOUT_DUPLICATION 1515
#define IDC_ABOUT_CONTRIBUTORS 1516
#define IDC_ABOUT_NOTICE 1517
#define IDC_ABOUT_DISCLAIMER 1518

// Low-colour notice.
#define IDC_LOW_COLOR_DONT_SHOW 1814
#define IDC_LOW_COLOR_ICON 1815
#define IDC_LOW_COLOR_TEXT1 1816
#define IDC_LOW_COLOR_TEXT2 1817
