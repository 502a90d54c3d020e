// Resource ids of the track dialogs: track setup, manual point entry and the G-G diagram scale.
#pragma once

#define IDD_TRACK_SETUP 224
#define IDD_MANUAL_POINT 298
#define IDD_GG_SCALE 214

// Manual point entry.
#define IDC_POINT_X 2124
#define IDC_POINT_Y 2125

// G-G diagram scale.
#define IDC_GG_SLIDER 1853
#define IDC_GG_SCALE 1854
#define IDC_GG_HELP 1855

// Track setup: description, scale, width, grid and view.
#define IDC_TRACK_NAME 1598
#define IDC_TRACK_DESCRIPTION 1859
#define IDC_TRACK_SCALE_SLIDER 1860
#define IDC_TRACK_SCALE 1861
#define IDC_TRACK_HELP 1862
#define IDC_TRACK_RESIZE_BUTTON 2126
#define IDC_TRACK_RESIZE 2127
#define IDC_TRACK_WIDTH 1665
#define IDC_TRACK_SET_ALL_POINTS 1666
#define IDC_TRACK_REVERSE 1650
#define IDC_TRACK_GRID_SLIDER 1911
#define IDC_TRACK_GRID 1912
#define IDC_TRACK_DRAW_GRID 1907
#define IDC_TRACK_SNAP_TO_GRID 1908
#define IDC_TRACK_SHOW_SEGMENTS 1905
#define IDC_TRACK_FILL 2114
#define IDC_TRACK_POINT_NUMBERS 2115

// Track setup: the segments.
#define IDC_SEG_GROUP 1822
#define IDC_SEG_COUNT_LABEL 1828
#define IDC_SEG_COUNT 1903
#define IDC_SEG_SPIN 1904
#define IDC_SEG_ROWS 1910
// Ten visible rows; each block of ids is consecutive. The rows' first-point labels are not: see
// IDC_SEG_FIRST_0 .. IDC_SEG_FIRST_9.
#define IDC_SEG_LAST_FIRST 1883
#define IDC_SEG_LAST_LAST 1892
#define IDC_SEG_COLOR_FIRST 1893
#define IDC_SEG_COLOR_LAST 1902
#define IDC_SEG_ROW_LABEL_FIRST 1841
#define IDC_SEG_FIRST_0 2001
#define IDC_SEG_FIRST_1 1997
#define IDC_SEG_FIRST_2 1998
#define IDC_SEG_FIRST_3 1999
#define IDC_SEG_FIRST_4 2000
#define IDC_SEG_FIRST_5 2002
#define IDC_SEG_FIRST_6 2003
#define IDC_SEG_FIRST_7 2004
#define IDC_SEG_FIRST_8 2005
#define IDC_SEG_FIRST_9 2006
