// Resource ids of the power curve dialog.
#pragma once

#define IDD_POWER_CURVE 136

// Entry mode radios.
#define IDC_PC_FROM_PEAKS 1538
#define IDC_PC_FROM_POWER 1537
#define IDC_PC_FROM_TORQUE 1573

// Peak values.
#define IDC_PC_PEAK_POWER 1636
#define IDC_PC_PEAK_POWER_RPM 1637
#define IDC_PC_PEAK_TORQUE 1638
#define IDC_PC_PEAK_TORQUE_RPM 1639

// Engine speeds of the table.
#define IDC_PC_START_RPM 1539
#define IDC_PC_STEP_RPM 1541

// The table: 28 rows of speed labels, power edits and torque edits, each run of ids up by one.
#define IDC_PC_POWER_FIRST 2500
#define IDC_PC_POWER_LAST 2527
#define IDC_PC_TORQUE_FIRST 2528
#define IDC_PC_TORQUE_LAST 2555
#define IDC_PC_RPM_FIRST 2556
#define IDC_PC_RPM_LAST 2583

// Chart placeholder and its captions.
#define IDC_PC_CHART_HOLDER 1546
#define IDC_PC_POWER_LEGEND 1649
#define IDC_PC_TORQUE_LEGEND 1650
#define IDC_PC_AXIS_CAPTION 1657

// Point count, reset and help line.
#define IDC_PC_COUNT 1544
#define IDC_PC_COUNT_SPIN 1543
#define IDC_PC_RESET_ALL 1519
#define IDC_PC_HELP 1535
