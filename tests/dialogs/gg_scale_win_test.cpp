// The G-G diagram scale dialog opened modally on a document: whole g from the field and the slider, a
// rejected scale, a fractional scale kept unless touched, Cancel, and a document scale it cannot hold.
#include "CorvaneDoc.h"
#include "DialogDriving.h"
#include "GGScaleDlg_win.h"
#include "TrackDialogIds.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using dialogs_test::Click;
using dialogs_test::HasFocus;
using dialogs_test::ItemText;
using dialogs_test::LeaveField;
using dialogs_test::TypeInto;

namespace {

// The slider holds whole steps, so a scale of 2.25 reads as 2.
int SliderPos(HWND dlg) { return static_cast<int>(::SendDlgItemMessage(dlg, IDC_GG_SLIDER, TBM_GETPOS, 0, 0)); }

// Moves the slider as a drag would end: the new position, then the scroll message to the dialog.
void DragSlider(HWND dlg, int pos)
{
    // TBM_SETPOS with TRUE redraws the thumb but sends no notification, so the WM_HSCROLL that
    // follows carries TB_THUMBPOSITION and the position the way a trackbar reports the end of a
    // drag.
    HWND slider = ::GetDlgItem(dlg, IDC_GG_SLIDER);
    ::SendMessage(slider, TBM_SETPOS, TRUE, pos);
    ::SendMessage(dlg, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, pos), reinterpret_cast<LPARAM>(slider));
    // Lets the dialog handle the scroll before the caller reads the field.
    harness::PumpUntilIdle();
}

}  // namespace

TEST(GGScale, ATypedScaleBecomesItsWholePartAndIsStoredOnOk)
{
    CCorvaneDoc doc;
    doc.m_GGScale = 3.0f;
    std::string shown, afterTyping, prompt, helpAfter = "x";
    int slider = 0;
    harness::WhenModal([&](HWND dlg) {
        shown = ItemText(dlg, IDC_GG_SCALE);
        // While the field is being edited, its prompt appears in the help line.
        TypeInto(dlg, IDC_GG_SCALE, "2.7");
        prompt = ItemText(dlg, IDC_GG_HELP);
        // Leaving for the slider commits the text: 2.7 becomes its whole part, 2.00, and moves the
        // slider to 2.
        LeaveField(dlg, IDC_GG_SLIDER);
        afterTyping = ItemText(dlg, IDC_GG_SCALE);
        helpAfter = ItemText(dlg, IDC_GG_HELP);
        slider = SliderPos(dlg);
        Click(dlg, IDOK);
    }, "G-G Diagram Scale");
    CGGScaleDlg dialog(&doc);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Fails if the dialog closed without the action running to its end.
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ(shown, "3.00");
    EXPECT_EQ(prompt.rfind("Enter Scale Value Within Range", 0), 0u) << prompt;
    EXPECT_EQ(helpAfter, "");
    EXPECT_EQ(afterTyping, "2.00");
    EXPECT_EQ(slider, 2);
    EXPECT_FLOAT_EQ(doc.m_GGScale, 2.0f);
}

TEST(GGScale, AScaleBeyondTenBeepsAndShowsTheWholePartOfThePreviousScale)
{
    CCorvaneDoc doc;
    doc.m_GGScale = 4.5f;
    std::string afterTyping;
    bool focusBack = false;
    harness::WhenModal([&](HWND dlg) {
        // 12 is past the top of the 1 to 10 range.
        TypeInto(dlg, IDC_GG_SCALE, "12");
        LeaveField(dlg, IDC_GG_SLIDER);
        afterTyping = ItemText(dlg, IDC_GG_SCALE);
        focusBack = HasFocus(dlg, IDC_GG_SCALE);
        Click(dlg, IDCANCEL);
    });
    CGGScaleDlg dialog(&doc);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The field falls back to the whole part of 4.5, shown as 4.00, not to 4.50.
    EXPECT_EQ(afterTyping, "4.00");
    EXPECT_TRUE(focusBack);
    EXPECT_FLOAT_EQ(doc.m_GGScale, 4.5f) << "Cancel changes nothing";
}

TEST(GGScale, AFractionalScaleOpensUnchangedAndIsWrittenBackUnlessTouched)
{
    CCorvaneDoc doc;
    doc.m_GGScale = 2.25f;
    std::string shown;
    int slider = 0;
    harness::WhenModal([&](HWND dlg) {
        shown = ItemText(dlg, IDC_GG_SCALE);
        slider = SliderPos(dlg);
        Click(dlg, IDOK);
    });
    CGGScaleDlg dialog(&doc);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shown, "2.25");
    // The slider shows the whole part while the field keeps 2.25, which OK writes back unchanged.
    EXPECT_EQ(slider, 2);
    EXPECT_FLOAT_EQ(doc.m_GGScale, 2.25f);
}

TEST(GGScale, TheSliderSetsAWholeScale)
{
    CCorvaneDoc doc;
    doc.m_GGScale = 2.25f;
    std::string shown;
    harness::WhenModal([&](HWND dlg) {
        // A drag sets the whole scale 7 in both the field and the document.
        DragSlider(dlg, 7);
        shown = ItemText(dlg, IDC_GG_SCALE);
        Click(dlg, IDOK);
    });
    CGGScaleDlg dialog(&doc);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shown, "7.00");
    EXPECT_FLOAT_EQ(doc.m_GGScale, 7.0f);
}

TEST(GGScale, ADocumentScaleOutsideOneToTenShowsAnEmptyFieldAndStaysUnlessChanged)
{
    const float scales[] = {12.0f, 0.5f, std::numeric_limits<float>::quiet_NaN()};
    for (float scale : scales) {
        CCorvaneDoc doc;
        doc.m_GGScale = scale;
        std::string shown = "x";
        harness::WhenModal([&](HWND dlg) {
            shown = ItemText(dlg, IDC_GG_SCALE);
            Click(dlg, IDOK);
        });
        CGGScaleDlg dialog(&doc);
        EXPECT_EQ(dialog.DoModal(), IDOK) << scale;
        EXPECT_EQ(shown, "") << scale;
        // NaN never compares equal to itself, so it is checked with isnan.
        if (std::isnan(scale)) {
            EXPECT_TRUE(std::isnan(doc.m_GGScale));
        } else {
            EXPECT_FLOAT_EQ(doc.m_GGScale, scale);
        }
    }
    CCorvaneDoc doc;
    doc.m_GGScale = 12.0f;
    harness::WhenModal([](HWND dlg) {
        // Dragging gives the document a scale in range even though the field opened empty.
        DragSlider(dlg, 9);
        Click(dlg, IDOK);
    });
    CGGScaleDlg dialog(&doc);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FLOAT_EQ(doc.m_GGScale, 9.0f) << "the slider gives the document a scale it can hold";
}
