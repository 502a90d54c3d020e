// The codes of component values out of their range: one code for each component, its corner or axle,
// and the value, so that the box names all three (MessageCatalogue.cpp holds the names).
#pragma once

#include "shell/ErrorCode.h"

enum ComponentKind {
    COMPONENT_SPRING,
    COMPONENT_DAMPER,
    COMPONENT_GEOMETRY,
    COMPONENT_TIRE,
    COMPONENT_BRAKE,
    COMPONENT_ROLLBAR,       // place: FRONT or REAR
    COMPONENT_BRAKE_SYSTEM,  // place 0
    COMPONENT_STEERING,      // place 0
    COMPONENT_KIND_COUNT
};

const int kComponentPlaces = 4;   // corners LF .. RR, or axles FRONT and REAR
const int kComponentFields = 16;  // values of one component, in the order of its text block's parameters
const ErrorCode kFirstComponentRangeCode = 400;
const ErrorCode kLastComponentRangeCode =
    kFirstComponentRangeCode + COMPONENT_KIND_COUNT * kComponentPlaces * kComponentFields - 1;

// The code of value `field` of the component of that kind at `place`; a kind, place or field outside its
// range ends the program through AssertFailed.
ErrorCode ComponentRangeCode(ComponentKind kind, int place, int field);

// The parts of a code ComponentRangeCode made; false for any other code.
struct ComponentRangeParts {
    ComponentKind kind;
    int place;
    int field;
};
bool SplitComponentRangeCode(ErrorCode code, ComponentRangeParts* parts);
