// Resource ids of the frame, document/view and printing tests.
#pragma once
#define IDR_TESTFRAME 300
#define IDR_TESTDOC 301
#define IDD_TESTFORM 310
#define IDC_FORMEDIT 3101
#define IDC_FORMBOTTOM 3102
#define ID_TEST_PROMPT 0x8300
#define ID_TEST_ROUTE 0x8301
