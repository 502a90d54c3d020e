// Resource ids of the workbook tests (3600 to 3799).
#pragma once

// The workbook frame: title, icon and a menu with a Window popup for the MDI client.
#define IDR_TEST_WORKBOOK 3600
#define ID_TEST_WORKBOOK_FILE 3601
// A sheet: title and icon; a second sheet resource without an icon.
#define IDR_TEST_SHEET 3610
#define IDR_TEST_SHEET_NOICON 3611
