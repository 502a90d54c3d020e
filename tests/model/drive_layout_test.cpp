// The drive layout the run's set-up fixes: driven corners, their share and mean radius, the driven
// differentials' efficiency and the driver's shift radius, for each drive type.
#include "DrivetrainFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(DriveLayout, EachDriveTypeFixesItsDrivenWheelsRadiiAndEfficiency)
{
    // Every wheel its own radius, so a wrong corner or axle shows in the sums.
    const float radius[NUM_CORNERS] = {1.0f, 1.25f, 1.5f, 2.0f};
    struct Case {
        int driveEntry;
        bool driven[NUM_CORNERS];
        float share, meanRadius, shiftRadius;
    } cases[] = {
        {1, {false, false, true, true}, 0.5f, 1.75f, 1.75f},         // rear
        {2, {true, true, false, false}, 0.5f, 1.125f, 1.125f},       // front
        {3, {true, true, true, true}, 0.25f, 1.4375f, 1.4375f},      // all four
    };
    for (const Case& k : cases) {
        DrivetrainCar car({3.0f, 2.0f});
        for (int c = 0; c < NUM_CORNERS; ++c)
            car.wheels[c].m_Radius = radius[c];
        ASSERT_TRUE(car.trans.InitRun(DrivetrainCar::Converter(k.driveEntry), car.engine, car.wheels, 0.001f));
        const CDriveLayout& layout = car.trans.m_Layout;
        for (int c = 0; c < NUM_CORNERS; ++c)
            EXPECT_EQ(k.driven[c], layout.driven[c]) << "drive " << k.driveEntry << " corner " << c;
        EXPECT_EQ(k.share, layout.drivenShare) << "drive " << k.driveEntry;
        EXPECT_FLOAT_EQ(k.meanRadius, layout.meanRadius) << "drive " << k.driveEntry;
        EXPECT_FLOAT_EQ(k.shiftRadius, layout.shiftRadius) << "drive " << k.driveEntry;
        const CDifferential* diff = car.trans.m_Diff;
        const float efficiency = k.driveEntry == 1   ? diff[TRANS_REAR_DIFF].m_Efficiency
                                 : k.driveEntry == 2 ? diff[TRANS_FRONT_DIFF].m_Efficiency
                                                     : diff[TRANS_FRONT_DIFF].m_Efficiency *
                                                           diff[TRANS_REAR_DIFF].m_Efficiency *
                                                           diff[TRANS_CENTRAL_DIFF].m_Efficiency;
        EXPECT_EQ(efficiency, layout.diffEfficiency) << "drive " << k.driveEntry;
        EXPECT_LT(layout.diffEfficiency, 1.0f) << "drive " << k.driveEntry;  // a differential loses some
    }
}

TEST(DriveLayout, ARefusedSetUpLeavesTheLayoutUnset)
{
    DrivetrainCar car({3.0f, 2.0f});
    EXPECT_FALSE(car.trans.InitRun(DrivetrainCar::ManualRear(), car.engine, car.wheels, 0.0f));  // no step
    EXPECT_EQ(0.0f, car.trans.m_Layout.meanRadius);
    EXPECT_EQ(0.0f, car.trans.m_Layout.drivenShare);
}

}  // namespace
