// The data and text-area holders, and typed property access: values reach the chart in the kind the
// library reads for each id, and a value of the wrong kind is refused before it reaches the library.
#include "shell/Assert.h"
#include "ChartHandles.h"
#include "ChartValues.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets its own chart from ChtCreate. The destructor releases it after the test body, so
// any holder declared in the body is already gone by then.
struct ChartFixture : testing::Test {
    CHT_CHART chart = ChtCreate();
    ~ChartFixture() override { ChtDestroy(chart); }
};

}  // namespace

TEST_F(ChartFixture, DataHolderCreatesTheSizesAskedAndFreesItsHandle)
{
    // The handle is kept outside the inner scope so that it can still be probed after its holder
    // has been destroyed.
    CHT_DATA handle;
    {
        CChartData data(3, 500);
        handle = data.GetHandle();
        ASSERT_NE(nullptr, handle);
        EXPECT_EQ(3, data.GetSetCount());
        EXPECT_EQ(500, data.GetPointCount());
        // Set index 2 is the last of the three sets, so this checks that the sizing reached the
        // last set and not only the first.
        EXPECT_EQ(500, ChtDataGetNPoints(handle, 2));
        // Index 499 is the last valid point of the 500 asked for.
        EXPECT_TRUE(ChtDataSetYElement(handle, 2, 499, 1.5));
    }
    double out = 0.0;
    // Once the holder's scope has ended, the library refuses the handle and the indirect read
    // returns false.
    EXPECT_FALSE(ChtDataGetXElementIndirect(handle, 0, 0, &out)) << "the handle died with its holder";
}

TEST_F(ChartFixture, ReplacingTheDataHolderRetiresTheOldHandle)
{
    auto data = std::make_unique<CChartData>(1, 10);
    const CHT_DATA old = data->GetHandle();
    // The chart is given the first holder's handle as its Y data before that holder is replaced.
    SetChartPointer(chart, cht::kPropYData, old);
    // make_unique builds the new holder first, and the assignment then destroys the old one. That
    // destructor is what retires the handle the chart still holds.
    data = std::make_unique<CChartData>(2, 20);  // more sets: a new holder
    EXPECT_EQ(0, ChtDataGetNSets(old)) << "the chart's old handle is refused, not followed";
    EXPECT_EQ(2, data->GetSetCount());
    // After the switch the chart takes the new handle, and reading the property back returns that
    // same handle.
    EXPECT_EQ(1, SetChartPointer(chart, cht::kPropYData, data->GetHandle()));
    EXPECT_EQ(data->GetHandle(), GetChartPointer(chart, cht::kPropYData));
}

TEST(ChartHolders, RefusedSizesOrChartsGiveEmptyHoldersThatDestroyCleanly)
{
    // A zero set count and a negative point count are refused sizes, yet the holders still
    // construct and report zero for the refused dimension.
    CChartData none(0, 10);
    CChartData negative(1, -5);
    EXPECT_EQ(0, none.GetSetCount());
    EXPECT_EQ(0, negative.GetPointCount());

    // Creating and then destroying a chart yields a handle the library no longer accepts.
    CHT_CHART chart = ChtCreate();
    ChtDestroy(chart);
    // A text-area holder built on the dead chart ends up with a null handle and is still destroyed
    // at the end of the test.
    CChartTextArea orphan(chart);  // a stale chart handle
    EXPECT_EQ(nullptr, orphan.GetHandle());
}

TEST_F(ChartFixture, TextAreaHolderBelongsToItsChartUntilDestroyed)
{
    // This handle outlives the holder's scope so that it can be used after the text area is gone.
    CHT_TEXTAREA handle;
    {
        CChartTextArea title(chart);
        handle = title.GetHandle();
        ASSERT_NE(nullptr, handle);
        // Each setter returns 1 when the library accepts the value.
        EXPECT_EQ(1, SetTextAreaInt(handle, cht::kAreaPlacement, 3));
        EXPECT_EQ(1, SetTextAreaDouble(handle, cht::kAreaAnchorX, 12.5));
        // The lines array ends with a null entry.
        static const char* const lines[] = {"Distance (ft)", nullptr};
        EXPECT_EQ(1, SetTextAreaPointer(handle, cht::kAreaLines, lines));
        EXPECT_EQ(1, SetTextAreaInt(handle, kAreaStyle1553, 1));
    }
    // After the holder is destroyed, its area handle is refused and the setter returns 0.
    EXPECT_EQ(0, SetTextAreaInt(handle, cht::kAreaVisible, 1));
}

TEST_F(ChartFixture, ValuesOfEachKindRoundTrip)
{
    // Each id has a single kind: the marker and the step hint take doubles, and the data-area
    // colour takes an integer.
    EXPECT_EQ(1, SetChartDouble(chart, cht::kPropXMarker, 1234.5));
    EXPECT_DOUBLE_EQ(1234.5, GetChartDouble(chart, cht::kPropXMarker));
    EXPECT_EQ(1, SetChartDouble(chart, cht::kPropXStepHint, 2.0));
    EXPECT_DOUBLE_EQ(2.0, GetChartDouble(chart, cht::kPropXStepHint));
    EXPECT_EQ(1, SetChartInt(chart, cht::kPropDataAreaColor, 0x00FFFFFF));
    EXPECT_EQ(0x00FFFFFF, GetChartInt(chart, cht::kPropDataAreaColor));
    // Ids the library gives no role are kept as 32-bit integers.
    struct Case {
        int32_t id, value;
    } const opaque[] = {{kPropChartView16640, 2},   {kPropChartView16896, 32}, {kPropPlotStyle, 4},
                        {kPropDialogChartStyle, 1}, {kPropChartView20992, 2},  {kPropChartView17667, 0}};
    // The -1 fallback passed to GetChartInt separates a refused read from a stored value. For
    // example, the last case stores 0 and must read back 0, not -1.
    for (const Case& c : opaque) {
        EXPECT_EQ(1, SetChartInt(chart, c.id, c.value)) << c.id;
        EXPECT_EQ(c.value, GetChartInt(chart, c.id, -1)) << c.id;
    }
}

TEST_F(ChartFixture, PinnedAxisLimitsAreReadBackAndAutomaticOnesComputed)
{
    // Setting the maximum pins the axis, so reading the auto flag afterwards gives 0 rather than
    // the -1 fallback.
    EXPECT_EQ(1, SetChartDouble(chart, cht::kPropYMax, 300.0));
    EXPECT_EQ(1, SetChartDouble(chart, cht::kPropYMin, 0.0));
    EXPECT_DOUBLE_EQ(300.0, GetChartDouble(chart, cht::kPropYMax));
    EXPECT_EQ(0, GetChartInt(chart, cht::kPropYMaxAuto, -1));
    // Turning auto back on makes the chart compute its own maximum, which here differs from the
    // pinned 300.
    EXPECT_EQ(1, SetChartInt(chart, cht::kPropYMaxAuto, 1));
    EXPECT_NE(300.0, GetChartDouble(chart, cht::kPropYMax));
}

TEST(ChartValues, RefusedHandlesGiveTheFallback)
{
    // A destroyed chart gives a handle that every accessor refuses.
    CHT_CHART gone = ChtCreate();
    ChtDestroy(gone);
    // A refused setter returns 0. A refused getter returns the fallback passed last, here -3 and
    // 7.0, and a refused pointer read returns nullptr.
    EXPECT_EQ(0, SetChartInt(gone, cht::kPropRedraw, 0));
    EXPECT_EQ(-3, GetChartInt(gone, cht::kPropRedraw, -3));
    EXPECT_DOUBLE_EQ(7.0, GetChartDouble(gone, cht::kPropXMarker, 7.0));
    EXPECT_EQ(nullptr, GetChartPointer(gone, cht::kPropYData));
    EXPECT_EQ(0, SetMarkerLineStyle(gone));
    // A null chart handle is refused in the same way.
    EXPECT_EQ(0, SetChartInt(nullptr, cht::kPropRedraw, 1));
}

TEST_F(ChartFixture, MarkerLineStyleChangesOnlyPatternColourAndWidth)
{
    // The style is copied by value so that it can be compared with a second read taken after the
    // change.
    ChtStyle before = *static_cast<ChtStyle*>(GetChartPointer(chart, cht::kPropMarkerStyle));
    ASSERT_EQ(1, SetMarkerLineStyle(chart));
    const ChtStyle after = *static_cast<ChtStyle*>(GetChartPointer(chart, cht::kPropMarkerStyle));
    // Pattern 3, this colour and width 2 are what SetMarkerLineStyle writes. The three marker
    // fields must keep their earlier values.
    EXPECT_EQ(3, after.m_Pattern);
    EXPECT_EQ(0x00101010u, after.m_Color);
    EXPECT_EQ(2, after.m_Width);
    EXPECT_EQ(before.m_MarkerStyle, after.m_MarkerStyle);
    EXPECT_EQ(before.m_MarkerColor, after.m_MarkerColor);
    EXPECT_EQ(before.m_MarkerSize, after.m_MarkerSize);
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(ChartValuesDeathTest, AValueOfTheWrongKindEndsTheProgramBeforeReachingTheLibrary)
{
    // The threadsafe style re-runs the test binary in the child process, so each child sets up
    // from scratch.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit codes are seen modulo 256 on POSIX, so only the low byte of the assert exit code is
    // expected.
    const int code = kAssertExitCode & 0xFF;
    CHT_CHART chart = ChtCreate();
    // Each call pairs an id with a setter or getter of the wrong kind. The assertion raised in
    // ChartValues.cpp ends the process, and its output must name that file.
    EXPECT_EXIT(SetChartInt(chart, cht::kPropXMarker, 5), testing::ExitedWithCode(code), "ChartValues.cpp");
    EXPECT_EXIT(SetChartDouble(chart, cht::kPropRedraw, 1.0), testing::ExitedWithCode(code), "ChartValues.cpp");
    EXPECT_EXIT(SetChartPointer(chart, cht::kPropXMax, nullptr), testing::ExitedWithCode(code), "ChartValues.cpp");
    EXPECT_EXIT(GetChartInt(chart, cht::kPropYData), testing::ExitedWithCode(code), "ChartValues.cpp");
    // Even with a null text-area handle, the kind check ends the program first.
    EXPECT_EXIT(SetTextAreaInt(nullptr, cht::kAreaAnchorY, 1), testing::ExitedWithCode(code), "ChartValues.cpp");
    // Id 0 is refused by the same check.
    EXPECT_EXIT(SetChartInt(chart, 0, 1), testing::ExitedWithCode(code), "ChartValues.cpp");
    // Only the parent process reaches this line, because each child exits inside its own
    // EXPECT_EXIT.
    ChtDestroy(chart);
}
#endif
