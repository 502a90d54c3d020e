// Resource ids of the CG calculator and the gear chart.
#pragma once

#define IDD_CG_CALC 137
#define IDD_GEAR_CHART 170
#define IDB_CG_CAR 229

// CG calculator: corner weights, the jacked weighing, results and help line.
#define IDC_CG_LF 1658
#define IDC_CG_RF 1659
#define IDC_CG_LR 1660
#define IDC_CG_RR 1661
#define IDC_CG_JACK_HEIGHT 1662
#define IDC_CG_REAR_JACKED_WEIGHT 1663
#define IDC_CG_FRONT_JACKED_WEIGHT 1665
#define IDC_CG_TOTAL 1664
#define IDC_CG_LONG 1666
#define IDC_CG_LAT 1667
#define IDC_CG_HEIGHT 1668
#define IDC_CG_ON_REAR 2111
#define IDC_CG_ON_FRONT 2112
#define IDC_CG_HELP 1782

// Gear chart: the chart's placeholder, the ratio rows (ratio and combined ratio of each gear, in turn),
// the final drive and the five shift lines.
#define IDC_GEAR_CHART 1592
#define IDC_GEAR_FINAL 1979
#define IDC_GEAR_RATIO_FIRST 1980
#define IDC_GEAR_RATIO_LAST 1991
#define IDC_GEAR_SHIFT_FIRST 1992
#define IDC_GEAR_SHIFT_LAST 1996
