// Command ids of the chart view's data and range commands: each group runs up by one from its first id.
#pragma once

#define ID_CHART_XDATA_FIRST 32923    // X data: types 1, 2
#define ID_CHART_Y1DATA_FIRST 32938   // Y1 data: types 1..70
#define ID_CHART_Y2DATA_FIRST 33035   // Y2 data: types 0..70
#define ID_CHART_XRANGE_FIRST 33008   // X range: modes 0..3
#define ID_CHART_Y1RANGE_FIRST 33013  // Y1 range: modes 0..3
#define ID_CHART_Y2RANGE_FIRST 33018  // Y2 range: modes 0..3

// The chart view's other context-menu commands, and the context menu itself (popup 0).
#define ID_CHART_MENU_PROPERTIES 32922
#define ID_CHART_MENU_ZOOM_IN 33886
#define ID_CHART_MENU_ZOOM_OUT 33887
#define ID_CHART_MENU_RESET_ZOOM 33888
#define IDR_CHART_CONTEXT_MENU 114
