// Ids of the track view: the controls of its strip, its context menu and that menu's commands.
#pragma once

#define IDR_TRACK_CONTEXT_MENU 212
#define IDC_TRACK_SPEED_SLIDER 1638
#define IDC_TRACK_PLAY 1650
#define IDC_TRACK_REWIND 1918
#define IDC_TRACK_POSITION 1920
#define ID_GG_SCALE 33773
#define ID_GG_MENU_TRACE_PLOT 33774
#define ID_GG_MENU_SHOW_GRID 33776
#define ID_TRACK_MENU_ZOOM_IN 33892
#define ID_TRACK_MENU_ZOOM_OUT 33893
#define ID_TRACK_MENU_ZOOM_FULL 33894
#define ID_TRACK_RACE_LINE 33920
#define ID_GG_MENU_BEST_FIT 33944
