// Printing the setup sheet: page mapping, header and the items that print.
#include "SheetPrint.h"

#include "shell/Assert.h"

#include <algorithm>
#include <cmath>
#include <strings.h>

namespace {

// Applied to the screen's dots per inch to give the window extent, against the printer's dots per
// inch as the viewport: at 96 screen dpi the window extent is 64 units, so 96 units of the form
// span 1.5 printed inches.
const double kScreenToPrintScale = 0.6666667;  // one screen inch prints as 1.5 inches
// The screen's vertical dpi is divided by this, not multiplied: at 96 dpi the sheet page's window
// extent is 85 units down, so a screen inch prints 1.125 inches tall there.
const double kSheetPageSqueeze = 0.75 * 1.5;   // the sheet's page: 1.125 down instead of 1.5
const float kHeaderInsetInches = 0.5f;
const double kPaperMarginInches = 0.5;  // what a page keeps free at every edge of the paper
const int kPrintFontPoints = 10;
const int kPointsPerInch = 72;
const char kProductName[] = "Quillane";
const char kProductVersion[] = "4.10";

// Static kinds that are not plain text (SS_RECT to SS_BITMAP and the like) have any of these bits.
const unsigned long kNonTextStaticBits = 0x0E;
const unsigned long kRuleStaticBit = 0x10;

// IsDialogButton compares each caption whole and without case. A button with any other caption
// prints as a section.
const char* const kDialogButtons[] = {"editor", "cg calc", "hp curve", "setup"};

bool IsDialogButton(const char* caption)
{
    for (const char* name : kDialogButtons)
        if (strcasecmp(caption, name) == 0)
            return true;
    return false;
}

}  // namespace

CSize SheetPrintWindowExtent(const SheetPrintMetrics& m, bool sheetPage)
{
    const int cx = static_cast<int>(m.screenDpiX * kScreenToPrintScale);
    const int cy = sheetPage ? static_cast<int>(m.screenDpiY / kSheetPageSqueeze)
                             : static_cast<int>(m.screenDpiY * kScreenToPrintScale);
    return CSize(cx, cy);
}

CSize SheetPrintViewportExtent(const SheetPrintMetrics& m) { return CSize(m.printerDpiX, m.printerDpiY); }

CPoint SheetPageOrigin(const SheetPrintMetrics& m, unsigned page)
{
    switch (page) {
    case SHEET_PAGE_SHEET:
    case SHEET_PAGE_TRACK:
        // These are printer dots, so they are half and quarter inches whatever the printer's
        // resolution.
        return CPoint(m.printerDpiX / 2, m.printerDpiY / 4);
    case SHEET_PAGE_TABLES:
    case SHEET_PAGE_SEGMENTS:
    case SHEET_PAGE_CHART:
        return CPoint(m.printerDpiX / 2, m.printerDpiY / 2);
    }
    AssertFailed(__FILE__, __LINE__);
    return CPoint(0, 0);
}

CRect SheetTrackPrintRect(const SheetPrintMetrics& m)
{
    const double unitsX = m.screenDpiX * kScreenToPrintScale;  // logical units in a printed inch
    const double unitsY = m.screenDpiY * kScreenToPrintScale;
    // Worked: paper 8.5 by 11 in, a left offset of 0.25 in and 96 screen dpi (64 units an inch)
    // give width 7.25 × 64 = 464 and height 10 × 64 × 2/3 = 426, less 10, so 416.
    const int width = static_cast<int>((m.paperWidthInches - 1.0f - m.offsetXInches) * unitsX);
    const int height = static_cast<int>((m.paperHeightInches - 1.0f) * unitsY * 2.0 / 3.0) - 10;
    return CRect(0, 0, width, height);
}

int SheetPrintFontHeight(const SheetPrintMetrics& m)
{
    const int unitsPerInch = SheetPrintWindowExtent(m, false).cy;
    // The extent is always taken for a page other than the sheet, so the font is sized for the
    // unsqueezed pages. The height is rounded to the nearest unit, then negated: with 64 units an
    // inch, (640 + 36) / 72 = 9, giving -9.
    return -(kPrintFontPoints * unitsPerInch + kPointsPerInch / 2) / kPointsPerInch;
}

double SheetPrintShrink(const SheetPrintMetrics& m, unsigned page, CSize windowExt, CSize extent)
{
    // An empty drawing or extent gives no shrink, which avoids a division by zero below.
    if (extent.cx <= 0 || extent.cy <= 0 || windowExt.cx <= 0 || windowExt.cy <= 0)
        return 1.0;
    // The page's origin in inches from the printable area's corner (a printer inch holds a window extent).
    const CPoint origin = SheetPageOrigin(m, page);
    const double originX = static_cast<double>(origin.x) / m.printerDpiX;
    const double originY = static_cast<double>(origin.y) / m.printerDpiY;
    // Where the drawing must end, in inches from the printable area's corner.
    const double right = std::min(m.paperWidthInches - 2.0 * m.offsetXInches,
                                  m.paperWidthInches - m.offsetXInches - kPaperMarginInches);
    const double bottom = std::min(m.paperHeightInches - 2.0 * m.offsetYInches,
                                   m.paperHeightInches - m.offsetYInches - kPaperMarginInches);
    const double needX = static_cast<double>(extent.cx) / windowExt.cx;
    const double needY = static_cast<double>(extent.cy) / windowExt.cy;
    // Worked: on a 600 dpi printer the tables page's origin (300, 300) is 0.5 in. A paper 8.5 wide
    // with a 0.25 offset gives right = 7.75. An extent of 640 at window extent 64 needs 10 in, so
    // (7.75 - 0.5) / 10 = 0.725 across. The smaller of the two directions wins.
    const double shrink = std::min((right - originX) / needX, (bottom - originY) / needY);
    // A drawing that fits is never enlarged, and no drawing shrinks below a hundredth.
    return std::max(0.01, std::min(1.0, shrink));
}

CSize SheetPrintFitExtent(CSize windowExt, double shrink)
{
    if (shrink >= 1.0)
        return windowExt;
    // The extent is rounded up so the drawing never ends past the limit: 64 / 0.725 = 88.3 gives
    // 89.
    return CSize(static_cast<int>(std::ceil(windowExt.cx / shrink)), static_cast<int>(std::ceil(windowExt.cy / shrink)));
}

SheetHeaderRule SheetPrintHeaderRule(const SheetPrintMetrics& m)
{
    SheetHeaderRule rule;
    // The paper's half-inch inset is moved into printable-area coordinates by taking off the
    // unprintable offset.
    rule.x = static_cast<int>((kHeaderInsetInches - m.offsetXInches) * m.screenDpiX * kScreenToPrintScale);
    rule.y = static_cast<int>((kHeaderInsetInches - m.offsetYInches) * m.screenDpiY * kScreenToPrintScale);
    rule.length = static_cast<int>((m.paperWidthInches - 2 * kHeaderInsetInches) * m.screenDpiX * kScreenToPrintScale);
    return rule;
}

CString SheetPrintProductText()
{
    CString text;
    text.Format("%s  Version %s", kProductName, kProductVersion);
    return text;
}

CString SheetPrintPageText(unsigned page, unsigned pages)
{
    CString text;
    text.Format(" Page %u of %u", page, pages);
    return text;
}

SheetPrintItem ClassifySheetPrintItem(const char* className, const char* caption, unsigned long style)
{
    // A missing class name prints nothing. A null caption counts as empty, which matches no dialog
    // button, so that button prints as a section.
    if (!className)
        return SHEET_PRINT_NOTHING;
    if (strcasecmp(className, "button") == 0)
        return IsDialogButton(caption ? caption : "") ? SHEET_PRINT_NOTHING : SHEET_PRINT_SECTION;
    if (strcasecmp(className, "static") != 0 || (style & kNonTextStaticBits) != 0)
        return SHEET_PRINT_NOTHING;
    return (style & kRuleStaticBit) ? SHEET_PRINT_RULE : SHEET_PRINT_TEXT;
}
