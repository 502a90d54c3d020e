// A lap that the results store's limit cut is no lap: its run fails, and it shows no segment or gear times
// anywhere, in the tables, in the report or in the saved document, as it shows no lap time.
#include "ReportFixture.h"

#include "DocumentRun.h"
#include "ResultsTableText.h"
#include "RunContext.h"
#include "RunDocument.h"
#include "SimAttempt.h"
#include "SimSpeculation.h"
#include "SimTest.h"

#include <cstdio>
#include <memory>

namespace {

// Laps the document as its run commands do, its run's results store held to `limit` samples.
int RunWithStoreLimit(CCorvaneDoc& doc, int limit)
{
    const int units = doc.GetUnitSystem();
    doc.SetUnits(0);
    std::unique_ptr<CRunDocument> run(new CRunDocument);
    FillRunDocument(doc, *run);
    run->m_Results.SetCapacityLimit(limit);
    EXPECT_TRUE(SimInit(run.get()));
    SizeRunResults(run.get());
    while (SimStep()) {
    }
    EndSpeculation(DefaultRun());
    SettleDeferredRecords();
    run->HandResultsTo(doc.m_Results);
    doc.SetUnits(units);
    return g_RunStatus;
}

}  // namespace

TEST_F(ReportFolderTest, ALapCutByTheStoresLimitShowsNoSegmentOrGearTimesAnywhere)
{
    // Loudon's lap records some five thousand samples; a thousand is where the store ends.
    doc.m_Results.Free();
    doc.m_SaveRunData = 1;
    ASSERT_GT(doc.m_Track.m_NumSegments, 1);
    ASSERT_EQ(STATUS_RUN_FAILED, RunWithStoreLimit(doc, 1000));
    ASSERT_EQ(RUN_RESULTS_LOST, g_RunFailure) << GetRunFailureText(g_RunFailure);
    const CResults& results = doc.m_Results;
    EXPECT_EQ(0, results.count);
    EXPECT_EQ(0.0f, results.LapSummary.lapTime);

    // The bookkeeping timed every segment and gear up to the line; none of it stays.
    for (int i = 0; i < RESULTS_NUM_SEGMENTS; ++i) {
        const CSegmentData& s = results.SegmentData[i];
        EXPECT_TRUE(s.time == 0.0f && s.averageSpeed == 0.0f && s.entrySpeed == 0.0f && s.exitSpeed == 0.0f &&
                    s.entryRPM == 0 && s.exitRPM == 0)
            << "segment " << i + 1 << ": " << s.time << " s at " << s.averageSpeed << " mph";
    }
    for (int g = 0; g < RESULTS_NUM_GEARS; ++g)
        EXPECT_EQ(0.0f, results.TimeInGear[g]) << "gear " << g + 1;

    // The segment table and the time in each gear show no figure, as the lap's time shows none.
    const CTableText segments = MakeSegmentText(doc);
    for (int i = 0; i < doc.m_Track.m_NumSegments; ++i)
        for (int c = 1; c < 7; ++c)
            EXPECT_EQ("***", std::string(segments.GetText(2 + i, c))) << "segment " << i + 1 << ", column " << c;
    const CTableText performance = MakePerformanceText(doc);
    for (int g = 1; g <= RESULTS_NUM_GEARS; ++g)
        EXPECT_EQ("***", std::string(performance.GetText(g, 3))) << "gear " << g;
    EXPECT_EQ("***", std::string(performance.GetText(1, 1)));

    // So does the report: every time and speed of the lap, its segments and gears; past the track's
    // segments a blank, as always.
    for (const char* token : {"_LAPET", "_AVESPEED", "_TINGEAR1", "_TINGEAR3", "_ET1", "_VS1", "_ES2", "_XS2", "_AR1",
                              "_ER1", "_XR2"})
        EXPECT_EQ("***", Expand(token)) << token;
    EXPECT_EQ(" ", Expand("_ET30"));

    // The saved document keeps no results of the lap, and opens again without any.
    const std::string path = InFolder("cut_lap.cvn");
    const std::string side = std::string(CCorvaneDoc::GetSideFilePath(path.c_str()));
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    EXPECT_FALSE(std::filesystem::exists(side));
    CCorvaneDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path.c_str()));
    EXPECT_EQ(0, reopened.GetSampleCount());
    EXPECT_EQ(0.0f, reopened.m_Results.SegmentData[0].time);
    EXPECT_EQ(0.0f, reopened.m_Results.TimeInGear[0]);
    EXPECT_TRUE(recorder.Boxes().empty());
}
