// The transmission's parameters: torque converter, number of gears, six gear ratios and the final
// drive; their check (every gear set and spaced from its neighbours), their document block, and the
// road speed in a gear.
#pragma once

#include "SimSpec.h"

#include <cstdio>

const int TRANS_MAX_GEARS = 6;

class CTransmission {
public:
    CTransmission();
    ~CTransmission();

    // Marks every parameter unset.
    void Clear();
    // 16 when the number of gears is unset, 21 when one of the first n ratios is, then the gear
    // order (29..40), then 27 when the final drive is unset. The converter is not checked.
    BOOL Validate(short* code) const;
    // Each of the first n gears against its set neighbours, from the first gear.
    BOOL ValidateGearOrder(short* code) const;
    // Gear `gear` (0..5) with the ratio `ratio` against the nearest set gear on each side: a lower gear
    // must be at least 0.00999 higher (else 35 + gear), a higher gear at least 0.00999 lower (else
    // 29 + gear). The number of gears must be set.
    BOOL ValidateGearRatio(int gear, float ratio, short* code) const;

    // Eleven parameter lines: stall speed, torque multiplier, slippage, number of gears, six ratios,
    // final drive.
    void Write(FILE* file) const;
    void Read(FILE* file);

    CSimSpecFloat m_StallSpeed;                    // rpm
    CSimSpecFloat m_TorqueMultiplier;              // converter torque multiplication
    CSimSpecFloat m_Slippage;                      // %
    CSimSpecInt m_NumGears;
    CSimSpecFloat m_GearRatio[TRANS_MAX_GEARS];    // first gear first
    CSimSpecFloat m_AxleRatio;                     // final drive
};

// Road speed in ft/s at an engine speed in a gear: tire radius (ft) x wheel speed (rad/s), with the
// wheel turning at rpm x 2 pi / 60 / (gear ratio x axle ratio). The tire diameter is in inches.
float CalcRoadSpeed(float gearRatio, float axleRatio, float rpm, float tireDiameter);
