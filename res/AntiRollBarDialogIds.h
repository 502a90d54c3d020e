// Resource ids of the anti-roll bar dialog and its diagram.
#pragma once

#define IDD_ROLLBAR_SETUP 249
#define IDB_ROLLBAR_DIAGRAM 248

#define IDC_ROLLBAR_LENGTH 1957
#define IDC_ROLLBAR_INNER_DIAMETER 1958
#define IDC_ROLLBAR_ARM_LENGTH 1959
#define IDC_ROLLBAR_HELP 1960
#define IDC_ROLLBAR_OUTER_DIAMETER 1961
#define IDC_ROLLBAR_RATE 1978
