// What printing the setup sheet decides without a device: the mapping of screen units onto the
// page, the page header's line, the header's centre text, and which items of the form print and how.
#pragma once

#include "CString.h"
#include "PointSizeRect.h"

// The devices the page is printed for: dots per inch of printer and screen, and the printer's paper.
struct SheetPrintMetrics {
    int printerDpiX, printerDpiY;
    int screenDpiX, screenDpiY;
    float offsetXInches, offsetYInches;  // the unprintable margin at the left and top
    float paperWidthInches;
};

// A screen inch of the form prints as 1.5 inches: the window extent is two thirds of the screen's dots
// per inch against the printer's as viewport extent. The sheet's own page is squeezed to 1.125 down.
CSize SheetPrintWindowExtent(const SheetPrintMetrics& m, bool sheetPage);
CSize SheetPrintViewportExtent(const SheetPrintMetrics& m);
// The sheet's page starts half an inch from the left and a quarter inch from the top.
CPoint SheetPagePrintOrigin(const SheetPrintMetrics& m);

// The header's rule in logical units: half an inch into the paper, across its width less an inch.
struct SheetHeaderRule {
    int x, y, length;
};
SheetHeaderRule SheetPrintHeaderRule(const SheetPrintMetrics& m);
// "Quillane  Version 4.10" and " Page 1 of 5".
CString SheetPrintProductText();
CString SheetPrintPageText(unsigned page, unsigned pages);

// How an item of the form prints on the sheet's page.
enum SheetPrintItem {
    SHEET_PRINT_NOTHING = 0,
    SHEET_PRINT_SECTION,  // a frame: its caption at the top-left and a box below the caption's middle
    SHEET_PRINT_RULE,     // a line along the item's top edge
    SHEET_PRINT_TEXT,     // its text, word-wrapped in its rectangle
};
// Buttons are sections except the four that open dialogs; statics print unless they show a picture or
// another non-text kind; everything else is left out.
SheetPrintItem ClassifySheetPrintItem(const char* className, const char* caption, unsigned long style);
