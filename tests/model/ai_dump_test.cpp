// The simulator's dump to the debug log: every heading in order, one labelled value a line in the forms
// a developer's tools read, the values of the state it was taken from, and no document values when no
// document is bound.
#include "AI.h"
#include "BuiltinTracks.h"
#include "shell/DebugLog.h"
#include "RunDocument.h"
#include "SimTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The twelve heading lines, in the order the dump must write them. They are compared as whole
// strings, so the colon that ends only the first three is part of what is checked.
const char* const kHeadings[] = {
    "-----BODY DATA-----:",      "-----CONTROL DATA-----:",     "-----SITUATION DATA-----:", "-----AERO DATA-----",
    "-----ENGINE DATA-----",     "-----TRANSMISSION DATA-----", "-----STEERING DATA-----",   "-----AXLE DATA-----",
    "-----SUSPENSION DATA-----", "-----BRAKE DATA-----",        "-----TIRE DATA-----",       "-----WHEEL DATA-----",
};

// Dumps g_AI into a fresh log and returns its lines.
std::vector<std::string> DumpLines()
{
    const std::string path = std::string(testing::TempDir()) + "corvane_ai_dump.log";
    // EXPECT rather than ASSERT because gtest's ASSERT macros return from the function, which only
    // works in a function returning void. If the open fails, the fopen below fails too and the
    // test gets no lines.
    EXPECT_TRUE(OpenDebugLog(path.c_str()));
    g_AI.Dump();
    // An empty path closes the log (the last test checks that no log file is left open), so the
    // dump is complete in the file before it is reopened for reading.
    OpenDebugLog("");
    std::vector<std::string> lines;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return lines;
    // fgets stops at 1099 characters, so a longer line would come back as two entries and break
    // the one-value-a-line check.
    char buffer[1100];
    while (std::fgets(buffer, sizeof buffer, f)) {
        std::string line(buffer);
        // Both '\n' and '\r' are stripped, so the lines compare the same whichever line ending the
        // log was written with.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        lines.push_back(line);
    }
    std::fclose(f);
    std::remove(path.c_str());
    return lines;
}

// Value lines start with a quote, so only headings match. A line shorter than five characters, or
// empty, is compared only as far as it goes and never matches.
bool IsHeading(const std::string& line) { return line.compare(0, 5, "-----") == 0; }

// The value text of the line labelled `label`; "?" when there is none.
std::string ValueOf(const std::vector<std::string>& lines, const std::string& label)
{
    // For label "g_AI.s.distance" the prefix is "'g_AI.s.distance'= ". The first line that starts
    // with it wins. "?" cannot be printed text of a number, so it stands for a missing label.
    const std::string key = "'" + label + "'= ";
    for (const std::string& line : lines)
        if (line.compare(0, key.size(), key) == 0)
            return line.substr(key.size());
    return "?";
}

std::string Format(const char* format, double a, double b = 0, double c = 0)
{
    char text[128];
    // All three doubles are always passed; printf ignores the arguments the format does not use,
    // so "%f" with one value works. Text longer than 127 characters is cut off.
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

class AIDump : public testing::Test {
protected:
    void SetUp() override
    {
        doc.reset(new CRunDocument);
        ASSERT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), BuiltinTrackPath("Monza.TK").c_str()));
        ASSERT_TRUE(SimInit(doc.get()));
        // 300 steps get the car moving. The check after them makes sure the dumped values are no
        // longer the starting zeros, so a dump that printed defaults would not match by chance.
        for (int i = 0; i < 300; ++i)
            SimStep();
        ASSERT_GT(g_AI.m_BodyVel.x, 10.0f);
    }
    // g_AI is global but doc is freed with the fixture, so the simulator's pointer to it is
    // cleared here.
    void TearDown() override { g_AI.m_pDoc = nullptr; }

    std::unique_ptr<CRunDocument> doc;
};

}  // namespace

TEST_F(AIDump, WritesTheTwelveHeadingsInOrderAndOneWellFormedValueALine)
{
    const std::vector<std::string> lines = DumpLines();
    std::vector<std::string> headings;
    std::set<std::string> labels;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (IsHeading(line)) {
            headings.push_back(line);
            continue;
        }
        // On an empty line, line[0] reads the string's terminating null, so the check fails
        // instead of reading out of range.
        ASSERT_EQ('\'', line[0]) << "line " << i << ": " << line;
        const size_t end = line.find("'= ");
        ASSERT_NE(std::string::npos, end) << line;
        const std::string label = line.substr(1, end - 1);
        // insert returns false for a label already seen, which catches a label that is written
        // twice.
        EXPECT_TRUE(labels.insert(label).second) << "label twice: " << label;
        const std::string value = line.substr(end + 3);
        float a, b, c, d;
        int n, h;
        char rest;
        // Only the matrix label has nothing after "'= ". The %c in the row format picks up any
        // trailing text and makes sscanf return 4, so a count of 3 means each row holds exactly
        // three numbers.
        if (value.empty()) {
            // The orientation matrix: three rows of three numbers follow.
            ASSERT_LT(i + 3, lines.size());
            for (int r = 1; r <= 3; ++r)
                EXPECT_EQ(3, std::sscanf(lines[i + r].c_str(), "%f, %f, %f%c", &a, &b, &c, &rest)) << lines[i + r];
            // Skips the three rows so that they are not taken as labelled lines.
            i += 3;
        } else if (value.find(" / 0x") != std::string::npos) {
            ASSERT_EQ(2, std::sscanf(value.c_str(), "%d / 0x%x", &n, &h)) << line;
            // An integer is written as "n / 0xh". Comparing as unsigned lets -1 match 0xffffffff.
            EXPECT_EQ(static_cast<unsigned>(n), static_cast<unsigned>(h)) << line;
        } else {
            const int count = std::sscanf(value.c_str(), "%f, %f, %f, %f%c", &a, &b, &c, &d, &rest);
            // 1, 3 and 4 are scalars, vectors and quaternions. A 5 means trailing text, and a 2 or
            // 0 means an unexpected form.
            EXPECT_TRUE(count == 1 || count == 3 || count == 4) << line;
        }
    }
    // ASSERT so that the loop below never indexes beyond kHeadings.
    ASSERT_EQ(12u, headings.size());
    for (size_t k = 0; k < headings.size(); ++k)
        EXPECT_EQ(kHeadings[k], headings[k]);
    EXPECT_GT(labels.size(), 250u);
}

TEST_F(AIDump, TheValuesAreThoseOfTheStateDumped)
{
    const std::vector<std::string> lines = DumpLines();
    // Exact text equality needs the same %f form and no change to the state between the dump and
    // these reads.
    EXPECT_EQ(Format("%f", g_AI.s.distance), ValueOf(lines, "g_AI.s.distance"));
    EXPECT_EQ(Format("%f", g_AI.Control.Throttle), ValueOf(lines, "g_AI.Control.Throttle"));
    EXPECT_EQ(Format("%f, %f, %f", Body.linPos.x, Body.linPos.y, Body.linPos.z), ValueOf(lines, "Body.linPos"));
    const CQuaternion& q = Body.qRotPos;
    char quaternion[128];
    // The quaternion is written with w first.
    std::snprintf(quaternion, sizeof quaternion, "%f, %f, %f, %f", q.w, q.x, q.y, q.z);
    EXPECT_EQ(quaternion, ValueOf(lines, "Body.qRotPos"));
    const int gear = doc->m_Transmission.m_Gearbox.m_Gear;
    char gearText[64];
    std::snprintf(gearText, sizeof gearText, "%d / 0x%x", gear, gear);
    EXPECT_EQ(gearText, ValueOf(lines, "trans->m_Gearbox.m_Gear"));
    EXPECT_EQ(Format("%f", doc->m_Suspension.m_Tires[LF].m_NormSlipA), ValueOf(lines, "susp->m_Tires[LF].m_NormSlipA"));
    const CVector3& load = doc->m_Suspension.m_Tires[RR].m_IForce;
    EXPECT_EQ(Format("%f, %f, %f", load.x, load.y, load.z), ValueOf(lines, "susp->m_Tires[RR].m_IForce"));
    EXPECT_EQ(Format("%f", g_AI.m_Wheel[LR].m_SpinVel), ValueOf(lines, "g_AI.m_Wheel[LR].m_SpinVel"));
    EXPECT_EQ(Format("%f", g_AI.m_Engine.rads), ValueOf(lines, "g_AI.m_Engine.rads"));
    EXPECT_EQ(Format("%f", doc->m_Suspension.m_Brake[RF].m_Tq), ValueOf(lines, "susp->m_Brake[RF].m_Tq"));
    // The matrix rows follow its label, row by row.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == "'Body.rotPos'= ") {
            const float* m = Body.rotPos.m;
            // lines[i + 1] is the first row, so lines[i + 2] must hold m[3] to m[5]: the rows
            // follow the order of m.
            EXPECT_EQ(Format("%f, %f, %f", m[3], m[4], m[5]), lines[i + 2]);
        }
}

TEST_F(AIDump, WithoutADocumentOnlyTheSimulatorsOwnValuesAreWritten)
{
    g_AI.m_pDoc = nullptr;
    const std::vector<std::string> lines = DumpLines();
    size_t headings = 0;
    for (const std::string& line : lines) {
        // The bool counts as 0 or 1.
        headings += IsHeading(line);
        // Values read from the document carry the trans->, susp-> and steer-> prefixes, so none of
        // them may be written.
        EXPECT_EQ(std::string::npos, line.find("'trans->")) << line;
        EXPECT_EQ(std::string::npos, line.find("'susp->")) << line;
        EXPECT_EQ(std::string::npos, line.find("'steer->")) << line;
    }
    // Sections whose values all come from the document still write their headings.
    EXPECT_EQ(12u, headings);
    EXPECT_NE("?", ValueOf(lines, "g_AI.m_Wheel[RR].m_SpinVel"));
}

TEST_F(AIDump, WritesNothingWhileNoLogIsOpen)
{
    // Closing when no log is open still reports success.
    ASSERT_TRUE(OpenDebugLog(""));
    g_AI.Dump();
    // The dump must not open a log of its own.
    EXPECT_EQ(nullptr, GetDebugLogFile());
}
