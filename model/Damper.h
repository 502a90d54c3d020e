// CDamper: the shock absorber of one corner. Six parameters (a reference force, the velocity that
// reaches it and a slope, for bump and for rebound) give two force curves, each of two square-root
// branches meeting at a knee at 0.5 in/s.
#pragma once

#include "Reciprocal.h"
#include "Types.h"

#include <cmath>
#include <cstdio>

// The shaft velocity at which the low-speed and high-speed branches meet, in/s.
const float kDamperKneeVelocity = 0.5f;

class CDamper {
public:
    CDamper();
    // A copy carries the parameters and a curve built from them; its run-time state starts at rest.
    CDamper(const CDamper& other);
    // Copies the six parameters only: the caller rebuilds the curve before using it.
    CDamper& operator=(const CDamper& other);

    // Each parameter against its range, in order; the first failure stores 115 (and its index in *field
    // when given) and returns FALSE.
    BOOL Validate(short* code, int* field = nullptr) const;

    // Derives the curve coefficients from the six parameters.
    //  - Reference velocity above the knee: the low branch passes through (0, 0) and the knee,
    //    the high branch through the knee and the reference point; the slope blends the knee force
    //    from the pure square-root value toward 0.75 of the reference force.
    //  - Reference velocity at or below the knee (there is no high-speed range to shape): one
    //    square-root curve through the reference point over every velocity; the slope has no effect.
    //  - A reference force or velocity that is not positive, or a parameter that is not finite:
    //    no force at any velocity. A branch whose coefficient cannot be formed in single precision
    //    (parameters far outside their ranges) is left out the same way.
    // Every coefficient is finite, so every force is finite for a finite velocity.
    void BuildCurve();

    // Bump force in lb (>= 0) at a compression velocity in in/s; 0 for a velocity that is not
    // positive. Called every physics step.
    float GetBumpForce(float velocity) const
    {
        if (velocity > kDamperKneeVelocity && m_Kb2 > 0.0f)
            return std::sqrt(DivideBy(velocity - kDamperKneeVelocity, m_PerKb2)) + m_Fb;
        if (velocity > 0.0f && m_Kb1 > 0.0f)
            return std::sqrt(DivideBy(velocity, m_PerKb1));
        return 0.0f;
    }

    // Rebound force in lb (<= 0) at an extension velocity in in/s; 0 for a velocity that is not
    // positive.
    float GetReboundForce(float velocity) const
    {
        if (velocity > kDamperKneeVelocity && m_Kr2 > 0.0f)
            return m_Fr - std::sqrt(DivideBy(velocity - kDamperKneeVelocity, m_PerKr2));
        if (velocity > 0.0f && m_Kr1 > 0.0f)
            return -std::sqrt(DivideBy(velocity, m_PerKr1));
        return 0.0f;
    }

    // m_Force from m_CompRate: bump while compressing, rebound otherwise.
    void UpdateForce()
    {
        m_Force = m_CompRate > 0.0f ? GetBumpForce(m_CompRate) : GetReboundForce(-m_CompRate);
    }

    // m_Force from m_CompRate taken implicitly over one step: the force that the end of the step's shaft
    // velocity gives, for a damper that slows the shaft by `slowing` (in/s per lb) over the step. The
    // curve's secant c = F / v becomes c / (1 + c x slowing), so the force can never reverse the shaft
    // within a step, however steep the curve (the square-root branches are infinitely steep at rest).
    // A slowing of 0 is UpdateForce.
    void UpdateForceImplicit(float slowing)
    {
        UpdateForce();
        if (m_CompRate * m_Force > 0.0f)
            m_Force = m_Force * m_CompRate / (m_CompRate + slowing * m_Force);
    }

    // The six-line text block; reading does not rebuild the curve. Writers throw 80, readers 81
    // (83 for a number that is not finite).
    void Write(FILE* file) const;
    void Read(FILE* file);

    float m_BumpForce;        // lb
    float m_BumpVelocity;     // in/s
    float m_BumpSlope;        // %
    float m_ReboundForce;     // lb
    float m_ReboundVelocity;  // in/s
    float m_ReboundSlope;     // %

    // The curve, valid after BuildCurve. A coefficient of 0 means "no such branch": without a high
    // branch the low branch continues past the knee; without a low branch the force there is 0.
    float m_Kb1;  // bump low speed: v = kb1 x F^2
    float m_Kb2;  // bump high speed: v - 0.5 = kb2 x (F - fb)^2
    float m_Fb;   // bump force at the knee, lb
    float m_Kr1;  // rebound low speed
    float m_Kr2;  // rebound high speed
    float m_Fr;   // rebound force at the knee, lb (negative)
    // The four coefficients' Reciprocals (Reciprocal.h), which the forces divide by.
    double m_PerKb1, m_PerKb2, m_PerKr1, m_PerKr2;

    // Run-time state.
    float m_Compression;      // in
    float m_PrevCompression;  // in, the previous step's
    float m_CompRate;         // in/s, positive in bump
    float m_Force;            // lb, positive in bump
};
