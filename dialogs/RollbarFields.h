// The anti-roll bar dialog's working values: the bar's four dimensions as parameters (in inches), the
// torsion-bar rate they give and its label. A dimension the bar holds outside its field's limits leaves the
// field unknown; it keeps the bar's value in the rate and is written back only once the user enters one.
#pragma once

#include "SimSpec.h"

class CRollbar;

class CRollbarFields {
public:
    CRollbarFields();

    // The four fields from the bar.
    void Load(const CRollbar& bar);
    // The rate of the dimensions the bar will have when the fields are stored, lb/in.
    float CalcRate(const CRollbar& bar) const;
    // The known fields into the bar, and its rate.
    void Store(CRollbar& bar, float rate) const;

    CSimSpecFloat m_BarLength;
    CSimSpecFloat m_InnerDiameter;
    CSimSpecFloat m_OuterDiameter;
    CSimSpecFloat m_ArmLength;
};

// "RATE:  " and the rate with three decimals.
CString FormatRollbarRate(float rate);
