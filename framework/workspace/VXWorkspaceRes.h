// Resource ids of the workspace manager and its dialog (the resources are in VXWorkspace.rc).
#pragma once

// The workspace commands.
#define ID_WORKSPACE_NEW 43007
#define ID_WORKSPACE_OPEN 43008
#define ID_WORKSPACE_SAVE 43009
#define ID_WORKSPACE_CLOSE 43012
#define ID_WORKSPACE_SAVEAS 43013
#define ID_WORKSPACE_DELETE 43014
#define ID_WORKSPACE_OPEN_FIRST 43031  // 43031 to 43038: open the n-th listed workspace
#define ID_WORKSPACE_OPEN_LAST 43038
#define ID_WORKSPACE_MANAGER 43039
#define ID_WORKSPACE_FIRST ID_WORKSPACE_NEW
#define ID_WORKSPACE_LAST ID_WORKSPACE_MANAGER

// The Workspace Manager dialog and its controls.
#define IDD_VXWORKSPACE_MANAGER 20502
#define IDC_VXWS_SAVE 43000
#define IDC_VXWS_OPEN 43001
#define IDC_VXWS_DONE 43053
#define IDC_VXWS_LIST 43072
#define IDC_VXWS_ACTIVE 43105

// Texts.
#define IDS_VXWS_MORE 20664            // "&Workspaces..."
#define IDS_VXWS_MANAGER 20665         // "Workspace Manager"
#define IDS_VXWS_INVALID_NAME 20666
#define IDS_VXWS_EXISTS 20667
#define IDS_VXWS_INVALID_NEW_NAME 20668
#define IDS_VXWS_NEW_EXISTS 20669
#define IDS_VXWS_SAVE_NEW 20670
#define IDS_VXWS_HEADER 20671          // "Workspaces"
#define IDS_VXWS_NONE_ACTIVE 20672     // "<None>"
#define IDS_VXWS_SELECT_ITEM 20673
#define IDS_VXWS_NONE 20685            // "(none)"
#define IDS_VXWS_OPEN_TITLE 20686
#define IDS_VXWS_FILTER_NAME 20687
#define IDS_VXWS_ALL_FILES 20688
#define IDS_VXWS_SAVE_TITLE 20689
#define IDS_VXWS_INVALID_WORKSPACE 20690
#define IDS_VXWS_SAVE_FAILED 20692
