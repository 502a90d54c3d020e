// Ids of the in-place parameter editor's resources: its two edit strips, their OK and Cancel marks,
// the preset menu of a value without presets, and the labels' pop sound.
#pragma once

#define IDD_SPECEDIT 102
#define IDD_SPECEDIT_NOTES 209
#define IDB_SPECEDIT_OK 108
#define IDB_SPECEDIT_CANCEL 109
#define IDR_SPECEDIT_EMPTY_MENU 110
#define IDW_POP_SOUND 199

// Items of the strips (the Cancel button is IDCANCEL, the invisible default button IDOK).
#define IDC_SPECEDIT_MENU 1011
#define IDC_SPECEDIT_OK 1015
#define IDC_SPECEDIT_NOTES 1818
#define IDC_SPECEDIT_TEXT 1820

// The placeholder item of the empty preset menu.
#define ID_SPECEDIT_EMPTY_ITEM 32810
