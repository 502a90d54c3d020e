// Ids of the test dialog that hosts parameter labels and editors, and of its preset menu.
#pragma once

#define IDD_LABEL_TEST 9110
#define IDC_LABEL_FIRST 9111
#define IDC_LABEL_SECOND 9112
#define IDC_LABEL_THIRD 9113
#define IDC_LABEL_NOTES 9114
#define IDC_LABEL_OTHER 9115

#define IDR_TEST_PRESETS 9120
#define ID_TEST_PRESET_SHORT 33100
#define ID_TEST_PRESET_LONG 33101
