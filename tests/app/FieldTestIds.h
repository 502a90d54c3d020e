// Ids of the test dialog with two numeric fields.
#pragma once

#define IDD_FIELD_TEST 9100
#define IDC_FIELD_FIRST 9101
#define IDC_FIELD_SECOND 9102
