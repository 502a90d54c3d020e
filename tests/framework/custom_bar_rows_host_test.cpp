// The rows of a customisable toolbar: breaking at separators or before the button that does not fit,
// the extra empty row, sizing for a width or a height, evening the rows out, and placing the buttons;
// and its saved button list: the blob and the checks that reject a damaged one.
#include "toolbars/CustomBarButtons.h"
#include "toolbars/CustomBarRows.h"

#include <gtest/gtest.h>

namespace {

// Tests the row layout helpers of a customisable toolbar on plain vectors, with no windows.
// WrapBarItems breaks items into rows for a width, and CalcBarRowsSize totals those rows.
// SizeBarItems picks a width, or a width for a height, evens out the rows and fills per-item
// wrapped flags, which PlaceBarItems turns into positions. B, S and kMetrics use a 23 x 22 button
// and an 8 wide separator, so each expected number is built from 23, 22, 8 and a 5 high gap after
// a row that ends at a separator. The blob tests round-trip a list of button ids and check that
// each damaged blob leaves no records.
const VXBarItem B = {23, 22, false};  // a standard button of 16 x 15 images
const VXBarItem S = {8, 22, true};    // a separator
const VXBarMetrics kMetrics = {23, 22, 8};

// One expected row: the index of its last item, whether a separator ends it, and its width.
struct RowWant {
    int nLast;
    bool bSeparator;
    int cx;
};

// Checks the row count first so the per-row checks never index past the rows produced.
void ExpectRows(const std::vector<RowWant>& want, const std::vector<VXBarRow>& rows, const char* name)
{
    ASSERT_EQ(want.size(), rows.size()) << name;
    for (size_t r = 0; r < want.size(); ++r) {
        EXPECT_EQ(want[r].nLast, rows[r].nLast) << name << " row " << r;
        EXPECT_EQ(want[r].bSeparator, rows[r].bEndsAtSeparator) << name << " row " << r;
        EXPECT_EQ(want[r].cx, rows[r].cx) << name << " row " << r;
    }
}

}  // namespace

TEST(CustomBarRows, WrappingBreaksAtTheLastSeparatorOrBeforeTheButtonThatDoesNotFit)
{
    struct Case {
        const char* name;
        std::vector<VXBarItem> items;
        int nWidth;
        std::vector<RowWant> rows;
        VXBarExtent size;
    } const cases[] = {
        {"break at the last separator of the row", {B, B, S, B, B}, 80, {{2, true, 46}, {4, false, 46}}, {46, 49}},
        {"break at the later of two separators", {B, S, B, S, B, B}, 85,
         {{3, true, 54}, {5, false, 46}}, {54, 49}},
        {"no separator: break before the overflow", {B, B, B, B}, 50, {{1, false, 46}, {3, false, 46}}, {46, 44}},
        {"everything fits within the width plus 2", {B, B}, 44, {{1, false, 46}}, {46, 22}},
        {"a separator closing the last row adds an empty row", {B, B, S}, 44,
         {{2, true, 46}, {2, false, 0}}, {46, 27}},
        {"a button wider than the width stays in its row", {{60, 22, false}, B}, 30, {{1, false, 83}}, {83, 22}},
        {"no buttons, no rows", {}, 100, {}, {0, 0}},
    };
    // An item fits while the row stays within nWidth + 2. In the first case B B S B is 77, within
    // 82, and the next B makes 100, so the row breaks at the separator at index 2. Its width of 46
    // leaves the separator out, and the height is 22 + 5 + 22 = 49. In the second case B S B S B
    // is 85 and fits, so the later separator at 3 ends a row of width 54.
    for (const Case& c : cases) {
        std::vector<VXBarRow> rows;
        // WrapBarItems returns the number of rows it filled. The empty row after a closing
        // separator counts as a row but adds no height, giving 22 + 5 = 27.
        EXPECT_EQ(static_cast<int>(c.rows.size()), WrapBarItems(c.items, c.nWidth, rows)) << c.name;
        ExpectRows(c.rows, rows, c.name);
        const VXBarExtent size = CalcBarRowsSize(rows, 8);
        EXPECT_EQ(c.size.cx, size.cx) << c.name;
        EXPECT_EQ(c.size.cy, size.cy) << c.name;
    }
}

TEST(CustomBarRows, TheRowsAreAsHighAsTheirTallestButton)
{
    std::vector<VXBarRow> rows;
    // At width 70, B plus the 40 wide item is 63 and fits; a further B makes 86, past 72, so row 0
    // is 30 high.
    WrapBarItems({B, {40, 30, false}, B, B}, 70, rows);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(30, rows[0].cy);
    EXPECT_EQ(22, rows[1].cy);
}

TEST(CustomBarRows, SizingForAWidthNeverWrapsNarrowerThanTheWidestButton)
{
    const std::vector<VXBarItem> items = {B, {60, 22, false}, B};
    std::vector<VXBarRow> rows;
    std::vector<bool> wrapped;
    // Asked for width 10, below the 60 wide button, it wraps at 60 instead, giving each item its
    // own row and a height of 3 x 22 = 66. wrapped is true on each item that ends a row, except
    // the last item.
    const VXBarExtent size = SizeBarItems(items, 10, false, kMetrics, rows, wrapped);
    EXPECT_EQ(60, size.cx);
    EXPECT_EQ(66, size.cy);
    EXPECT_EQ((std::vector<bool>{true, true, false}), wrapped);
}

TEST(CustomBarRows, SizingForAHeightTakesTheNarrowestWidthWhoseRowsFit)
{
    const std::vector<VXBarItem> six(6, B);
    const std::vector<VXBarItem> three(3, B);
    // The narrowest width whose rows are no higher than nHeight is kept, trying widths in steps of
    // 23. Six buttons at 46 make three rows, 66 high; at 23 they make six rows, 132, too high for
    // 70 or 100. When even one row is too high, as with 10, one row is returned.
    struct Case {
        const char* name;
        const std::vector<VXBarItem>& items;
        int nHeight;
        VXBarExtent size;
    } const cases[] = {
        {"two rows asked, two rows", six, 44, {69, 44}},
        {"three rows fit exactly", six, 66, {46, 66}},
        {"a narrower step would be too high: back to the last that fits", six, 70, {46, 66}},
        {"too high at first: wider in button steps", six, 100, {46, 66}},
        {"already the narrowest", six, 200, {23, 132}},
        {"too high: wider until it fits", three, 50, {46, 44}},
        {"less than a button high: one row", three, 10, {69, 22}},
    };
    for (const Case& c : cases) {
        std::vector<VXBarRow> rows;
        std::vector<bool> wrapped;
        const VXBarExtent size = SizeBarItems(c.items, c.nHeight, true, kMetrics, rows, wrapped);
        EXPECT_EQ(c.size.cx, size.cx) << c.name;
        EXPECT_EQ(c.size.cy, size.cy) << c.name;
    }
}

TEST(CustomBarRows, TheWidestRowGivesItsLastButtonOnWhileTheNextRowStaysNarrower)
{
    std::vector<VXBarRow> rows;
    std::vector<bool> wrapped;
    // Width 100 takes four buttons, 92 within 102, before the fifth wraps; evening out ends at 69
    // over 46.
    const VXBarExtent size = SizeBarItems(std::vector<VXBarItem>(5, B), 100, false, kMetrics, rows, wrapped);
    // Wrapped as 4 + 1, evened out to 3 + 2.
    ExpectRows({{2, false, 69}, {4, false, 46}}, rows, "balanced");
    EXPECT_EQ(69, size.cx);
    // After evening out, index 2 is the only item that ends a row before the last.
    EXPECT_EQ((std::vector<bool>{false, false, true, false, false}), wrapped);
}

TEST(CustomBarRows, TheWidestRowGivesItsLastGroupToTheNextRow)
{
    std::vector<VXBarRow> rows;
    std::vector<bool> wrapped;
    const std::vector<VXBarItem> items = {B, B, S, B, B, S, B};
    // At width 120, A B | C D is 100; the separator and E would make 131, past 122, so the first
    // row breaks at index 5.
    const VXBarExtent size = SizeBarItems(items, 120, false, kMetrics, rows, wrapped);
    // Wrapped as A B | C D | and E; the group C D | moves down: A B | over C D | E.
    ExpectRows({{2, true, 46}, {6, false, 77}}, rows, "group moved");
    // The moved group's row is C D | E, 23 + 23 + 8 + 23 = 77, over A B at 46. The separator at 5
    // now sits inside a row and no longer wraps.
    EXPECT_EQ(77, size.cx);
    EXPECT_EQ(49, size.cy);
    EXPECT_TRUE(wrapped[2]);
    EXPECT_FALSE(wrapped[5]);
}

TEST(CustomBarRows, AGroupStaysWhenTheNextRowWouldBecomeTheWidestAndCannotPassItsOwnOn)
{
    std::vector<VXBarRow> rows;
    std::vector<bool> wrapped;
    const std::vector<VXBarItem> items = {B, B, S, B, B, S, B, B};
    // Width 140 gives A B | C D at 100 over E F at 46. Moving C D down would make the last row C D
    // | E F, 100 again, with no row below to take from it, so the wrap is kept.
    SizeBarItems(items, 140, false, kMetrics, rows, wrapped);
    ExpectRows({{5, true, 100}, {7, false, 46}}, rows, "kept");
}

TEST(CustomBarRows, ButtonsArePlacedRowByRowWithTheSeparatorGapAndCentredWhenAsked)
{
    VXBarItem text = {40, 16, false};
    text.bCenterVert = true;
    const std::vector<VXBarItem> items = {B, text, S, B, B};
    const std::vector<bool> wrapped = {false, false, true, true, false};
    // Starting from (4, 3), the text sits at x 4 + 23 = 27 and y 3 + (22 - 16) / 2 = 6, and the
    // separator at 27 + 40 = 67. The separator ends row 0, so row 1 starts at 3 + 22 + 5 = 30. The
    // button ending row 1 starts the next row at 30 + 22 = 52, with no gap.
    const std::vector<VXBarPoint> points = PlaceBarItems(items, wrapped, {4, 3}, 8);
    const VXBarPoint want[] = {{4, 3}, {27, 6}, {67, 3}, {4, 30}, {4, 52}};
    ASSERT_EQ(5u, points.size());
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(want[i].x, points[i].x) << i;
        EXPECT_EQ(want[i].y, points[i].y) << i;
    }
}

// ---- saved button lists ----

TEST(CustomBarButtons, ThreeRecordsMakeTheFifteenByteBlob)
{
    // Each record here is five bytes: the id in four bytes, low byte first, then a data length of
    // zero. Three records make 15 bytes, and id 0 is kept as a record like any other.
    const std::vector<VXToolBarButtonInfo> infos = {{10, {}}, {0, {}}, {20, {}}};
    const std::vector<uint8_t> want = {0x0A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x14, 0, 0, 0, 0};
    EXPECT_EQ(want, BuildButtonBlob(infos));
    std::vector<VXToolBarButtonInfo> back;
    ASSERT_TRUE(ParseButtonBlob(want.data(), want.size(), back));
    ASSERT_EQ(3u, back.size());
    EXPECT_EQ(10u, back[0].nID);
    EXPECT_EQ(0u, back[1].nID);
    EXPECT_EQ(20u, back[2].nID);
}

TEST(CustomBarButtons, ADamagedBlobIsRejectedWhole)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> blob;
        bool bOk;
        size_t nRecords;
    } const cases[] = {
        {"empty: no buttons", {}, true, 0},
        {"data kept with its record", {7, 0, 0, 0, 2, 0xAA, 0xBB, 9, 0, 0, 0, 0}, true, 2},
        {"a record of four bytes", {7, 0, 0, 0}, false, 0},
        {"a good record, then one of four bytes", {7, 0, 0, 0, 0, 9, 0, 0, 0}, false, 0},
        {"a length past the end", {7, 0, 0, 0, 3, 0xAA, 0xBB}, false, 0},
        {"a length of 255 past the end", {7, 0, 0, 0, 0xFF}, false, 0},
    };
    // A record with fewer than five bytes left, or a length byte claiming more data than remains,
    // fails the whole parse, even after a good record.
    for (const Case& c : cases) {
        // infos starts non-empty so each case shows the output is replaced: by the parsed records
        // on success, by nothing on failure.
        std::vector<VXToolBarButtonInfo> infos = {{99, {}}};
        EXPECT_EQ(c.bOk, ParseButtonBlob(c.blob.data(), c.blob.size(), infos)) << c.name;
        EXPECT_EQ(c.nRecords, infos.size()) << c.name;
    }
    std::vector<VXToolBarButtonInfo> infos;
    // The length byte 2 carries the next two bytes into that record's data.
    const std::vector<uint8_t> withData = {7, 0, 0, 0, 2, 0xAA, 0xBB};
    ASSERT_TRUE(ParseButtonBlob(withData.data(), withData.size(), infos));
    EXPECT_EQ((std::vector<uint8_t>{0xAA, 0xBB}), infos[0].data);
}
