// Engine import: the lines each version holds, numeric version order, long lines, and failures that
// leave the document as it was.
#include "DocumentFixtures.h"
#include "EngineFileFixture.h"

#include <cmath>

// Read as text, "10.0" sorts before "3.08", so that version imports here only when versions are
// compared as numbers, as the refused "3.07" and "2.5" cases below expect.
TEST(EngineImport, EachVersionReadsItsOwnLinesAndSetsTheEngine)
{
    MessageBoxRecorder recorder;
    const char* versions[] = {"3.08", "4.05", "4.10", "10.0"};
    for (const char* version : versions) {
        EngineFile e;
        e.version = version;
        CCorvaneDoc doc;
        // The unit system is set before the import and checked after it, so the import must leave
        // the document's units as they were.
        doc.SetUnits(1);
        ASSERT_TRUE(doc.ImportEngineFile(WriteEngineFile(e).c_str())) << version;
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(1, doc.GetUnitSystem());
        EXPECT_EQ(26, doc.m_EngineType.GetIndex());
        EXPECT_STREQ("Small Block V8", doc.m_EngineType.GetText());
        // The displacement is read in unit system 0, where the fixture's engine comes to about
        // 349.8.
        doc.SetUnits(0);
        EXPECT_NEAR(349.8f, doc.m_EngineDisplacement.GetValue(), 0.1f) << version;
        EXPECT_TRUE(doc.m_HasGasCurve);
        // The fixture's gas block is expected at nine tenths of the main curve, checked here on
        // point 2's power.
        EXPECT_NEAR(doc.m_PowerCurve.GetPower(2) * 0.9f, doc.m_GasPowerCurve.GetPower(2), 0.01f);
        short code = 0;
        EXPECT_TRUE(doc.m_PowerCurve.Validate(&code));
    }
    EXPECT_TRUE(recorder.Boxes().empty());
}

// With the gas flag at 0 the document reports no gas curve, yet the gas block is still read: point
// 1's torque is nine tenths of the main curve's.
TEST(EngineImport, AGasFlagOfZeroStillReadsBothBlocks)
{
    MessageBoxRecorder recorder;
    EngineFile e;
    e.gasFlag = 0;
    CCorvaneDoc doc;
    ASSERT_TRUE(doc.ImportEngineFile(WriteEngineFile(e).c_str()));
    EXPECT_FALSE(doc.m_HasGasCurve);
    EXPECT_NEAR(doc.m_PowerCurve.GetTorque(1) * 0.9f, doc.m_GasPowerCurve.GetTorque(1), 0.01f);
}

// The 5000-character line ends in " 1 2 3"; the import must skip the whole line, not read those
// numbers as data, and succeed with no message box.
TEST(EngineImport, LinesLongerThanAnyBufferAreSkippedWhole)
{
    MessageBoxRecorder recorder;
    EngineFile e;
    e.filler = std::string(5000, 'y') + " 1 2 3";
    CCorvaneDoc doc;
    EXPECT_TRUE(doc.ImportEngineFile(WriteEngineFile(e).c_str()));
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST(EngineImport, AFailedImportChangesNothing)
{
    MessageBoxRecorder recorder;
    struct Case {
        const char* what;
        EngineFile file;
        int code;
    } cases[] = {
        {"version 3.07", [] { EngineFile e; e.version = "3.07"; return e; }(), 85},
        {"version 2.5", [] { EngineFile e; e.version = "2.5"; return e; }(), 85},
        {"version not a number", [] { EngineFile e; e.version = "beta"; return e; }(), 85},
        {"N of 0", [] { EngineFile e; e.n = 0; return e; }(), 83},
        {"no curve points", [] { EngineFile e; e.points = 0; return e; }(), 83},
        {"101 cylinders", [] { EngineFile e; e.cylinders = 101; return e; }(), 83},
        {"displacement too large", [] { EngineFile e; e.bore = 40.0f; return e; }(), 3},
        {"curve too short", [] { EngineFile e; e.points = 1; return e; }(), -1},
        // 2 x (2 + 2 x N) lines to skip is past what an int holds: the file ends long before.
        {"N that overflows the skipped line count", [] { EngineFile e; e.nLine = 2000000000; return e; }(), 81},
        // Out-of-range points are refused, not dropped: a gas curve with no point would end the next save.
        {"gas curve with every power at 0", [] { EngineFile e; e.gasScale = 0.0f; return e; }(), 83},
        {"gas curve with every power far too high", [] { EngineFile e; e.gasScale = 1000.0f; return e; }(), 83},
        {"main curve with every power far too high", [] { EngineFile e; e.mainScale = 1000.0f; return e; }(), 83},
        {"gas curve of one point", [] { EngineFile e; e.points = 1; e.gasScale = 0.9f; return e; }(), -1},
    };
    // Each case starts from preset 33452 (engine type index 3) with the modified flag cleared, so
    // a failed import must leave the flag, the type and the displacement as they were.
    for (const Case& c : cases) {
        CCorvaneDoc doc;
        doc.OnEnginePreset(33452);
        doc.SetModifiedFlag(FALSE);
        const float displacement = doc.m_EngineDisplacement.GetValue();
        EXPECT_FALSE(doc.ImportEngineFile(WriteEngineFile(c.file).c_str())) << c.what;
        const int shown = LastErrorShown(recorder);
        // A positive code must match exactly; for the cases marked -1 any code from 4 to 11, or
        // 81, is accepted.
        if (c.code > 0)
            EXPECT_EQ(c.code, shown) << c.what;
        else
            EXPECT_TRUE((shown >= 4 && shown <= 11) || shown == 81) << c.what << " gave " << shown;
        EXPECT_FALSE(doc.IsModified()) << c.what;
        EXPECT_EQ(3, doc.m_EngineType.GetIndex()) << c.what;
        EXPECT_EQ(displacement, doc.m_EngineDisplacement.GetValue()) << c.what;
    }
    // A truncated file and a missing file.
    const std::string full = BuildEngineFile(EngineFile());
    const std::string path = DocTempPath("short.pqx");
    // Cutting the last 40 characters ends the file early, which gives 81, the same code as the
    // overflowing N case; a missing file gives 79.
    WriteAll(path, full.substr(0, full.size() - 40));
    CCorvaneDoc doc;
    EXPECT_FALSE(doc.ImportEngineFile(path.c_str()));
    EXPECT_EQ(81, LastErrorShown(recorder));
    EXPECT_FALSE(doc.ImportEngineFile(DocTempPath("no_such_engine.pqx").c_str()));
    EXPECT_EQ(79, LastErrorShown(recorder));
    EXPECT_FALSE(doc.IsModified());
}

// Even with the gas flag at 0, the imported gas curve must validate and survive a save and reopen,
// with the same point count and the same power at point 3.
TEST(EngineImport, AnImportedEngineIsSavedAndReopensWithBothCurves)
{
    MessageBoxRecorder recorder;
    EngineFile e;
    e.gasFlag = 0;
    CCorvaneDoc doc;
    BuildDocument(doc, kCrxLoudon);
    ASSERT_TRUE(doc.ImportEngineFile(WriteEngineFile(e).c_str()));
    short code = 0;
    EXPECT_TRUE(doc.m_GasPowerCurve.Validate(&code)) << code;
    const std::string path = DocTempPath("imported_engine.cvn");
    ASSERT_TRUE(doc.WriteFile(path.c_str(), FALSE));
    CCorvaneDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path.c_str()));
    EXPECT_EQ(doc.m_GasPowerCurve.GetNumPoints(), reopened.m_GasPowerCurve.GetNumPoints());
    EXPECT_FLOAT_EQ(doc.m_GasPowerCurve.GetPower(3), reopened.m_GasPowerCurve.GetPower(3));
    EXPECT_TRUE(recorder.Boxes().empty());
}
