// The row arithmetic of a customisable toolbar, on plain vectors of button widths, heights and separator
// flags: where rows break for a width (preferably at separators), how large the rows are, which width
// fits a height, how the rows are evened out, and where each button goes. No window involved.
#pragma once

#include <vector>

// One button as the rows see it.
struct VXBarItem {
    int cx;
    int cy;
    bool bSeparator;
    bool bCenterVert = false;  // centred vertically in its row
};

// One row: its last button, whether it ends at a separator (which belongs to it but adds no width), and
// its width and height.
struct VXBarRow {
    int nLast = 0;
    bool bEndsAtSeparator = false;
    int cx = 0;
    int cy = 0;
};

struct VXBarExtent {
    int cx;
    int cy;
};

struct VXBarPoint {
    int x;
    int y;
};

// What sizing for a length needs beyond the buttons.
struct VXBarMetrics {
    int cxButton;   // width of a standard button (image width + 7)
    int cyButton;   // height of a standard button (image height + 7)
    int nSepWidth;  // two thirds of it is the gap after a row that ends at a separator
};

// Breaks the buttons into rows no wider than nWidth + 2 where possible. When the last button closes a row
// at a separator, one more, empty row follows (so rows may hold one entry more than there are buttons).
// Returns the row count; rows is resized to it.
int WrapBarItems(const std::vector<VXBarItem>& items, int nWidth, std::vector<VXBarRow>& rows);

// Widest row by the sum of the row heights plus two thirds of nSepWidth for each row ending at a separator.
VXBarExtent CalcBarRowsSize(const std::vector<VXBarRow>& rows, int nSepWidth);

// Evens the rows out: the widest row hands its last group (or its last button when it does not end at a
// separator) to the next row for as long as that makes the bar narrower.
void BalanceBarRows(const std::vector<VXBarItem>& items, std::vector<VXBarRow>& rows);

// Wraps for a length: a width (at least the widest button), or with bHeight the narrowest width, in steps
// of one button width, whose rows fit the height. Balances the rows and sets wrapped[i] on the last button
// of every row but the last. Returns the size of the rows.
VXBarExtent SizeBarItems(const std::vector<VXBarItem>& items, int nLength, bool bHeight, const VXBarMetrics& m,
                         std::vector<VXBarRow>& rows, std::vector<bool>& wrapped);

// Positions from the origin: each row left to right, rows top to bottom, a wrapped separator adding two
// thirds of nSepWidth below its row; buttons marked to be centred move down by half their shortfall.
std::vector<VXBarPoint> PlaceBarItems(const std::vector<VXBarItem>& items, const std::vector<bool>& wrapped,
                                      VXBarPoint origin, int nSepWidth);
