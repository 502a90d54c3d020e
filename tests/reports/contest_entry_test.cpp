// The contest entry without windows: the contest number's rule and closing date against a set clock,
// the count per contest, the checks before a submission in the catalogue's words, and the entry file.
#include "ContestEntry.h"

#include "ContestToday.h"
#include "app/DocumentFixtures.h"
#include "app/FailingWrites.h"
#include "ResultsFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

// This keeps counts in memory instead of the profile, so tests seed and read them through values.
// An unknown number reads as the caller's default.
class MapCounts : public CContestCounts {
public:
    int GetCount(const char* number, int defaultCount) override
    {
        auto found = values.find(number);
        return found == values.end() ? defaultCount : found->second;
    }
    void SetCount(const char* number, int count) override { values[number] = count; }
    std::map<std::string, int> values;
};

// Earlier than the closing date of every number these tests use, so IsContestOpen passes for them.
const CContestDate kBeforeAnyClosing = {2003, 1, 1};

class ContestEntryTest : public testing::Test {
protected:
    // The saved file supplies the FILENAME line and the document bytes that the entry file
    // appends.
    void SetUp() override
    {
        BuildDocument(m_Doc, kFormulaOneMonaco);
        m_DocPath = DocTempPath("contest_entry.cvn");
        ASSERT_TRUE(m_Doc.WriteFile(m_DocPath.c_str(), FALSE));
        m_Doc.SetPathName(m_DocPath.c_str(), FALSE);
        m_Doc.SetModifiedFlag(FALSE);
    }
    void TearDown() override { std::remove(m_DocPath.c_str()); }

    CCorvaneDoc m_Doc;
    std::string m_DocPath;
    MapCounts m_Counts;
};

}  // namespace

// Three letters of either case are followed by six digits read as year, month and day. The cases
// accept years 03 to 05 and refuse 02, 06 and 14, month 22, day 45, a digit or space in the wrong
// place, the wrong length, and empty or null text.
TEST(ContestNumber, FollowsTheRuleOfLettersAndClosingDate)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"ABC041215", true},   {"abc031231", true},   {"xYz050101", true},   {"QRS030000", true},
        {"ABC061215", false},  {"ABC021215", false},  {"AB1041215", false},  {"1BC041215", false},
        {"ABC141215", false},  {"ABC042215", false},  {"ABC041245", false},  {"ABC04121X", false},
        {"ABC04121", false},   {"ABC0412150", false}, {"", false},           {"ABC 41215", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.valid, IsValidContestNumber(c.text) != FALSE) << c.text;
    EXPECT_FALSE(IsValidContestNumber(nullptr));
}

// The date is shown as M/D/YYYY without leading zeros: "abc050301" gives 3/1/2005.
TEST_F(ContestEntryTest, ClosingDateComesFromTheNumber)
{
    CContestEntry entry(&m_Doc, &m_Counts);
    ASSERT_TRUE(entry.SetContestNumber("ABC041215"));
    CString date;
    entry.FormatClosingDate(date);
    EXPECT_STREQ("12/15/2004", date);
    ASSERT_TRUE(entry.SetContestNumber("abc050301"));
    entry.FormatClosingDate(date);
    EXPECT_STREQ("3/1/2005", date);
    // A refused number clears the earlier one, so no closing date is left to format.
    EXPECT_FALSE(entry.SetContestNumber("ABC061215"));
    entry.FormatClosingDate(date);
    EXPECT_STREQ("", date);
}

// The closing day itself still counts as open; the contest closes from the next day on, whatever
// the year.
TEST_F(ContestEntryTest, ContestIsOpenUpToItsClosingDate)
{
    CContestEntry entry(&m_Doc, &m_Counts);
    ASSERT_TRUE(entry.SetContestNumber("ABC041215"));
    const struct {
        CContestDate today;
        bool open;
    } cases[] = {
        {{2004, 12, 15}, true},  {{2004, 12, 16}, false}, {{2004, 12, 14}, true}, {{2005, 1, 1}, false},
        {{2003, 12, 31}, true},  {{2004, 11, 30}, true},  {{2026, 6, 1}, false},
    };
    for (const auto& c : cases) {
        TodayScope today(c.today);
        EXPECT_EQ(c.open, entry.IsContestOpen() != FALSE) << c.today.year << "-" << c.today.month << "-" << c.today.day;
    }
}

TEST_F(ContestEntryTest, ANewNumberStartsItsCountAtZero)
{
    CContestEntry entry(&m_Doc, &m_Counts);
    int count = -5;
    // Before any number is set, GetSubmitCount fails and leaves its output untouched (-5 stays).
    EXPECT_FALSE(entry.GetSubmitCount(&count));
    EXPECT_EQ(-5, count);
    ASSERT_TRUE(entry.SetContestNumber("ABC041215"));
    // A number not yet known is stored with 0 at once, through SetCount.
    EXPECT_STREQ("0", entry.m_SubmitCount);
    ASSERT_EQ(1u, m_Counts.values.count("ABC041215"));
    EXPECT_EQ(0, m_Counts.values["ABC041215"]);

    m_Counts.values["DEF050101"] = 4;
    ASSERT_TRUE(entry.SetContestNumber("DEF050101"));
    EXPECT_STREQ("4", entry.m_SubmitCount);
    EXPECT_TRUE(entry.GetSubmitCount(&count));
    EXPECT_EQ(4, count);

    // A refused number clears both the number and the count text, and nothing is stored for it.
    EXPECT_FALSE(entry.SetContestNumber("DEF0501"));
    EXPECT_STREQ("", entry.m_ContestNumber);
    EXPECT_STREQ("", entry.m_SubmitCount);
    // The two entries are ABC041215 and DEF050101.
    EXPECT_EQ(2u, m_Counts.values.size());  // nothing written for the invalid number
}

TEST_F(ContestEntryTest, ChecksRefuseInTheCatalogueWords)
{
    TodayScope today(kBeforeAnyClosing);
    MessageBoxRecorder boxes;
    CContestEntry entry(&m_Doc, &m_Counts);

    // With no contest number the check fails with catalogue entry 169.
    EXPECT_FALSE(entry.Check());
    EXPECT_EQ(169, LastErrorShown(boxes));

    ASSERT_TRUE(entry.SetContestNumber("ABC041215"));
    boxes.Clear();
    EXPECT_TRUE(entry.Check());
    EXPECT_TRUE(boxes.Boxes().empty());

    // Reaching kMaxContestEntries is enough to refuse; the message names the contest number.
    m_Counts.values["ABC041215"] = kMaxContestEntries;
    EXPECT_FALSE(entry.Check());
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_NE(std::string::npos, boxes.Boxes().back().text.find("to the ABC041215 contest")) << boxes.Boxes().back().text;

    m_Counts.values["ABC041215"] = 3;
    {
        // After the closing day the refusal quotes the closing date taken from the number.
        TodayScope afterClosing({2004, 12, 16});
        EXPECT_FALSE(entry.Check());
        EXPECT_NE(std::string::npos, boxes.Boxes().back().text.find("(on 12/15/2004)")) << boxes.Boxes().back().text;
    }

    // The document's own check comes first.
    m_Doc.m_RedlineRPM.Invalidate();
    boxes.Clear();
    EXPECT_FALSE(entry.Check());
    ErrorCode code = 0;
    EXPECT_FALSE(m_Doc.ValidateDocument(&code));
    EXPECT_EQ(code, LastErrorShown(boxes));
}

TEST_F(ContestEntryTest, CountsUpToTheMaximum)
{
    CContestEntry entry(&m_Doc, &m_Counts);
    ASSERT_TRUE(entry.SetContestNumber("ABC041215"));
    // Each increment is written through the counts object at once, and after kMaxContestEntries of
    // them the shown text is "10".
    for (int i = 1; i <= kMaxContestEntries; ++i) {
        entry.IncrementSubmitCount();
        EXPECT_EQ(i, m_Counts.values["ABC041215"]);
    }
    EXPECT_STREQ("10", entry.m_SubmitCount);
}

// CRLF, a lone LF and a lone CR each become one space, so "\r\n\r\n" leaves two spaces.
TEST_F(ContestEntryTest, CommentsAreKeptOnOneLine)
{
    CContestEntry entry(&m_Doc, &m_Counts);
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"Fast car", "Fast car"},
        {"First line\r\nsecond line", "First line second line"},
        {"a\nb\rc\r\n\r\nd", "a b c  d"},
        {"", ""},
    };
    for (const auto& c : cases) {
        entry.SetComments(c.typed);
        EXPECT_STREQ(c.kept, entry.m_Comments) << c.typed;
    }
}

TEST_F(ContestEntryTest, EntryFileHoldsTheIdentifyingLinesThenTheDocument)
{
    TodayScope today({2004, 7, 4});
    CContestEntry entry(&m_Doc, &m_Counts);
    entry.m_EntrantName = "jdoe";
    ASSERT_TRUE(entry.SetContestNumber("ABC041215"));
    entry.SetComments("Two\nlines");
    const std::string path = DocTempPath("entry.CSF");
    ASSERT_TRUE(entry.WriteEntryFile(path.c_str()));
    // Six labelled lines with LF ends come first, followed by the saved document byte for byte.
    // ENTERED ON is the set day, and SUBMIT NUM is the stored count 0, since nothing was
    // incremented.
    const std::string expected = "ENTRANT   : jdoe\n"
                                 "ENTERED ON: 7/4/2004\n"
                                 "CONTEST ID: ABC041215\n"
                                 "FILENAME  : " + m_DocPath + "\n"
                                 "SUBMIT NUM: 0\n"
                                 "COMMENTS  : Two lines\n";
    EXPECT_EQ(expected + ReadAll(m_DocPath), ReadAll(path));
    std::remove(path.c_str());
}

TEST_F(ContestEntryTest, EmptyValuesAreWrittenAsStars)
{
    CContestEntry entry(&m_Doc, &m_Counts);
    const std::string path = DocTempPath("entry_empty.CSF");
    ASSERT_TRUE(entry.WriteEntryFile(path.c_str()));
    const std::string text = ReadAll(path);
    // Every empty value is written as *** so that no labelled line is left blank.
    for (const char* line : {"ENTRANT   : ***\n", "CONTEST ID: ***\n", "SUBMIT NUM: ***\n", "COMMENTS  : ***\n"})
        EXPECT_NE(std::string::npos, text.find(line)) << line;
    std::remove(path.c_str());
}

TEST_F(ContestEntryTest, AnEntryFileThatCannotBeOpenedShows79)
{
    MessageBoxRecorder boxes;
    CContestEntry entry(&m_Doc, &m_Counts);
    // The folder does not exist, so opening the file fails with catalogue entry 79 and nothing is
    // created.
    const std::string path = DocTempPath("no_such_folder/entry.CSF");
    EXPECT_FALSE(entry.WriteEntryFile(path.c_str()));
    EXPECT_EQ(79, LastErrorShown(boxes));
    EXPECT_FALSE(Exists(path));
}

// The entry and its results side file are written whole and replace an older entry of the same name
// only together: a write that fails leaves the older entry and its results as they were, and the next
// write holds one document, not the failed attempt's text appended to the last one.
TEST_F(ContestEntryTest, AFailedEntryWriteKeepsTheOldEntryAndItsResults)
{
    MessageBoxRecorder boxes;
    // Two hundred results make the side file more than 2000 bytes longer than the entry. The size
    // limits below can then stop a write inside either file.
    FillLap(m_Doc.m_Results, 200, kGoodLap);  // a side file larger than the entry
    CContestEntry entry(&m_Doc, &m_Counts);
    ASSERT_TRUE(entry.SetContestNumber("ABC041215"));
    const std::string path = DocTempPath("held_entry.CSF");
    const std::string side = CCorvaneDoc::GetSideFilePath(path.c_str()).GetString();
    ASSERT_TRUE(entry.WriteEntryFile(path.c_str()));
    const std::string oldEntry = ReadAll(path, true), oldSide = ReadAll(side, true);
    // This margin makes the results limit fall past the entry but inside the side file.
    ASSERT_GT(oldSide.size(), oldEntry.size() + 2000);
    entry.SetComments("Second try");

    using Failure = std::function<std::shared_ptr<void>(const std::string&)>;
    struct Case {
        const char* what;
        Failure fail;
    };
    std::vector<Case> cases = {
        {"temporary file cannot be created", [](const std::string& p) { return std::make_shared<BlockedTemporaryFile>(p); }},
        {"entry cannot be replaced",
         [](const std::string& p) {
             auto held = std::make_shared<UnreplaceableFile>(p);
             // When the system cannot hold the file unreplaceable, the case returns null and is
             // skipped.
             return held->IsInForce() ? held : nullptr;
         }},
#if !defined(_WIN32)
        {"disk full in the document", [&oldEntry](const std::string&) {
             // Half the old entry's size stops the write partway through the document part.
             return std::make_shared<FileSizeLimit>(static_cast<long>(oldEntry.size() / 2)); }},
        {"disk full in the results", [&oldEntry](const std::string&) {
             // The entry alone fits under this limit, so the write fails only while writing the
             // results.
             return std::make_shared<FileSizeLimit>(static_cast<long>(oldEntry.size() + 2000)); }},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The failure lives only in this block, so it is lifted before the files are read
            // back.
            const std::shared_ptr<void> failing = c.fail(path);
            if (!failing)
                continue;  // this system cannot hold the file unreplaceable
            EXPECT_FALSE(entry.WriteEntryFile(path.c_str()));
        }
        const int shown = LastErrorShown(boxes);
        // Whichever step failed, the box shown lies between 79 and 82.
        EXPECT_TRUE(shown >= 79 && shown <= 82) << shown;
        boxes.Clear();
        EXPECT_EQ(oldEntry, ReadAll(path, true));
        EXPECT_EQ(oldSide, ReadAll(side, true));
        // A failed write must leave none of its temporary or backup files behind.
        for (const std::string& left : {path + ".tmp", side + ".tmp", side + ".old"})
            EXPECT_FALSE(Exists(left)) << left;
    }

    ASSERT_TRUE(entry.WriteEntryFile(path.c_str()));
    const std::string text = ReadAll(path);
    EXPECT_EQ(0u, text.find(std::string(entry.FormatLines())));
    // The line is found at the same place from both ends, so the document appears once and no
    // failed attempt's text was appended.
    EXPECT_EQ(text.find("\n4.10\n"), text.rfind("\n4.10\n"));
    EXPECT_EQ(std::string(entry.FormatLines()) + ReadAll(m_DocPath), text);
    // The entry's results belong to the entry file as it is now.
    uint64_t fingerprint = 0;
    ASSERT_TRUE(FingerprintFile(path.c_str(), &fingerprint));
    CResults results;
    bool found = false;
    EXPECT_EQ(0, ReadResultsSideFile(results, side.c_str(), &found, 0, &fingerprint));
    EXPECT_TRUE(found);
    EXPECT_EQ(199, results.count);
    std::remove(path.c_str());
    std::remove(side.c_str());
}

// The name joins the number, the entrant's letters only ("J. Doe-Smith" gives JDoeSmith) and the
// stored count plus one (0 gives 1, 6 gives 7). An empty entrant is written as Entrant.
TEST_F(ContestEntryTest, EntryFileNameNamesContestEntrantAndSubmission)
{
    CContestEntry entry(&m_Doc, &m_Counts);
    ASSERT_TRUE(entry.SetContestNumber("ABC041215"));
    entry.m_EntrantName = "J. Doe-Smith";
    EXPECT_STREQ("ABC041215_JDoeSmith_1.CSF", entry.GetEntryFileName());
    m_Counts.values["ABC041215"] = 6;
    entry.m_EntrantName = "";
    EXPECT_STREQ("ABC041215_Entrant_7.CSF", entry.GetEntryFileName());
}
