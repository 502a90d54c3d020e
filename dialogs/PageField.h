// CPageField: a numeric field of a suspension page bound to one model value. The parameter shows the value
// and takes what the user types; the value the page works with and writes back is the parameter's while it
// holds one, otherwise the value the field held last (a model value the parameter cannot hold, or a value
// the sheet's reset has blanked). So a field the user never touched writes back exactly what it loaded.
#pragma once

#include "SimSpec.h"

class CPageField {
public:
    CPageField(const char* name, int englishUnit, float englishMin, float englishMax, int metricUnit,
               float metricFactor);

    // The model value; the parameter holds it when it can, otherwise the field shows nothing.
    void Load(float value);
    // The field shows nothing from now on; its value stays for the curves and the write-back.
    void Blank();
    float GetValue() const;

    CSimSpecFloat m_Spec;

private:
    float m_Held;
};
