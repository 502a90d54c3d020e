// The minimise, restore and close buttons that the system puts at the right end of an MDI frame's menu bar
// while a child is maximised, drawn by the frame itself: the system's own drawing showed them grey
// although they work.
#pragma once

#include <windows.h>

// Makes the menu bar's caption-button items owner-drawn (their commands and places stay); TRUE when an item
// changed, and the bar must be drawn again.
BOOL VXOwnerDrawCaptionButtons(HMENU hMenuBar);
// The size of an item made owner-drawn above; FALSE (nothing set) for any other item.
BOOL VXMeasureCaptionButton(MEASUREITEMSTRUCT* pMIS);
// Draws an item made owner-drawn above as the system draws a caption button: pushed while chosen, inactive
// when the system had it so or the item is disabled; FALSE (nothing drawn) for any other item.
BOOL VXDrawCaptionButton(const DRAWITEMSTRUCT* pDIS);
