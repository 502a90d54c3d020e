// A quick lap run for the model's tests: the '84 hatchback body on the Formula 1 rows, on a circle.
#pragma once

#include "RunDocument.h"
#include "TrackFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace circle_run {

// The '84 hatchback body on the Formula 1 rows.
inline CRunPresetIds Hatchback()
{
    CRunPresetIds ids;
    ids.vehicle = 33563;
    return ids;
}

// A car (the '84 hatchback by default) on a circle, without body lift, so the tires carry the weight
// alone.
inline std::unique_ptr<CRunDocument> CircleRun(float radius, const CRunPresetIds& ids = Hatchback())
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    EXPECT_EQ(0, ApplyRunPresets(*doc, ids, nullptr));
    doc->m_Vehicle.m_LiftCoeff.SetValue(0.0f);
    track_fixtures::MakeCircleCourse(doc->m_Track, radius);
    return doc;
}

}  // namespace circle_run
