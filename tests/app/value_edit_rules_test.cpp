// The in-place editor's rules without windows: stale label texts, where the strip goes, and how a typed
// text passes the parameter's test and the cross-check before it is stored.
#include "SpecEditRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A cross-check that records what it was asked and answers as told.
class RecordingCrossCheck : public CSpecEditCrossCheck {
public:
    // Records the text and parameter, reports m_stores through pStored, and only when it both
    // handles and stores writes m_storedText into the parameter, as a document storing its own
    // value would.
    BOOL CommitSpecEdit(CSimSpec* pSpec, const char* text, BOOL* pStored) override
    {
        m_asked.push_back(text);
        m_pSpec = pSpec;
        *pStored = m_stores;
        if (m_handles && m_stores)
            pSpec->SetFromText(m_storedText, FALSE);
        return m_handles;
    }

    // With both flags FALSE the edit is left to the editor, as in the first commit case.
    BOOL m_handles = FALSE;
    BOOL m_stores = FALSE;
    const char* m_storedText = "";
    std::vector<std::string> m_asked;
    CSimSpec* m_pSpec = nullptr;
};

// Limits of 1 and 100 ft with a value of 12.5 make "1000" and "0.5" out of range below.
CSimSpecFloat Length()
{
    CSimSpecFloat length("Test Length", UNIT_FT, 1.0f, 100.0f, UNIT_M, 0.3048f);
    length.SetValue(12.5f);
    return length;
}

std::string WithUnits(const CSimSpec& param)
{
    CString text;
    param.FormatValueWithUnits(text);
    return static_cast<LPCSTR>(text);
}

TEST(SpecEditRules, ALabelIsStaleOnlyWhenItsTrimmedTextDiffersFromTheValueWithItsUnit)
{
    CSimSpecFloat length = Length();
    const std::string shown = WithUnits(length);
    // The label text is the value, a blank and the unit, which IsSpecTextStale compares against.
    ASSERT_NE(shown.find(' '), std::string::npos) << "a value, a blank and the unit: " << shown;
    EXPECT_FALSE(IsSpecTextStale(length, shown.c_str()));
    EXPECT_FALSE(IsSpecTextStale(length, ("  " + shown + " \t").c_str())) << "blanks at either end";

    CString withoutUnit;
    length.FormatValue(withoutUnit);
    EXPECT_TRUE(IsSpecTextStale(length, withoutUnit)) << "the comparison always uses the form with units";
    EXPECT_TRUE(IsSpecTextStale(length, ""));
    length.SetValue(20.0f);
    EXPECT_TRUE(IsSpecTextStale(length, shown.c_str()));
    // An invalidated parameter still matches its own formatted text.
    length.Invalidate();
    EXPECT_FALSE(IsSpecTextStale(length, WithUnits(length).c_str()));
}

TEST(SpecEditRules, TextThatTheParameterRejectsNeverReachesTheCrossCheck)
{
    CSimSpecFloat length = Length();
    RecordingCrossCheck check;
    // Over the limit, under it, not a number, and empty.
    const char* rejected[] = {"1000", "0.5", "abc", ""};
    for (const char* text : rejected) {
        EXPECT_EQ(CommitSpecText(length, text, check), SPEC_COMMIT_REJECTED) << '"' << text << '"';
        EXPECT_FLOAT_EQ(length.GetValue(), 12.5f);
    }
    EXPECT_TRUE(check.m_asked.empty());
}

TEST(SpecEditRules, AcceptedTextIsStoredUnlessTheCrossCheckDealsWithIt)
{
    struct CommitCase {
        const char* name;
        BOOL handles;
        BOOL stores;
        SpecCommitResult result;
        float valueAfter;
    };
    const CommitCase cases[] = {
        {"left to the editor", FALSE, FALSE, SPEC_COMMIT_ACCEPTED, 42.0f},
        {"handled, the user agreed and the document stored its own value", TRUE, TRUE, SPEC_COMMIT_ACCEPTED, 50.0f},
        {"handled, the user declined", TRUE, FALSE, SPEC_COMMIT_CANCELLED, 12.5f},
    };
    for (const CommitCase& c : cases) {
        CSimSpecFloat length = Length();
        RecordingCrossCheck check;
        check.m_handles = c.handles;
        check.m_stores = c.stores;
        // "50" differs from the typed "42", so the value afterwards shows whether the editor or
        // the cross-check wrote it: 42, 50, or the untouched 12.5 when the user declined.
        check.m_storedText = "50";
        EXPECT_EQ(CommitSpecText(length, "42", check), c.result) << c.name;
        EXPECT_FLOAT_EQ(length.GetValue(), c.valueAfter) << c.name;
        ASSERT_EQ(check.m_asked.size(), 1u) << c.name;
        EXPECT_EQ(check.m_asked[0], "42");
        EXPECT_EQ(check.m_pSpec, &length) << "the cross-check is told which parameter";
    }
}

TEST(SpecEditRules, TextTypedIntoAnEditableChoiceBecomesItsLastEntry)
{
    CSimSpecChoice track("Track", 1, 5);
    ASSERT_TRUE(track.SetValue(2, "Second", FALSE));
    RecordingCrossCheck check;
    EXPECT_EQ(CommitSpecText(track, "My Own Track", check), SPEC_COMMIT_ACCEPTED);
    // The typed name goes into index 5, the last entry, and becomes the choice's text.
    EXPECT_EQ(track.GetIndex(), 5);
    EXPECT_STREQ(track.GetText(), "My Own Track");
    // A choice's text must stay on one line, so a line break is refused.
    EXPECT_EQ(CommitSpecText(track, "two\nlines", check), SPEC_COMMIT_REJECTED);
}

TEST(SpecEditRules, NotesKeepTheirLineBreaks)
{
    CSimSpecNotes notes("Notes");
    RecordingCrossCheck check;
    EXPECT_EQ(CommitSpecText(notes, "first\r\nsecond", check), SPEC_COMMIT_ACCEPTED);
    // The CR LF pair is stored unchanged.
    EXPECT_STREQ(notes.GetText(), "first\r\nsecond");
}

TEST(SpecEditRules, TheStripSitsLeftOfItsValueAndIsCentredOnItWhenTaller)
{
    struct PlaceCase {
        CRect editor;
        int stripHeight;
        CPoint origin;
    };
    // The strip's left edge is always 8 left of the value's; a taller strip rises by half the
    // height difference, truncated, so 5 gives 2 and 80 gives 40, taking the top from 10 to -30.
    const PlaceCase cases[] = {
        {CRect(100, 200, 220, 216), 21, CPoint(92, 198)},  // taller by 5: raised by 2
        {CRect(100, 200, 220, 216), 16, CPoint(92, 200)},  // the same height
        {CRect(100, 200, 220, 230), 21, CPoint(92, 200)},  // lower than the value: level with its top
        {CRect(4, 10, 400, 30), 100, CPoint(-4, -30)},     // may reach past the screen's edge
    };
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(SpecEditStripOrigin(c.editor, c.stripHeight), c.origin)
            << "value at " << c.editor.left << "," << c.editor.top << ", strip height " << c.stripHeight;
    }
}

}  // namespace
