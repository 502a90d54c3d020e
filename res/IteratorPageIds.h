// Resource ids of the iterator sheet's pages: the ideal gears calculator and the ideal damper calculator.
#pragma once

#define IDD_BEST_GEAR_PAGE 281
#define IDD_BEST_DAMP_PAGE 282

// Both pages: the chart's placeholder and the search button.
#define IDC_ITR_CHART 1961
#define IDC_ITR_FIND 1650

// Ideal gears: start and end ratio of gears 1 to 6 and the final drive, the step, the seven "Ideal"
// results (gears 1 to 6, then the final drive, run up by one), the histogram's frame and the help line.
#define IDC_BG_START_1 2077
#define IDC_BG_START_2 2078
#define IDC_BG_START_3 2079
#define IDC_BG_START_4 2046
#define IDC_BG_START_5 2048
#define IDC_BG_START_6 2052
#define IDC_BG_START_FINAL 2054
#define IDC_BG_END_1 2041
#define IDC_BG_END_2 2043
#define IDC_BG_END_3 2045
#define IDC_BG_END_4 2047
#define IDC_BG_END_5 2049
#define IDC_BG_END_6 2053
#define IDC_BG_END_FINAL 2055
#define IDC_BG_STEP 2090
#define IDC_BG_IDEAL_FIRST 2082
#define IDC_BG_IDEAL_LAST 2088
#define IDC_BG_HISTOGRAM 2089
#define IDC_BG_HELP 2074

// Ideal damper: the "From" and "to" catalogue rows, the spring rate, the best time, the three best
// dampers (run up by one) and the help line.
#define IDC_BD_FROM 2076
#define IDC_BD_TO 2077
#define IDC_BD_RATE 2080
#define IDC_BD_TIME 1621
#define IDC_BD_MATCH_FIRST 2081
#define IDC_BD_MATCH_LAST 2083
#define IDC_BD_HELP 2075
