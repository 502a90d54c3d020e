// Resource ids and window messages of the owner-drawn buttons and colour wells (the resources
// themselves are in VXButtons.rc).
#pragma once

// Arrow bitmaps of the menu button, 4 bits per pixel: a 7 by 4 triangle pointing down and a 4 by 7
// triangle pointing right, black on button-face grey.
#define IDB_VXMENUBUTTON_DOWN 23000
#define IDB_VXMENUBUTTON_RIGHT 23001
// Caption of a colour well's Other button.
#define IDS_VXCOLORWELL_OTHER 23100
// Control id of a colour well's Other button.
#define ID_VXCOLORWELL_OTHER 59953

// A colour was chosen: wParam the sender's control id (0 from a popup well), lParam the COLORREF.
#define WM_WELLCOLOR (WM_USER + 101)
// A popup well's Other button was pressed (posted to its notify window); no parameters.
#define WM_WELLOTHER (WM_USER + 102)
