// CAxle: the run-time axle, front or rear: the anti-roll bar's load from the difference of the two
// corners' compressions, passed to the wheels as equal and opposite vertical loads.
#pragma once

#include "Corners.h"

class CSuspension;
class CWheel;

class CAxle {
public:
    static constexpr float kHalfShaftInertia = 0.12f;  // slug ft^2

    void InitRun()
    {
        m_Unused = 0.0f;
        m_Disp = 0.0f;
        m_Force = 0.0f;
        m_HalfShaftI = kHalfShaftInertia;
    }

    // Axle j (FRONT or REAR), corners 2j (left) and 2j + 1 (right): the bar twists by the difference of
    // their vertical compressions; the bar pushes the body up at the more compressed corner by its
    // force and pulls it down at the other by the same amount.
    void Update(int j, const CSuspension& suspension, CWheel wheels[NUM_CORNERS]);

    float m_Unused = 0.0f;                    // set to 0 and read by nothing
    float m_Disp = 0.0f;                      // |left - right| vertical compression, in
    float m_Force = 0.0f;                     // anti-roll bar load, lb
    float m_HalfShaftI = kHalfShaftInertia;   // slug ft^2
};
