// CGeometry: how the spring and the damper of one corner are mounted (lever arm distances and a
// bellcrank ratio, or a motion ratio entered directly) and the corner's maximum wheel travel. The
// motion ratios turn wheel travel into spring and damper compression.
// (Not the class library's Geometry.h of points and rectangles: this one is the model's.)
#pragma once

#include "Types.h"

#include <cmath>
#include <cstdio>

// Motion ratio of a mounting = d2 / d1 x bellcrank ratio. An arm distance of 0 (or any set of
// values whose ratio is not a finite number) gives 0: such a mounting does not move its spring.
inline float CalcMotionRatio(float d1, float d2, float ratio)
{
    const float motionRatio = d2 / d1 * ratio;
    return std::isfinite(motionRatio) ? motionRatio : 0.0f;
}

class CGeometry {
public:
    // The defaults; both motion ratios = CalcMotionRatio(12, 11, 1). Copying copies every member.
    CGeometry();

    // The ranges in member order (a connecting point beyond its arm distance fails too); the first
    // failure stores 115 (and the member's index in *field when given) and returns FALSE.
    BOOL Validate(short* code, int* field = nullptr) const;

    // The motion ratio in use: the entered one when its flag is set, otherwise the computed one.
    float GetSpringMotionRatio() const
    {
        return m_SpringCustom ? m_SpringMotionRatio
                              : CalcMotionRatio(m_SpringD1, m_SpringD2, m_SpringBellcrank);
    }
    float GetDamperMotionRatio() const
    {
        return m_DamperCustom ? m_DamperMotionRatio
                              : CalcMotionRatio(m_DamperD1, m_DamperD2, m_DamperBellcrank);
    }

    // Spring and damper compression in inches for a wheel travel in inches; called every step.
    float GetSpringCompression(float wheelTravel) const { return wheelTravel * GetSpringMotionRatio(); }
    float GetDamperCompression(float wheelTravel) const { return wheelTravel * GetDamperMotionRatio(); }

    // The eleven-line text block (not in member order); reading recomputes nothing. Writers throw 80,
    // readers 81 (83 for a number that is not finite).
    void Write(FILE* file) const;
    void Read(FILE* file);

    float m_SpringBellcrank;    // bellcrank ratio
    float m_SpringD1;           // arm distance, in
    float m_SpringD2;           // connecting point distance, in
    float m_SpringMotionRatio;  // entered motion ratio
    float m_DamperBellcrank;
    float m_DamperD1;           // in
    float m_DamperD2;           // in
    float m_DamperMotionRatio;
    float m_MaxTravel;          // maximum wheel travel, in
    int m_SpringCustom;         // 1: use m_SpringMotionRatio; 0: compute it from the mounting
    int m_DamperCustom;
};
