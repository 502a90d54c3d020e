// The anti-roll bar load of one axle.
#include "Axle.h"

#include "Suspension.h"
#include "Wheel.h"

#include <cmath>

void CAxle::Update(int j, const CSuspension& suspension, CWheel wheels[NUM_CORNERS])
{
    const int left = 2 * j;
    const int right = left + 1;
    const float d = suspension.m_VertComp[left] - suspension.m_VertComp[right];
    // Example: left 1.2 in and right 0.7 in give d = 0.5 and sign +1, so the left wheel gets
    // +m_Force and the right -m_Force; d = 0 also takes sign +1.
    const float sign = d < 0.0f ? -1.0f : 1.0f;
    m_Disp = std::fabs(d);
    m_Force = suspension.m_Rollbar[j].GetForce(m_Disp);
    wheels[left].m_AxleFzBody = sign * m_Force;
    wheels[right].m_AxleFzBody = -(sign * m_Force);
}
