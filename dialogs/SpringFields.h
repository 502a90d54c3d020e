// CSpringFields: what the spring page edits of one corner's spring, without a window: the twelve
// dimension and rate fields, the spring type, the rate that follows from the type, the sheet's reset and
// the write-back. A field the user never entered writes back what it loaded.
#pragma once

#include "PageField.h"

class CSpring;

// The fields in the order the spring holds its values.
enum SpringField {
    SPRING_FIELD_COILS,
    SPRING_FIELD_COIL_DIAMETER,
    SPRING_FIELD_WIRE_WIDTH,
    SPRING_FIELD_BAR_LENGTH,
    SPRING_FIELD_BAR_INNER,
    SPRING_FIELD_BAR_OUTER,
    SPRING_FIELD_ARM_LENGTH,
    SPRING_FIELD_LEAFS,
    SPRING_FIELD_LEAF_LENGTH,
    SPRING_FIELD_LEAF_WIDTH,
    SPRING_FIELD_LEAF_THICKNESS,
    SPRING_FIELD_RATE,
    SPRING_FIELD_COUNT
};

class CSpringFields {
public:
    CSpringFields();

    // Every field and the type from the spring.
    void Load(const CSpring& spring);
    // The rate field := the rate the dimensions of the current type give; a rate entered (type 0) stays.
    void CalcRateFromType();
    // Recomputes the rate, then writes every value and the type; the coil and leaf counts are cut to
    // whole numbers.
    void Store(CSpring& spring);
    // The sheet's "Reset All": every field shows nothing (values stay) and the type becomes coil.
    void Reset();

    float GetRate() const { return m_Fields[SPRING_FIELD_RATE].GetValue(); }

    CPageField m_Fields[SPRING_FIELD_COUNT];
    int m_SpringType;  // SpringType
};
