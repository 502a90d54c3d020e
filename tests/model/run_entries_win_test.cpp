// The lap run's entries with a dialog: what they do before the dialog, and what a cancelled run leaves.
// The dialogs here are plain functions standing in for the application's: they step the run themselves.
#include "AI.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "SimTest_win.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::string PhoenixPath()
{
    const char* dir = std::getenv("CORVANE_TRACKS_DIR");
    return std::string(dir ? dir : "res/tracks/DEFTRACKS") + "/Phoenix.TK";
}

std::unique_ptr<CRunDocument> PhoenixDocument()
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    EXPECT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), PhoenixPath().c_str()));
    return doc;
}

int s_Calls = 0;
int s_Result = 1;
bool s_SeenPrepared = false;

// As the progress dialog's worker does: prepares the run itself, then steps a little.
int ProgressDialog(CRunDocument* doc)
{
    ++s_Calls;
    s_SeenPrepared = doc->m_Results.IsAllocated();
    if (SimInit(doc)) {
        SizeRunResults(doc);
        for (int i = 0; i < 400 && SimStep(); ++i) {
        }
    }
    return s_Result;
}

// As the live dialog's worker does: steps a run that is already prepared.
int LiveDialog(CRunDocument* doc)
{
    ++s_Calls;
    s_SeenPrepared = doc->m_Results.IsAllocated() && g_AI.m_pDoc == doc;
    for (int i = 0; i < 400 && SimStep(); ++i) {
    }
    return s_Result;
}

class RunEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_Calls = 0;
        s_Result = 1;
        s_SeenPrepared = false;
        SetRunDialogs(ProgressDialog, LiveDialog);
    }
    void TearDown() override { SetRunDialogs(nullptr, nullptr); }
};

}  // namespace

TEST_F(RunEntries, TheProgressRunKeepsItsResultsWhenFinishedAndFreesThemWhenCancelled)
{
    for (int result : {1, 2}) {
        SCOPED_TRACE(result);
        auto doc = PhoenixDocument();
        s_Result = result;
        RunSimulationWithProgress(doc.get());
        EXPECT_EQ(1, s_Calls);
        EXPECT_FALSE(s_SeenPrepared) << "the worker sizes the results once the lap is estimated";
        EXPECT_EQ(result == 1, doc->m_Results.IsAllocated());
        EXPECT_EQ(result == 1, doc->m_Results.GetSampleIndex() > 0);
        s_Calls = 0;
    }
}

TEST_F(RunEntries, TheLiveRunIsPreparedBeforeItsDialogAndKeepsItsResultsWhenCancelled)
{
    auto doc = PhoenixDocument();
    s_Result = 2;
    RunSimulationRealTime(doc.get());
    EXPECT_EQ(1, s_Calls);
    EXPECT_TRUE(s_SeenPrepared);
    EXPECT_TRUE(doc->m_Results.IsAllocated());
    EXPECT_GT(doc->m_Results.GetSampleIndex(), 0);
}

TEST_F(RunEntries, NothingIsShownWithoutDivisionsWithoutADialogOrForARefusedCar)
{
    auto empty = std::unique_ptr<CRunDocument>(new CRunDocument);
    RunSimulationWithProgress(empty.get());
    RunSimulationRealTime(empty.get());
    EXPECT_EQ(0, s_Calls);

    auto refused = PhoenixDocument();
    refused->m_SimRate = 0.0f;
    RunSimulationRealTime(refused.get());
    EXPECT_EQ(0, s_Calls) << "a car SimInit refuses opens no live dialog";
    EXPECT_EQ(RUN_REFUSED, g_RunFailure);

    SetRunDialogs(nullptr, nullptr);
    auto doc = PhoenixDocument();
    RunSimulationWithProgress(doc.get());
    RunSimulationRealTime(doc.get());
    EXPECT_EQ(0, s_Calls);
}
