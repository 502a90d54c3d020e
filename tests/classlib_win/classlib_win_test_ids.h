// Resource ids of the class library's window tests.
#pragma once
#define IDD_RANGE 100
#define IDC_VALUE 1001
#define IDC_NAME 1002
#define IDC_CHECK 1003
