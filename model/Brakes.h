// CBrake: the disk brake of one corner, with the disk's radius, mass and inertia and the brake torque
// per unit of line pressure derived from its dimensions. CBrakeSystem: the bias between the axles and
// the pedal gain, which turn the driver's brake command into the four line pressures.
#pragma once

#include "Corners.h"
#include "Types.h"

#include <cstdio>

class CBrake {
public:
    // The defaults, then Init.
    CBrake();
    // A copy carries the dimensions and what Init derives from them; pressure and torque start at 0.
    CBrake(const CBrake& other);
    // Copies the four dimensions only: the run initialisation calls Init.
    CBrake& operator=(const CBrake& other);

    // Diameter 5 .. 15 in, thickness 0.25 .. 2 in, pad area 2.5 .. 20 sq in and friction coefficient
    // 0.2 .. 0.7, bounds inclusive, in that order (the tire page's limits); the first failure stores 115
    // (and the value's index, 0 to 3, in *field when given) and returns FALSE.
    BOOL Validate(short* code, int* field = nullptr) const;

    // Derives the disk radius, torque factor, mass and inertia from the dimensions.
    void Init();

    // Brake torque from the line pressure; called every physics step.
    void UpdateTorque() { m_Tq = m_Pressure * m_TorqueFactor; }

    // What this brake adds to the car's braking capacity at full pedal: pedal gain x 0.25 x torque
    // factor / disk radius (lb). A disk without radius adds nothing.
    float GetCapacity(float pedalGain) const;

    // Four lines, the dimensions in order, each "%f\n"; reading does not call Init. Writers throw 80,
    // readers 81 (83 for a number that is not finite).
    void Write(FILE* file) const;
    void Read(FILE* file);

    float m_Diameter;   // disk diameter, in
    float m_Thickness;  // disk thickness, in
    float m_PadArea;    // sq in
    float m_Friction;   // pad friction coefficient
    // Derived by Init.
    float m_Mass;          // disk mass, slug
    float m_TorqueFactor;  // brake torque per unit of line pressure, ft^3 (lb-ft per lb/sq ft)
    float m_Radius;        // disk radius, ft
    float m_Inertia;       // disk rotational inertia, slug ft^2
    // Run-time state.
    float m_Pressure;  // line pressure, lb/sq ft
    float m_Tq;        // brake torque, lb-ft
};

class CBrakeSystem {
public:
    // Bias 0.6 to the front, pedal gain 626550 lb/sq ft. Copying copies both.
    CBrakeSystem();

    // Bias 0.2 .. 0.8 (the set-up dialog's 20 to 80 percent to the front), then pedal gain 14400 ..
    // 1440000 lb/sq ft (100 to 10000 psi at full pedal); the first failure stores 115 (and the value's
    // index, 0 or 1, in *field when given) and returns FALSE.
    BOOL Validate(short* code, int* field = nullptr) const;

    // Line pressures of the four brakes for a brake command of 0 .. 1: each front brake gets the
    // bias share of command x gain, each rear brake the rest. Called every physics step; the caller
    // then updates each brake's torque.
    void ApplyPedal(float brake, CBrake (&brakes)[NUM_CORNERS]) const
    {
        const float pressure = brake * m_PedalGain;
        brakes[LF].m_Pressure = brakes[RF].m_Pressure = pressure * m_Bias;
        brakes[LR].m_Pressure = brakes[RR].m_Pressure = pressure * (1.0f - m_Bias);
    }

    // Two lines, bias then gain, each "%f\n". Writers throw 80, readers 81 (83 for a number that is
    // not finite).
    void Write(FILE* file) const;
    void Read(FILE* file);

    float m_Bias;       // fraction of the line pressure that goes to each front brake
    float m_PedalGain;  // line pressure at full pedal, lb/sq ft
};
