// The four tables of the results table view: their titles, sizes, column widths, rulings and
// per-column colours, and where they go for a given screen font (both builds).
#pragma once

#include "ResultsTable.h"

enum ResultsTableIndex {
    kPerformanceTable,
    kConditionsTable,
    kPowerCurveTable,
    kSegmentTable,
    kResultsTableCount
};

struct CResultsTableSpec {
    const char* title;
    int rows;
    int cols;
    const int* colWidths;        // characters
    const char* colLines;        // per column: 1 = double line at its left edge
    const char* rowLines;        // per row: 1 = double line above it
    const COLORREF* colBkColors; // the colourful scheme's column fills
    const COLORREF* colTextColors;
};

extern const CResultsTableSpec g_ResultsTableSpecs[kResultsTableCount];

const int kResultsTableLeft = 20;
const int kResultsTableFirstTop = 10;
const int kResultsTableWidthChars = 80;
// The coloured panel around each table on screen.
const int kResultsTableMargin = 8;

// Sets up the four tables one under the other (each next one a title height below the one before),
// with their titles, for a font of that line height and average character width (both above 0).
void LayoutResultsTables(CResultsTable tables[kResultsTableCount], int rowHeight, int charWidth);

// The scroll extent of the laid-out tables: (table width + 120) x (90 lines).
void GetResultsScrollSize(int rowHeight, int charWidth, int* width, int* height);
