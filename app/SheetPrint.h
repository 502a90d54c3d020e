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
    float paperHeightInches;
};

// The five printed pages of a document.
enum SheetPrintPage {
    SHEET_PAGE_SHEET = 1,  // the setup sheet
    SHEET_PAGE_TABLES,     // the first three results tables
    SHEET_PAGE_TRACK,      // the track with its race line, and the G-G diagram
    SHEET_PAGE_SEGMENTS,   // the segment table
    SHEET_PAGE_CHART,      // the second chart
};
const unsigned kSheetPrintedPages = 5;

// A screen inch of the form prints as 1.5 inches: the window extent is two thirds of the screen's dots
// per inch against the printer's as viewport extent. The sheet's own page is squeezed to 1.125 down.
CSize SheetPrintWindowExtent(const SheetPrintMetrics& m, bool sheetPage);
CSize SheetPrintViewportExtent(const SheetPrintMetrics& m);

// Where a page's drawing starts: half an inch from the left, and a quarter inch from the top for the
// sheet and the track, half an inch for the tables and the chart. Another page ends the program.
CPoint SheetPageOrigin(const SheetPrintMetrics& m, unsigned page);
// The track's drawing rectangle in logical units: as wide as the paper less an inch and the left
// margin, two thirds of the paper's height less an inch, less 10 units.
CRect SheetTrackPrintRect(const SheetPrintMetrics& m);

// The print font's height, 10 points in the page's logical units (negative: the character height).
int SheetPrintFontHeight(const SheetPrintMetrics& m);

// A page's drawing reaches `extent` logical units from its origin at the window extent given. The factor
// (at most 1) by which it must shrink, the same both ways, to stay on the paper: inside the printable
// area and half an inch from every edge of the paper.
double SheetPrintShrink(const SheetPrintMetrics& m, unsigned page, CSize windowExt, CSize extent);
// The window extent that draws the page shrunk by that factor.
CSize SheetPrintFitExtent(CSize windowExt, double shrink);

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
