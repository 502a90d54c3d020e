// Resource ids of the Toolbars dialog, its property page, the New Toolbar dialog, the toolbar manager's texts
// and the copy cursor of button drags (the resources are in VXToolBars.rc).
#pragma once

#define VX_IDD_TOOLBARS 20510
#define VX_IDD_NEWTOOLBAR 20511
#define VX_IDD_TOOLBARS_PAGE 20513

#define VX_IDS_MENUBAR_TITLE 20619  // "Menu bar"
#define VX_IDS_RESET 20536          // "&Reset"
#define VX_IDS_DELETE 20537         // "&Delete"
#define VX_IDS_TOOLBAR_TITLE 20674  // "ToolBar%d"

// Shown while a copy of a button is dragged.
#define VX_IDC_COPY_BUTTON 20691

#define VX_IDC_TB_LIST 43094
#define VX_IDC_TB_NEWNAME 43096
#define VX_IDC_TB_NAME_LABEL 43097
#define VX_IDC_TB_NEW 43098
#define VX_IDC_TB_CUSTOMIZE 43099
#define VX_IDC_TB_RESET 43100
#define VX_IDC_TB_TOOLTIPS 43101
#define VX_IDC_TB_NAME 43102
#define VX_IDC_TB_LARGE 43103
#define VX_IDC_TB_COOLLOOK 43104
#define VX_IDC_TB_HELP 57670
