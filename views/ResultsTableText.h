// What the four tables of the results table view say for a document: one text per cell, some of them
// underlined headings, worked out from the last run's results, the weather, the driver settings, the
// engine power curve and the track's segments (both builds).
#pragma once

#include "CString.h"

#include <vector>

class CCorvaneDoc;

class CTableText {
public:
    CTableText(int rows, int cols);

    int GetRows() const { return m_Rows; }
    int GetCols() const { return m_Cols; }
    // Row and column in range (assertions).
    void Set(int row, int col, const char* text, bool underline = false);
    const CString& GetText(int row, int col) const;
    bool IsUnderlined(int row, int col) const;

private:
    int Index(int row, int col) const;

    int m_Rows, m_Cols;
    std::vector<CString> m_Texts;
    std::vector<bool> m_Underlined;
};

// A time in seconds as "%2d:%2d:%3d" minutes, seconds and milliseconds (the milliseconds truncated;
// a negative time shows as zero).
CString FormatTableTime(float seconds);

// The texts of each table, sized as the table (ResultsTableLayout.h).
CTableText MakePerformanceText(const CCorvaneDoc& doc);
CTableText MakeConditionsText(const CCorvaneDoc& doc);
CTableText MakePowerCurveText(const CCorvaneDoc& doc);
CTableText MakeSegmentText(const CCorvaneDoc& doc);
// By ResultsTableIndex.
CTableText MakeResultsTableText(const CCorvaneDoc& doc, int table);
