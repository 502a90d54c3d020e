// The headless lap run of a vehicle document: validation first, then the run, then the results back.
#include "AI.h"
#include "CorvaneDoc.h"
#include "DocumentFixtures.h"
#include "shell/DebugLog.h"
#include "DocumentRun.h"
#include "shell/MessageBoxRecorder.h"
#include "ResultSample.h"
#include "RunDocument.h"
#include "SimAttempt.h"
#include "SimSpeculation.h"
#include "SimTest.h"
#include "model/TrackFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<CCorvaneDoc> OpenFormula1()
{
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    EXPECT_TRUE(doc->ReadFile(FixturePath("formula1_monaco.cvn").c_str()));
    return doc;
}

// Enough transitions to leave the start and record samples, few enough for the sanitizer build.
const long kTransitions = 3000;

// The number of transitions after which the document's run has records left for later: its first
// braking search whose last attempt takes over an earlier outcome. 0 when none comes.
long TransitionsToFirstDeferredRecords(const CCorvaneDoc& doc)
{
    std::unique_ptr<CRunDocument> run(new CRunDocument);
    FillRunDocument(doc, *run);
    if (!SimInit(run.get()))
        return 0;
    SizeRunResults(run.get());
    long cut = 0;
    for (long n = 1; n < 400000 && cut == 0; ++n) {
        const int state = g_SearchState;
        if (!SimStep())
            break;
        if (state == SEARCH_BRAKE_POINT && g_SearchState == SEARCH_NEXT &&
            IsRecordDeferred((g_SearchCandidate + 1) % AI_NUM_STEP_RECORDS))
            cut = n;
    }
    SettleDeferredRecords();
    g_AI.m_pDoc = nullptr;
    g_AI.m_pTrack = nullptr;
    g_AI.m_pModelDoc = nullptr;
    return cut;
}

std::vector<float> Channels(const CResults& results)
{
    std::vector<float> out;
    for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
        out.insert(out.end(), results.GetChannel(id), results.GetChannel(id) + results.GetCapacity());
    return out;
}

}  // namespace

TEST(DocumentRun, TheRunDocumentGetsTheDocumentsTrackAndValues)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = OpenFormula1();
    std::unique_ptr<CRunDocument> run(new CRunDocument);
    FillRunDocument(*doc, *run);
    ASSERT_GT(doc->m_Track.m_Length, 1000.0f);
    EXPECT_EQ(doc->m_Track.m_Length, run->m_Track.m_Length);
    EXPECT_EQ(doc->m_Track.m_NumDivisions, run->m_Track.m_NumDivisions);
    EXPECT_EQ(doc->m_Track.m_StartDivision, run->m_Track.m_StartDivision);
    // Values whose defaults in the run's own document differ from the Formula 1 document's.
    EXPECT_EQ(14000.0f, run->m_RedlineRPM);
    EXPECT_EQ(doc->m_ShiftTime.GetValue(), run->m_ShiftTime);
    EXPECT_EQ(doc->m_SteerTime.GetValue(), run->m_SteerTime);
    EXPECT_EQ(doc->m_ShiftError.GetValue(), run->m_ShiftError);
    EXPECT_EQ(doc->m_YawLimit, run->m_YawLimit);
    EXPECT_EQ(doc->m_RearSlipLimit, run->m_RearSlipLimit);
    EXPECT_EQ(doc->m_SaveDistance, run->m_SaveDistance);
    EXPECT_EQ(doc->m_Vehicle.m_Weight.GetValue(), run->m_Vehicle.m_Weight.GetValue());
    // The machine's thread count, from the program's run options, reaches the run.
    doc->m_RunThreads = 3;
    FillRunDocument(*doc, *run);
    EXPECT_EQ(3, run->m_RunThreads);
}

TEST(DocumentRun, TheFormula1DocumentRunsFromItsOwnValuesAndTakesTheResultsBack)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = OpenFormula1();
    doc->SetModifiedFlag(FALSE);
    ErrorCode code = 0;
    int status = -1;
    ASSERT_TRUE(RunDocumentHeadless(*doc, &code, &status, kTransitions));
    EXPECT_NE(STATUS_RUN_FAILED, status) << GetRunFailureText(g_RunFailure);
    EXPECT_GT(g_AI.s.distance, 50.0f);
    EXPECT_TRUE(doc->m_Results.IsAllocated());
    EXPECT_GT(doc->m_Results.GetSampleIndex(), 0);
    EXPECT_TRUE(doc->IsModified());
    // The document keeps its own race line and display units; the run calculated its own line.
    EXPECT_EQ(0, doc->GetUnitSystem());
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST(DocumentRun, AMetricDocumentRunsInUSUnitsAndStaysMetric)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> us = OpenFormula1();
    std::unique_ptr<CCorvaneDoc> metric = OpenFormula1();
    metric->SetUnits(1);
    ErrorCode code = 0;
    int status = -1;
    ASSERT_TRUE(RunDocumentHeadless(*us, &code, &status, kTransitions));
    const float usDistance = g_AI.s.distance;
    const int usSamples = us->m_Results.GetSampleIndex();
    ASSERT_TRUE(RunDocumentHeadless(*metric, &code, &status, kTransitions));
    EXPECT_EQ(usDistance, g_AI.s.distance);
    EXPECT_EQ(usSamples, metric->m_Results.GetSampleIndex());
    EXPECT_EQ(1, metric->GetUnitSystem());
}

TEST(DocumentRun, AFailedValidationKeepsTheLastGoodResultsAndTheModifiedFlag)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = OpenFormula1();
    ErrorCode code = 0;
    int status = -1;
    ASSERT_TRUE(RunDocumentHeadless(*doc, &code, &status, kTransitions));
    const int samples = doc->m_Results.GetSampleIndex();
    const float* speed = doc->m_Results.GetChannel(1);
    ASSERT_GT(samples, 0);

    for (BOOL modified : {FALSE, TRUE}) {
        SCOPED_TRACE(modified);
        doc->m_RedlineRPM.Invalidate();
        doc->SetModifiedFlag(modified);
        status = -1;
        EXPECT_FALSE(RunDocumentHeadless(*doc, &code, &status, kTransitions));
        EXPECT_EQ(57, code);
        EXPECT_EQ(-1, status);
        EXPECT_EQ(modified, doc->IsModified());
        EXPECT_EQ(samples, doc->m_Results.GetSampleIndex());
        EXPECT_EQ(speed, doc->m_Results.GetChannel(1));
    }
}

TEST(DocumentRun, TheSimulatorKeepsNoPointerIntoTheRunsDocumentAfterwards)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = OpenFormula1();
    ErrorCode code = 0;
    int status = -1;
    ASSERT_TRUE(RunDocumentHeadless(*doc, &code, &status, kTransitions));
    EXPECT_EQ(nullptr, g_AI.m_pDoc);
    EXPECT_EQ(nullptr, g_AI.m_pTrack);
    EXPECT_EQ(nullptr, g_AI.m_pModelDoc);
    // The last state stays readable, and what reads the document now finds none (under the sanitizer
    // a read of the destroyed copy would end the program here).
    EXPECT_GT(g_AI.s.distance, 50.0f);
    const std::string log = std::string(testing::TempDir()) + "corvane_run_dump.log";
    ASSERT_TRUE(OpenDebugLog(log.c_str()));
    g_AI.Dump();
    OpenDebugLog("");
    std::remove(log.c_str());
}

// A run cut short by its transition limit while the search has left records for later keeps the samples
// of those records: its results are those of a run that drove every record at once.
TEST(DocumentRun, ARunCutShortWritesTheRecordsTheSearchLeftForLater)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = OpenFormula1();
    const long cut = TransitionsToFirstDeferredRecords(*doc);
    ASSERT_GT(cut, 0);
    ErrorCode code = 0;
    int status = -1;
    ASSERT_TRUE(RunDocumentHeadless(*doc, &code, &status, cut));
    for (int i = 0; i < AI_NUM_STEP_RECORDS; ++i)
        ASSERT_FALSE(IsRecordDeferred(i)) << i;
    // The run's replay workers end with it.
    EXPECT_EQ(0, CSpeculation::ThreadsAlive());

    std::unique_ptr<CCorvaneDoc> driven = OpenFormula1();
    SetStepOneTakeOver(false);
    const BOOL ran = RunDocumentHeadless(*driven, &code, &status, cut);
    SetStepOneTakeOver(true);
    ASSERT_TRUE(ran);
    ASSERT_GT(doc->m_Results.GetSampleIndex(), 0);
    EXPECT_EQ(driven->m_Results.GetSampleIndex(), doc->m_Results.GetSampleIndex());
    EXPECT_TRUE(Channels(driven->m_Results) == Channels(doc->m_Results));
}

// A run keeps the same kind of results with either integrator: the timed lap's samples to its end, saved
// with the document and found again when it is opened. With Runge-Kutta the run once kept no sample (a
// count of -1), and the save then failed with "Unable to Write to the Selected File".
TEST(DocumentRun, ARunWithEitherIntegratorIsSavedWithItsWholeLapAndReopensWithIt)
{
    for (int rk4 : {0, 1}) {
        SCOPED_TRACE(rk4 ? "Runge-Kutta" : "Euler");
        MessageBoxRecorder recorder;
        CCorvaneDoc doc;
        BuildDocument(doc, kCrxLoudon);
        // A small circle instead of the oval: a quick lap.
        track_fixtures::MakeCircleCourse(doc.m_Track, 600.0f);
        doc.m_UseRK4 = rk4;
        doc.m_SaveRunData = 1;
        ErrorCode code = 0;
        int status = -1;
        ASSERT_TRUE(RunDocumentHeadless(doc, &code, &status)) << code;
        ASSERT_EQ(STATUS_FINISHED, status) << GetRunFailureText(g_RunFailure);
        const CResults& results = doc.m_Results;
        const float lap = results.LapSummary.lapTime;
        ASSERT_GT(lap, 0.0f);
        ASSERT_TRUE(results.HoldsWholeLap());
        ASSERT_GT(results.count, 0);
        EXPECT_NEAR(lap / doc.m_SaveInterval, float(results.count), 2.0f);
        EXPECT_GT(results.GetChannel(CHANNEL_LAP_TIME)[results.count], lap - 2.0f * doc.m_SaveInterval);

        const std::string path = DocTempPath(rk4 ? "rk4_run.cvn" : "euler_run.cvn");
        ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
        EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().back().text;
        CCorvaneDoc reopened;
        ASSERT_TRUE(reopened.OnOpenDocument(path.c_str()));
        ASSERT_EQ(results.count, reopened.GetSampleCount());
        EXPECT_EQ(rk4, reopened.m_UseRK4);
        const size_t n = size_t(results.count) + 1;
        for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
            EXPECT_EQ(0, std::memcmp(results.GetChannel(id), reopened.m_Results.GetChannel(id), n * sizeof(float)))
                << "channel " << id;
        EXPECT_EQ(0, std::memcmp(results.GetPositions(), reopened.m_Results.GetPositions(), n * sizeof(CVector3)));
        EXPECT_EQ(lap, reopened.m_Results.LapSummary.lapTime);
        EXPECT_TRUE(recorder.Boxes().empty());
    }
}
