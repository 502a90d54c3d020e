// The numeric edit control on a real dialog's edit item, driven by WM_CHAR as the keyboard would.
// Between the control and the system's edit procedure sits a recorder, so the tests see exactly which
// characters reach the edit control, and with which repeat count and flags.
#include "FieldTestIds.h"
#include "NumericEditCtrl_win.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct ReachedChar {
    WPARAM ch;
    LPARAM keyData;
};

std::vector<ReachedChar> g_reached;
WNDPROC g_editProc = nullptr;

LRESULT CALLBACK RecordChars(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHAR)
        g_reached.push_back({wParam, lParam});
    return ::CallWindowProc(g_editProc, hWnd, message, wParam, lParam);
}

// A typed key: repeat count 1, the scan code of a main-keyboard key.
const LPARAM kKeyData = MAKELPARAM(1, 0x0033);

class NumericEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_reached.clear();
        ASSERT_TRUE(m_dialog.Create(IDD_FIELD_TEST, nullptr));
        HWND item = ::GetDlgItem(m_dialog.m_hWnd, IDC_FIELD_FIRST);
        g_editProc = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtr(item, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordChars)));
        ASSERT_TRUE(m_edit.SubclassDlgItem(IDC_FIELD_FIRST, &m_dialog));
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    void Start(const char* text, int selectionStart, int selectionEnd)
    {
        m_edit.SetWindowText(text);
        m_edit.SetSel(selectionStart, selectionEnd);
        g_reached.clear();
    }
    void Type(const std::string& keys)
    {
        for (char key : keys)
            m_edit.SendMessage(WM_CHAR, static_cast<unsigned char>(key), kKeyData);
    }
    std::string Text() const
    {
        CString text;
        m_edit.GetWindowText(text);
        return static_cast<LPCSTR>(text);
    }
    std::string Reached() const
    {
        std::string chars;
        for (const ReachedChar& r : g_reached)
            chars += static_cast<char>(r.ch);
        return chars;
    }

    CDialog m_dialog;
    CNumericEditCtrl m_edit;
};

TEST_F(NumericEdit, TypedCharactersReachTheFieldOnlyWhenTheyKeepItANumber)
{
    struct TypingCase {
        const char* before;
        int selectionStart, selectionEnd;  // -1: to the end
        const char* keys;
        const char* after;
        const char* reached;
    };
    const TypingCase cases[] = {
        {"", 0, 0, "12,5", "12.5", "12.5"},
        {"12.5", 4, 4, ".", "12.5", ""},
        {"12.5", 4, 4, ",", "12.5", ""},
        {"12.5", 0, 2, ".", "12.5", ""},  // a selection that is not the whole text keeps the point
        {"12.5", 0, -1, "-", "-", "-"},
        {"12.5", 0, -1, ".", ".", "."},
        {"12.5", 0, -1, ",", ".", "."},
        {"-12", 0, -1, "-", "-", "-"},
        {"-12", 3, 3, "-", "-12", ""},
        {"1", 1, 1, "-2", "1-2", "-2"},
        {"12", 2, 2, "\b", "1", "\b"},
        {"12", 2, 2, "a5e+ ", "125", "5"},
        {"12", 0, -1, "\x03", "12", ""},  // Ctrl+C
        {"12", 2, 2, "\x16", "12", ""},   // Ctrl+V
        {"12", 0, -1, "\x18", "12", ""},  // Ctrl+X
    };
    for (const TypingCase& c : cases) {
        Start(c.before, c.selectionStart, c.selectionEnd);
        Type(c.keys);
        EXPECT_EQ(Text(), c.after) << "typing \"" << c.keys << "\" into \"" << c.before << "\"";
        EXPECT_EQ(Reached(), c.reached) << "typing \"" << c.keys << "\" into \"" << c.before << "\"";
    }
}

TEST_F(NumericEdit, ACommaReachesTheFieldAsAPointWithTheKeysRepeatCountAndFlags)
{
    Start("7", 1, 1);
    const LPARAM repeatedKey = MAKELPARAM(3, 0x4033);  // repeat count 3, key was down before
    m_edit.SendMessage(WM_CHAR, ',', repeatedKey);
    ASSERT_EQ(g_reached.size(), 1u);
    EXPECT_EQ(g_reached[0].ch, static_cast<WPARAM>('.'));
    EXPECT_EQ(g_reached[0].keyData, repeatedKey);
    m_edit.SendMessage(WM_CHAR, '4', repeatedKey);
    ASSERT_EQ(g_reached.size(), 2u);
    EXPECT_EQ(g_reached[1].keyData, repeatedKey);
}

TEST_F(NumericEdit, PasteStillWorks)
{
    // Refusing Ctrl+V leaves the edit's own paste (its context menu sends WM_PASTE) alone.
    Start("", 0, 0);
    if (!::OpenClipboard(m_dialog.m_hWnd))
        GTEST_SKIP() << "no clipboard";
    ::EmptyClipboard();
    HGLOBAL data = ::GlobalAlloc(GMEM_MOVEABLE, 4);
    std::memcpy(::GlobalLock(data), "9.5", 4);
    ::GlobalUnlock(data);
    ::SetClipboardData(CF_TEXT, data);
    ::CloseClipboard();
    m_edit.Paste();
    EXPECT_EQ(Text(), "9.5");
}

}  // namespace
