// Resource ids of the MDI and single-document frame tests.
#pragma once

// The MDI frame: title of two lines, a menu of File, Window and Help popups.
#define IDR_FRAMES_MDI 3400
// A frame whose menu has one popup only: no second-to-last popup for the window list.
#define IDR_FRAMES_ONEPOPUP 3401
// The document type of the frame tests' children: its own menu (Vehicle, Window, Help) and title.
#define IDR_FRAMES_DOC 3402
// An SDI frame with a menu.
#define IDR_FRAMES_SDI 3403

// Commands of the routing tests.
#define ID_FRAMES_ROUTE 3410       // every target on the route records it and declines
#define ID_FRAMES_CHILD_TAKES 3411 // the child frame handles it
#define ID_FRAMES_FILE_FIRST 3412
#define ID_FRAMES_DOC_FIRST 3413

// Bars of the layout tests.
#define ID_FRAMES_BAR_STANDARD 3420
#define ID_FRAMES_BAR_RUN 3421
#define ID_FRAMES_BAR_VIEW 3422
#define ID_FRAMES_BAR_CHART 3423
