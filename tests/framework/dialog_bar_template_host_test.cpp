// The dialog bar's template checks: the style read from plain and extended templates, each refusal,
// and the resource lookup with its traces.
#include "docking/VXDialogBarTemplate.h"
#include "framework_test_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The first bytes of a template: plain (style at 0) or extended (signature 0xFFFF, style at 12).
std::vector<BYTE> Template(DWORD dwStyle, bool bExtended)
{
    // Template fields are stored little-endian, so each DWORD is appended lowest byte first.
    std::vector<BYTE> bytes;
    auto dword = [&](DWORD dw) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back((BYTE)(dw >> (8 * i)));
    };
    if (bExtended) {
        dword(0xFFFF0001);  // version 1, signature 0xFFFF
        dword(0);           // help id
        dword(0);           // extended style
    }
    // The style comes right after the 12-byte extended header, or first in a plain template. A
    // zero DWORD follows it, so the buffer runs past the style.
    dword(dwStyle);
    dword(0);
    return bytes;
}

TEST(DialogBarTemplate, StylesOfPlainAndExtendedTemplatesAreChecked)
{
    // Visibility is reported before the child check, so WS_POPUP | WS_VISIBLE gives VXDTC_VISIBLE,
    // not VXDTC_NOT_CHILD.
    struct Case {
        DWORD dwStyle;
        VXDialogTemplateCheck want;
    } cases[] = {
        {WS_CHILD, VXDTC_OK},
        {WS_CHILD | DS_CONTROL | WS_CLIPSIBLINGS, VXDTC_OK},
        {WS_CHILD | WS_VISIBLE, VXDTC_VISIBLE},
        {WS_POPUP | WS_VISIBLE, VXDTC_VISIBLE},
        {WS_POPUP | WS_CAPTION, VXDTC_NOT_CHILD},
        {0, VXDTC_NOT_CHILD},
    };
    // Each style is checked in both forms, and VXGetDialogTemplateStyle must read the same style
    // whatever verdict the check gives.
    for (bool bExtended : {false, true}) {
        for (const Case& c : cases) {
            std::vector<BYTE> bytes = Template(c.dwStyle, bExtended);
            EXPECT_EQ(VXCheckDialogTemplateStyle(bytes.data(), (DWORD)bytes.size()), c.want)
                << std::hex << c.dwStyle << (bExtended ? " extended" : " plain");
            DWORD dwStyle = 0;
            EXPECT_TRUE(VXGetDialogTemplateStyle(bytes.data(), (DWORD)bytes.size(), dwStyle));
            EXPECT_EQ(dwStyle, c.dwStyle);
        }
    }
}

TEST(DialogBarTemplate, ATemplateTooShortForItsStyleIsRefusedNotReadPastItsEnd)
{
    std::vector<BYTE> extended = Template(WS_CHILD, true);
    // The extended style takes bytes 12 to 15, so any length below 16 is refused, whether it cuts
    // into the header (0, 2, 3) or the style (12, 15).
    for (DWORD n : {0u, 2u, 3u, 12u, 15u})
        EXPECT_EQ(VXCheckDialogTemplateStyle(extended.data(), n), VXDTC_DAMAGED) << n;
    EXPECT_EQ(VXCheckDialogTemplateStyle(extended.data(), 16), VXDTC_OK);
    std::vector<BYTE> plain = Template(WS_CHILD, false);
    // A plain template needs only its first four bytes.
    EXPECT_EQ(VXCheckDialogTemplateStyle(plain.data(), 3), VXDTC_DAMAGED);
    EXPECT_EQ(VXCheckDialogTemplateStyle(plain.data(), 4), VXDTC_OK);
    // A null pointer is refused even with enough length.
    EXPECT_EQ(VXCheckDialogTemplateStyle(NULL, 16), VXDTC_DAMAGED);
}

TEST(DialogBarTemplate, ResourceLookupTracesWhatIsWrong)
{
    CTraceCapture trace;
    // With FALSE the lookup needs only the template to exist, and ID 0x7ABC has none among the
    // test resources.
    EXPECT_FALSE(VXCheckDialogTemplate(MAKEINTRESOURCE(0x7ABC), FALSE));
    EXPECT_NE(trace.Text().find("ERROR: Cannot find dialog template with IDD 0x7ABC.\n"), std::string::npos);
    trace.Clear();
    EXPECT_FALSE(VXCheckDialogTemplate("NO_SUCH_BAR", TRUE));
    EXPECT_NE(trace.Text().find("ERROR: Cannot find dialog template named 'NO_SUCH_BAR'.\n"), std::string::npos);
    trace.Clear();
    // A pop-up dialog of the test resources exists, but is no bar template.
    EXPECT_TRUE(VXCheckDialogTemplate(MAKEINTRESOURCE(IDD_TEST_BUTTONS), FALSE));
    EXPECT_FALSE(VXCheckDialogTemplate(MAKEINTRESOURCE(IDD_TEST_BUTTONS), TRUE));
    char want[80];
    wsprintfA(want, "ERROR: Dialog with IDD 0x%04X must have the child style.\n", IDD_TEST_BUTTONS);
    EXPECT_NE(trace.Text().find(want), std::string::npos) << trace.Text();
}

}  // namespace
