// A dock bar's array on plain records: insertion by row and column, before an entry, as a new first row
// and by drop rectangle, removal into place holders, the insert position of a drop and where a bar sits.
#include "DockArrayText.h"

#include "docking/DockRowLogic.h"

#include <gtest/gtest.h>

namespace {

// before and after are dock texts, pos is the row and column to insert at, and nPos is the index X
// must end at.
struct AtPosCase {
    const char* before;
    VXDockPos pos;
    const char* after;
    int nPos;
};

class DockInsertAtPos : public testing::TestWithParam<AtPosCase> {};

TEST_P(DockInsertAtPos, PutsTheBarAtTheRowAndColumn)
{
    const AtPosCase& c = GetParam();
    VXDockArray arr = DockArray(c.before);
    // The returned change carries the index where X was put. VXDockPos takes the column first,
    // then the row.
    VXDockChange change = InsertAtPos(arr, DockBar('X'), c.pos);
    EXPECT_EQ(DockText(arr), c.after);
    EXPECT_EQ(change.nPos, c.nPos);
}

// The flags count the row from the last row, count the column from the row's last visible bar, or
// make a new row at the given place.
const DWORD kRowEnd = VXDockPos::ROW_FROM_END, kColEnd = VXDockPos::COL_FROM_END, kNew = VXDockPos::NEW_ROW;

// In "|ACE|BD|" the indices are | 0, A 1, C 2, E 3, | 4, B 5, D 6, | 7. A row past the last row
// opens a new row after it, with one empty row for each row skipped. A negative row of -1 is the
// first row, while -2 and -3 open a new first row, with one empty row after it for -3.
INSTANTIATE_TEST_SUITE_P(Table, DockInsertAtPos, testing::Values(
    AtPosCase{"|", VXDockPos(0, 0), "|X|", 1},
    AtPosCase{"|", VXDockPos(4, 7, kRowEnd), "|X|", 1},
    AtPosCase{"|ACE|BD|", VXDockPos(1, 0), "|AXCE|BD|", 2},          // after one visible bar
    AtPosCase{"|ACE|BD|", VXDockPos(0, 0, kColEnd), "|ACXE|BD|", 3},  // before the last visible bar
    AtPosCase{"|ACE|BD|", VXDockPos(-1, 0, kColEnd), "|AXCE|BD|", 2},
    AtPosCase{"|ACE|BD|", VXDockPos(-7, 0, kColEnd), "|XACE|BD|", 1},  // not so many bars: row start
    AtPosCase{"|ACE|BD|", VXDockPos(5, 0, kColEnd), "|ACEX|BD|", 4},
    AtPosCase{"|ACE|BD|", VXDockPos(9, 0), "|ACEX|BD|", 4},            // past the last visible bar
    AtPosCase{"|ACE|BD|", VXDockPos(-3, 0), "|XACE|BD|", 1},
    AtPosCase{"|AcE|", VXDockPos(1, 0), "|AcXE|", 3},                   // hidden bars are not columns
    AtPosCase{"|ACE|BD|", VXDockPos(2, 0, kNew), "|X|ACE|BD|", 1},
    AtPosCase{"|ACE|BD|", VXDockPos(0, 1, kNew), "|ACE|X|BD|", 5},
    AtPosCase{"|ACE|BD|", VXDockPos(0, 1, kRowEnd), "|ACE|BD|X|", 8},  // a new row after the last
    AtPosCase{"|ACE|BD|", VXDockPos(0, 3, kRowEnd), "|ACE|BD|||X|", 10},
    AtPosCase{"|ACE|BD|", VXDockPos(0, 2), "|ACE|BD|X|", 8},
    AtPosCase{"|ACE|BD|", VXDockPos(0, 3), "|ACE|BD||X|", 9},           // after one empty row
    AtPosCase{"|ACE|BD|", VXDockPos(0, -1), "|XACE|BD|", 1},
    AtPosCase{"|ACE|BD|", VXDockPos(0, -2), "|X|ACE|BD|", 1},
    AtPosCase{"|ACE|BD|", VXDockPos(0, -3), "|X||ACE|BD|", 1},
    AtPosCase{"|ACE|BD|", VXDockPos(0, 0, kRowEnd), "|ACE|XBD|", 5},    // the last row
    AtPosCase{"|ACE|BD|", VXDockPos(1, -1, kRowEnd), "|AXCE|BD|", 2},   // the one before
    AtPosCase{"|ACE|BD|", VXDockPos(1, -2, kRowEnd), "|XACE|BD|", 1},   // one row short: first row's start
    AtPosCase{"|ACE|BD|", VXDockPos(1, -3, kRowEnd), "|X|ACE|BD|", 1},  // two short: a new first row
    AtPosCase{"|A||B|", VXDockPos(3, 1), "|A|X|B|", 3}));               // an empty row is filled

TEST(DockInsertAtPos, ReportsTheBarThatWasAtThePlace)
{
    VXDockArray arr = DockArray("|ACE|");
    VXDockChange change = InsertAtPos(arr, DockBar('X'), VXDockPos(1, 0));
    ASSERT_EQ(DockText(arr), "|AXCE|");
    // nDisplaced is the new index of the bar that had held the place. It is -1 when X opens a new
    // row.
    EXPECT_EQ(change.nDisplaced, 3);  // C, now after X
    arr = DockArray("|A|");
    EXPECT_EQ(InsertAtPos(arr, DockBar('X'), VXDockPos(0, 1, kRowEnd)).nDisplaced, -1);
}

TEST(DockInsertAtPos, RefusesAnArrayWithoutItsRowBreaks)
{
    // An array that does not both open and close with a row break is left as it is, and the insert
    // reports -1. The empty array is treated the same way.
    VXDockArray arr = DockArray("|A");
    EXPECT_EQ(InsertAtPos(arr, DockBar('X'), VXDockPos(0, 0)).nPos, -1);
    EXPECT_EQ(DockText(arr), "|A");
    arr.clear();
    EXPECT_EQ(InsertAtPos(arr, DockBar('X'), VXDockPos(0, 0)).nPos, -1);
    EXPECT_TRUE(arr.empty());
}

struct AtCase {
    const char* before;
    int nAt;
    DWORD dwEx;
    const char* after;
    int nPos;
};

class DockInsertBarAt : public testing::TestWithParam<AtCase> {};

TEST_P(DockInsertBarAt, KeepsOwnRowBarsAlone)
{
    const AtCase& c = GetParam();
    VXDockArray arr = DockArray(c.before);
    // InsertBarAt returns the index X lands at, or -1 when nAt is the opening row break (0) or
    // lies past the closing one (3 in "|A|").
    EXPECT_EQ(InsertBarAt(arr, c.nAt, DockBar('X', c.dwEx)), c.nPos);
    EXPECT_EQ(DockText(arr), c.after);
}

// An own-row X splits its row around it. A plain bar next to an own-row bar gets a row of its own.
// Place holders do not count as neighbours.
INSTANTIATE_TEST_SUITE_P(Table, DockInsertBarAt, testing::Values(
    AtCase{"|AB|", 2, 0, "|AXB|", 2},
    AtCase{"|AB|", 2, DOCKROW_EX_OWN_ROW, "|A|!X|B|", 3},  // splits the row into three
    AtCase{"|AB|", 1, DOCKROW_EX_OWN_ROW, "|!X|AB|", 1},
    AtCase{"|!A|", 1, 0, "|X|!A|", 1},                    // a row of its own before the own-row bar
    AtCase{"|!A|", 2, 0, "|!A|X|", 3},                    // and after it
    AtCase{"|A^B|", 2, DOCKROW_EX_OWN_ROW, "|A|!X^B|", 3},  // place holders are no neighbours
    AtCase{"|A|", 0, 0, "|A|", -1},
    AtCase{"|A|", 3, 0, "|A|", -1}));

TEST(DockInsertNewFirstRow, PutsTheBarAloneBeforeTheFirstOccupiedRow)
{
    // Leading empty rows are skipped: X lands at 3 in a new row of its own. A row holding only a
    // place holder counts as occupied.
    VXDockArray arr = DockArray("|||AB|");
    EXPECT_EQ(InsertNewFirstRow(arr, DockBar('X')), 3);
    EXPECT_EQ(DockText(arr), "|||X|AB|");
    arr = DockArray("|^A|B|");
    EXPECT_EQ(InsertNewFirstRow(arr, DockBar('X')), 1);
    EXPECT_EQ(DockText(arr), "|X|^A|B|");
}

TEST(DockInsertNewFirstRow, KeepsTheClosingRowBreakOfAnEmptyArray)
{
    VXDockArray arr = DockArray("||");
    // With only an empty row, X goes after it at 2, and the closing row break is kept.
    EXPECT_EQ(InsertNewFirstRow(arr, DockBar('X')), 2);
    EXPECT_EQ(DockText(arr), "||X|");
}

// Two rows in a horizontal dock bar: A (0..100) and B (100..200) at y 0..20, C (0..50) at y 20..40.
VXDockArray TwoRows(const char* text = "|AB|C|")
{
    // Entries are matched by nID, which holds the letter.
    VXDockArray arr = DockArray(text);
    for (VXDockEntry& e : arr) {
        if (e.nID == 'A') e.rect = CRect(0, 0, 100, 20);
        if (e.nID == 'B') e.rect = CRect(100, 0, 200, 20);
        if (e.nID == 'C') e.rect = CRect(0, 20, 50, 40);
    }
    return arr;
}

// nMarkFrom and bDefer are the expected nMarkRowsFrom and bDeferRepaint of the returned change.
struct RowDropCase {
    int nLeft;  // the drop rectangle's left edge
    int y;      // the point
    const char* after;
    int nPos;
    int nMarkFrom;
    BOOL bDefer;
};

class DockInsertByDrop : public testing::TestWithParam<RowDropCase> {};

TEST_P(DockInsertByDrop, FindsTheRowAndTheBarToInsertBefore)
{
    const RowDropCase& c = GetParam();
    VXDockArray arr = TwoRows("|AB|C^D|");
    // The drop rectangle is 40 x 10 and centred on the point (nLeft + 20, y). A lies at 0..100 and
    // B at 100..200 in row 0 (y 0..20), and C at 0..50 in row 1 (y 20..40).
    VXDockChange change = InsertByDrop(arr, TRUE, CRect(c.nLeft, c.y - 5, c.nLeft + 40, c.y + 5),
                                       CPoint(c.nLeft + 20, c.y), DockBar('X'));
    EXPECT_EQ(DockText(arr), c.after);
    EXPECT_EQ(change.nPos, c.nPos);
    EXPECT_EQ(change.nMarkRowsFrom, c.nMarkFrom);
    EXPECT_EQ(change.bDeferRepaint, c.bDefer);
}

// Dropped above every row, X opens a new first row and no rows are marked (-1). Dropped inside a
// row, X goes before the bar its rectangle lands on, and the rows from X's index are marked.
INSTANTIATE_TEST_SUITE_P(Table, DockInsertByDrop, testing::Values(
    RowDropCase{150, 10, "|ABX|C^D|", 3, 3, FALSE},
    RowDropCase{50, 10, "|AXB|C^D|", 2, 2, FALSE},
    RowDropCase{-10, 10, "|XAB|C^D|", 1, 1, FALSE},
    RowDropCase{60, 30, "|AB|CX^D|", 5, 5, FALSE},
    RowDropCase{50, -5, "|X|AB|C^D|", 1, -1, FALSE},
    // Below all rows: a new last row and an empty row; the place holder after the last bar goes.
    RowDropCase{50, 100, "|AB|C|X||", 6, 6, TRUE}));

TEST(DockInsertByDrop, IntoAnEmptyDockBarMakesTheFirstRow)
{
    VXDockArray arr = DockArray("|");
    VXDockChange change = InsertByDrop(arr, TRUE, CRect(0, 0, 10, 10), CPoint(5, 5), DockBar('X'));
    // The lone row break becomes a first row holding X, followed by an empty row.
    EXPECT_EQ(DockText(arr), "|X||");
    EXPECT_EQ(change.nPos, 1);
}

TEST(DockFindInsertPos, GivesThePositionADropWouldTake)
{
    VXDockArray arr = TwoRows();  // |AB|C|, border step 2: row 0 ends at 16, row 1 at 34
    // Inside a row, the result is the index X would take. Dropped after C it is 5, that row's
    // closing break. Dropped below all rows it is 6, past the array. Dropped above all rows it is
    // 0.
    EXPECT_EQ(FindInsertPos(arr, TRUE, CRect(150, 0, 190, 10), CPoint(170, 5), 2), 3);
    EXPECT_EQ(FindInsertPos(arr, TRUE, CRect(50, 0, 90, 10), CPoint(70, 5), 2), 2);
    EXPECT_EQ(FindInsertPos(arr, TRUE, CRect(60, 25, 90, 35), CPoint(70, 30), 2), 5);
    EXPECT_EQ(FindInsertPos(arr, TRUE, CRect(60, 55, 90, 65), CPoint(70, 60), 2), 6);
    EXPECT_EQ(FindInsertPos(arr, TRUE, CRect(60, -10, 90, -4), CPoint(70, -7), 2), 0);
}

TEST(DockRemoveBar, LeavesAPlaceHolderAndMarksTheRowsWhenTheBarWasAlone)
{
    VXDockArray arr = DockArray("|AB|C|");
    VXDockChange change;
    // A's entry becomes the place holder ^A. B still shares the row, so no repaint is deferred and
    // no rows are marked.
    ASSERT_TRUE(RemoveBar(arr, DockBar('A'), -1, &change));
    EXPECT_EQ(DockText(arr), "|^AB|C|");
    EXPECT_FALSE(change.bDeferRepaint);
    EXPECT_EQ(change.nMarkRowsFrom, -1);

    // C was alone in its row, so its removal defers the repaint and marks rows from C's index, 4.
    ASSERT_TRUE(RemoveBar(arr, DockBar('C'), -1, &change));
    EXPECT_EQ(DockText(arr), "|^AB|^C|");
    EXPECT_TRUE(change.bDeferRepaint);
    EXPECT_EQ(change.nMarkRowsFrom, 4);
}

TEST(DockRemoveBar, KeepsOnePlaceHolderPerIdAndDropsTheEmptiedRow)
{
    VXDockArray arr = DockArray("|^A|B|A|");
    // A place holder for A already exists at 1, so A's entry at 5 is removed without a second one,
    // and its emptied row goes with it.
    ASSERT_TRUE(RemoveBar(arr, DockBar('A'), -1, nullptr));
    EXPECT_EQ(DockText(arr), "|^A|B|");
}

TEST(DockRemoveBar, KeepsTheBarsNewEntryWhenItMovesWithinTheArray)
{
    VXDockArray arr = DockArray("|A|B|");
    // A is put in again at 4, and that index is passed to RemoveBar as the entry to keep. Only the
    // old entry at 1 turns into a place holder.
    int nNew = InsertBarAt(arr, 4, DockBar('A'));  // |A|BA|
    ASSERT_EQ(nNew, 4);
    ASSERT_TRUE(RemoveBar(arr, DockBar('A'), nNew, nullptr));
    EXPECT_EQ(DockText(arr), "|^A|BA|");
}

TEST(DockRemoveBar, RefusesABarThatIsNotThere)
{
    VXDockArray arr = DockArray("|A|");
    // Z is not in the array. A's only entry is the one passed to keep. Both removals fail and
    // leave the array unchanged.
    EXPECT_FALSE(RemoveBar(arr, DockBar('Z'), -1, nullptr));
    EXPECT_FALSE(RemoveBar(arr, DockBar('A'), 1, nullptr));
    EXPECT_EQ(DockText(arr), "|A|");
}

TEST(DockReplacePlaceHolder, PutsAReturningBarExactlyWhereItWas)
{
    VXDockArray arr = DockArray("|A^BC|^D|");
    // ReplacePlaceHolder returns the index of the place holder it filled: D at 5, then B at 2. It
    // returns -1 when the bar has none.
    EXPECT_EQ(ReplacePlaceHolder(arr, DockBar('D')), 5);
    EXPECT_EQ(DockText(arr), "|A^BC|D|");
    EXPECT_EQ(ReplacePlaceHolder(arr, DockBar('B')), 2);
    EXPECT_EQ(DockText(arr), "|ABC|D|");
    EXPECT_EQ(ReplacePlaceHolder(arr, DockBar('X')), -1);
    EXPECT_EQ(DockText(arr), "|ABC|D|");
}

TEST(DockDrop, OnTheBarsOwnPlaceOrJustAfterItChangesNothing)
{
    // A drop at the bar's own index, or at the index just after it, counts as its own place. An
    // index of -1 never does.
    EXPECT_TRUE(IsDropOnOwnPlace(3, 3));
    EXPECT_TRUE(IsDropOnOwnPlace(3, 4));
    EXPECT_FALSE(IsDropOnOwnPlace(3, 2));
    EXPECT_FALSE(IsDropOnOwnPlace(3, 5));
    EXPECT_FALSE(IsDropOnOwnPlace(-1, 0));
}

TEST(DockFindBarRowCol, CountsRowsByRowBreaksAndColumnsByBars)
{
    // Indices: | 0, | 1, A 2, B 3, ^D 4, | 5, C 6, | 7, e 8, | 9. The leading empty row does not
    // raise the count, so B reports row 0 and column 1.
    VXDockArray arr = DockArray("||AB^D|C|e|");
    int nRow = -1, nCol = -1;
    ASSERT_TRUE(FindBarRowCol(arr, 3, &nRow, &nCol));
    EXPECT_EQ(nRow, 0);
    EXPECT_EQ(nCol, 1);
    ASSERT_TRUE(FindBarRowCol(arr, 6, &nRow, &nCol));  // C: the place holder before it keeps its row
    EXPECT_EQ(nRow, 1);
    EXPECT_EQ(nCol, 0);
    EXPECT_FALSE(FindBarRowCol(arr, 8, &nRow, &nCol));  // hidden
    EXPECT_FALSE(FindBarRowCol(arr, 4, &nRow, &nCol));  // a place holder
}

TEST(DockFindBarRowCol, GivesARowAndColumnThatInsertAtPosPutsTheBarBackTo)
{
    VXDockArray arr = DockArray("|A^DB|CE|");
    int nRow = 0, nCol = 0;
    ASSERT_TRUE(FindBarRowCol(arr, 6, &nRow, &nCol));  // E
    EXPECT_EQ(nRow, 1);
    EXPECT_EQ(nCol, 1);
    // After E's removal, row 1 holds C and ^E. Reinserting at column 1 puts E after the place
    // holder, because place holders are not columns. FindBarRowCol then gives the same row and
    // column back.
    ASSERT_TRUE(RemoveBar(arr, DockBar('E'), -1, nullptr));
    int nPos = InsertAtPos(arr, DockBar('E'), VXDockPos(nCol, nRow)).nPos;
    EXPECT_EQ(DockText(arr), "|A^DB|C^EE|");
    int nRowBack = -1, nColBack = -1;
    ASSERT_TRUE(FindBarRowCol(arr, nPos, &nRowBack, &nColBack));
    EXPECT_EQ(nRowBack, nRow);
    EXPECT_EQ(nColBack, nCol);
}

TEST(DockRowQueries, FindNeighboursWithinTheRowOnly)
{
    // Indices: | 0, A 1, b 2, ^C 3, D 4, | 5, E 6, | 7. "Docked" neighbours include the hidden b,
    // "visible" ones skip it, and both skip the place holder. Neither crosses a row break.
    VXDockArray arr = DockArray("|Ab^CD|E|");
    EXPECT_EQ(GetNextDockedBar(arr, 1), 2);
    EXPECT_EQ(GetNextVisibleBar(arr, 1), 4);
    EXPECT_EQ(GetPrevVisibleBar(arr, 4), 1);
    EXPECT_EQ(GetPrevDockedBar(arr, 4), 2);
    EXPECT_EQ(GetNextDockedBar(arr, 4), -1);
    EXPECT_EQ(GetPrevDockedBar(arr, 6), -1);
    // GetRowEnd gives the index of the row's closing break, 5. GetRowBars lists the row's bars
    // with the hidden one, 1, 2 and 4.
    EXPECT_EQ(GetRowStart(arr, 4), 1);
    EXPECT_EQ(GetRowEnd(arr, 1), 5);
    EXPECT_FALSE(IsBarAloneInRow(arr, 1));
    EXPECT_TRUE(IsBarAloneInRow(arr, 6));
    EXPECT_EQ(GetDockedVisibleCount(arr), 3);
    EXPECT_EQ(GetRowBars(arr, 3), (std::vector<int>{1, 2, 4}));
    // From 4 with FALSE, the list gives D and the later E. With TRUE, it gives A and b, which lie
    // before 4 in its row.
    EXPECT_EQ(GetRowsToRepaint(arr, 4, FALSE), (std::vector<int>{4, 6}));
    EXPECT_EQ(GetRowsToRepaint(arr, 4, TRUE), (std::vector<int>{1, 2}));
}

}  // namespace
