// Resource ids of the class library's window tests.
#pragma once
#define IDD_RANGE 100
#define IDC_VALUE 1001
#define IDC_NAME 1002
#define IDC_CHECK 1003
#define IDD_PAGE1 110
#define IDD_PAGE2 111
#define IDC_PAGEVALUE 1101
#define IDS_PAGE1 200
#define IDS_SHEET 201
#define IDD_DLGINIT 120
#define IDC_COPYFROM 1938
#define IDC_LISTINIT 1201
#define IDB_SYSCOLORS 130
#define IDD_FOLDER 2000
