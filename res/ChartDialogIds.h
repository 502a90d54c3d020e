// Resources of the chart view: the context menu (114), the pages of the 2D Chart Properties sheet
// (Graph Data 210, Axis Properties 211, Data Zones 212) and the chart dialog (113), which has the
// controls of the first two pages under the same ids.
#pragma once

#include "ChartCommandIds.h"

#define IDD_CHART_DIALOG 113
#define IDD_GRAPH_DATA_PAGE 210
#define IDD_AXIS_PROPS_PAGE 211
#define IDD_DATA_ZONES_PAGE 212

// The sheet's and the dialog's extra button.
#define IDC_CHART_RESET_ALL 1519

// Graph Data page.
#define IDC_GRAPH_SET2 1361
#define IDC_GRAPH_SET3 1362
#define IDC_GRAPH_SET4 1363
#define IDC_GRAPH_SET2_LABEL 1364
#define IDC_GRAPH_SET3_LABEL 1365
#define IDC_GRAPH_SET4_LABEL 1366
#define IDC_GRAPH_SET1_LABEL 1367
#define IDC_GRAPH_SET1_TITLE 1368
#define IDC_GRAPH_GROUP 1344
#define IDC_GRAPH_LINE 1760
#define IDC_GRAPH_SINGLE 1779
#define IDC_GRAPH_MULTI 1780

// Axis Properties page: per row X, Y1, Y2.
#define IDC_AXIS_X_TYPE 1328
#define IDC_AXIS_Y_TYPE 1329
#define IDC_AXIS_Y2_TYPE 1330
#define IDC_AXIS_X_LABEL 1331
#define IDC_AXIS_Y_LABEL 1332
#define IDC_AXIS_Y2_LABEL 1333
#define IDC_AXIS_GROUP 1334
#define IDC_AXIS_X_RANGE 1335
#define IDC_AXIS_Y_RANGE 1336
#define IDC_AXIS_Y2_RANGE 1337
#define IDC_AXIS_HEAD_AXIS 1338
#define IDC_AXIS_LINE1 1339
#define IDC_AXIS_LINE3 1340
#define IDC_AXIS_HEAD_RANGE 1341
#define IDC_AXIS_LINE4 1342
#define IDC_AXIS_HEAD_LIMITS 1343
#define IDC_AXIS_X_MIN 1345
#define IDC_AXIS_X_TO 1346
#define IDC_AXIS_X_MAX 1347
#define IDC_AXIS_HEAD_UNITS 1348
#define IDC_AXIS_HEAD_TYPE 1349
#define IDC_AXIS_LINE2 1350
#define IDC_AXIS_LINE5 1351
#define IDC_AXIS_X_UNITS 1352
#define IDC_AXIS_Y_MIN 1353
#define IDC_AXIS_Y_TO 1354
#define IDC_AXIS_Y_MAX 1355
#define IDC_AXIS_Y_UNITS 1356
#define IDC_AXIS_Y2_MIN 1357
#define IDC_AXIS_Y2_TO 1358
#define IDC_AXIS_Y2_MAX 1359
#define IDC_AXIS_Y2_UNITS 1360

// Data Zones page.
#define IDC_ZONES_GROUP 1822
#define IDC_ZONES_SHOW 1823
#define IDC_ZONES_TYPE 1824
#define IDC_ZONES_TYPE_LABEL 1825
#define IDC_ZONES_COUNT 1826
#define IDC_ZONES_COUNT_SPIN 1827
#define IDC_ZONES_COUNT_LABEL 1828
#define IDC_ZONES_HEAD_ZONE1 1835
#define IDC_ZONES_HEAD_ZONE2 1836
#define IDC_ZONES_HEAD_COLOR1 1837
#define IDC_ZONES_HEAD_COLOR2 1838
#define IDC_ZONES_HEAD_RANGE1 1839
#define IDC_ZONES_HEAD_RANGE2 1840
#define IDC_ZONES_ROW1 1841       // "1:" .. "6:" run up to 1846
#define IDC_ZONES_MIN1 1847       // lower limits, up to 1852
#define IDC_ZONES_MAX1 1853       // upper limits, up to 1858
#define IDC_ZONES_TO1 1859        // "To", up to 1864
#define IDC_ZONES_WELL1 1865      // colour wells, up to 1870
#define IDC_ZONES_BLEND 1872
