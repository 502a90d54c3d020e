// Resource ids of the framework's edit and list controls (their resources are in VXControls.rc).
#pragma once

// The classic open-file dialog trimmed to its folder and drive lists.
#define IDD_VXDIRSELECT 2000
// Controls of the classic file dialog that the directory chooser hides or uses.
#define IDC_VXDIR_FILENAME_LABEL 1090
#define IDC_VXDIR_FILENAME 1152
#define IDC_VXDIR_FILES 1120
#define IDC_VXDIR_CURRENT 1088
#define IDC_VXDIR_FOLDERS 1121
#define IDC_VXDIR_TYPE_LABEL 1089
#define IDC_VXDIR_TYPE 1136
#define IDC_VXDIR_DRIVES_LABEL 1091
#define IDC_VXDIR_DRIVES 1137
#define IDC_VXDIR_HELP 1038
#define IDC_VXDIR_READONLY 1040
#define IDC_VXDIR_NETWORK 1037

// Header button pictures of the editable list box (22 x 20, 256 colours).
#define IDB_VXLBE_NEW 20516
#define IDB_VXLBE_DELETE 20517
#define IDB_VXLBE_MOVEUP 20518
#define IDB_VXLBE_MOVEDOWN 20519

// Tooltips of those buttons, in the same order.
#define IDS_VXLBE_NEW 20531
#define IDS_VXLBE_DELETE 20532
#define IDS_VXLBE_MOVEUP 20533
#define IDS_VXLBE_MOVEDOWN 20534

#define IDS_VXDIR_NOCLOSE 20624
#define IDS_VXDIR_SELECT_DIRECTORY 20625
#define IDS_VXFILE_SELECT_FILE 20626
#define IDS_VXLBE_SELECT_DIRECTORY 20634
