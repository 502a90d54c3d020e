// Ids of the test dialog that hosts parameter labels and editors.
#pragma once

#define IDD_LABEL_TEST 9110
#define IDC_LABEL_FIRST 9111
#define IDC_LABEL_SECOND 9112
#define IDC_LABEL_THIRD 9113
#define IDC_LABEL_NOTES 9114
