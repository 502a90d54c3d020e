// Resource and command ids of the main frame: its menus, toolbars, logo and the commands they carry.
#pragma once

// Frame resource of the main window (menu, icon, title) and the document menu.
#define IDR_MAINFRAME_MENU 103
#define IDR_CORVANETYPE 104

// Toolbar resources (toolbar and its image strip share the id).
#define IDR_MAIN_TOOLBAR 103
#define IDR_CHART_TOOLBAR 273
#define IDR_TRACK_TOOLBAR 141
#define IDR_GG_TOOLBAR 277

// The logo shown at the right end of the menu bar, and the menu item that carries it.
#define IDB_LOGO 315
#define ID_LOGO_ITEM 34005

// View menu.
#define ID_VIEW_WORKBOOK 32771
#define ID_VIEW_CHART_TOOLBAR 33899
#define ID_VIEW_TRACK_TOOLBAR 33904
#define ID_VIEW_GG_TOOLBAR 33914
#define ID_VIEW_STANDARD_COLORS 33763
#define ID_VIEW_PROGRAM_COLORS 33764

// Tools menu and main toolbar.
#define ID_TOOLS_ITERATORS 33300
#define ID_TOOLS_TIME_SLIP 33501
#define ID_TOOLS_DATA_WINDOW 33919
#define ID_RUN_SIM_BUTTON 33699
#define ID_EDIT_TRACK 33697
#define ID_CG_CALC 33812
#define ID_GEAR_CHART 33811
#define ID_SUSPENSION_SETUP 33943
#define ID_POWER_CURVE 33475
#define ID_ENGINE_IMPORT 33500
#define ID_HELP_USER_MANUAL 33305
#define ID_CONTEST 34009

// Simulation menu.
#define ID_SIM_RUN 32902
#define ID_SIM_RUN_REAL_TIME 33941
#define ID_SIM_RESULTS_SETUP 33778

// Chart, track and G-G toolbars.
#define ID_CHART_PROPERTIES 33900
#define ID_TRACK_ZOOM_IN 33901
#define ID_TRACK_ZOOM_OUT 33902
#define ID_TRACK_ZOOM_FULL 33903
#define ID_GG_ZOOM_IN 33905
#define ID_GG_ZOOM_OUT 33910
#define ID_GG_SHOW_GRID 33911
#define ID_GG_TRACE_PLOT 33913
#define ID_CHART_ZOOM_IN 33915
#define ID_CHART_ZOOM_OUT 33916
#define ID_CHART_SHOW_ALL 33917
#define ID_GG_BEST_FIT 33945

// Report commands of the File menu.
#define ID_REPORT_PRINT 34000
#define ID_REPORT_SETUP 34003
#define ID_REPORT_PREVIEW 34004

// Units and Clear Components.
#define ID_UNITS_US 32871
#define ID_UNITS_METRIC 32872
#define ID_CLEAR_COMPONENTS 57632
