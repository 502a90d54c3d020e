// The Graph Data and Axis Properties controls on whichever window holds them: the properties sheet's
// pages and the chart dialog fill, show and read them through these functions.
#pragma once

#include "Chart2dView_win.h"
#include "NumericEditCtrl_win.h"

// ---- Graph Data: the mode radio buttons and the document lists of sets 2 to 4 ----

// "(None)", then every open document but set 1's own; with `sameTrackLength` only those whose track is
// exactly as long as set 1's document's.
void FillOverlayDocumentList(CWnd* pOwner, int set, const CCorvaneDoc* pOwn, bool sameTrackLength);
// Checks the mode's radio button, selects each set's document in its list and enables the lists only in
// multi-document mode. A set whose document has no entry is cleared and shows "(None)"; returns true
// when that happened.
bool ShowGraphDataSets(CWnd* pOwner, int multiDocument, CChartDataSet* sets);
// The document selected in set `set`'s list, with its title and id ("(None)": no document, id 0).
CChartDataSet ReadOverlaySelection(CWnd* pOwner, int set);

// ---- Axis Properties: the rows X, Y1 and Y2 ----

// Subclasses the six limit edits (lower, upper, row by row) and fills the range lists.
void InitAxisRows(CWnd* pOwner, CNumericEditCtrl* edits);
// Refills the row's data-type list with the types `GetAxisDataTypes` gives for the mode.
void FillAxisTypeList(CWnd* pOwner, int row, bool multiDocument);
// Selects the axis's type and range, shows its limits ("*" for Auto-Range) and unit; the Y2 row's range,
// limits and unit show only while Y2 has a type.
void ShowAxisRow(CWnd* pOwner, int row, const CChartAxis& axis);
// The row of a data-type list or of a range list, by control id (-1 for any other control).
int AxisRowOfTypeList(UINT nID);
int AxisRowOfRangeList(UINT nID);
// Takes the row's selected data type (the range mode stays) or range mode into the axis; false when the
// list has no selection.
bool ReadAxisTypeSelection(CWnd* pOwner, int row, CChartAxis* axis);
bool ReadAxisRangeSelection(CWnd* pOwner, int row, CChartAxis* axis);
