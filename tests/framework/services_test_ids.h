// Resource ids of the tests of the toolbar manager, image manager, plug-ins, menu bars, workspace
// manager and dialog bar.
#pragma once

// A toolbar resource of 16 x 15 images (two buttons around a separator) and its bitmap.
#define IDR_SVC_TOOLBAR 3200
#define ID_SVC_CMD_A 3201
#define ID_SVC_CMD_B 3202
#define ID_SVC_CMD_E 3203
#define ID_SVC_CMD_F 3204
#define ID_SVC_CMD_G 3205
// A second toolbar (B again and E), a large version of the first (22 x 24), and two toolbars without bitmaps.
#define IDR_SVC_TOOLBAR2 3240
#define IDR_SVC_TOOLBAR_LARGE 3241
#define IDR_SVC_TOOLBAR_NOBMP 3242
#define IDR_SVC_TOOLBAR_LARGE_NOBMP 3243
#define IDR_SVC_BUTTONMENU 3244
// The same strip as a plain bitmap resource for two other commands.
#define IDB_SVC_IMAGES 3210
#define ID_SVC_CMD_C 3211
#define ID_SVC_CMD_D 3212
#define ID_SVC_NOIMAGE 3220
#define ID_SVC_SUBITEM 3221
// Two menus for the menu bars; the first is also a frame's resource (icon, title, menu).
#define IDR_SVC_MENU 3230
#define IDR_SVC_MENU2 3231
#define IDR_SVC_NOSUCHMENU 3239
// Menus of five and four top-level items for the menu bar's button map (the four nest a popup).
#define IDR_SVC_FIVE 3232
#define IDR_SVC_FOUR 3233
// Dialog bar templates: a hidden child dialog with three controls, a visible one and a pop-up one.
#define IDD_SVC_DIALOGBAR 3300
#define ID_SVC_DLG_RUN 3301
#define ID_SVC_DLG_STOP 3302
#define ID_SVC_DLG_NOHANDLER 3303
#define IDC_SVC_DLG_EDIT 3304
#define IDD_SVC_DIALOGBAR_VISIBLE 3310
#define IDD_SVC_DIALOGBAR_POPUP 3311
#define IDD_SVC_NOSUCHDIALOG 3319
