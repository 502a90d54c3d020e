// Component range codes: kind, place and field packed into one message code.
#include "shell/ComponentCodes.h"

#include "shell/Assert.h"

ErrorCode ComponentRangeCode(ComponentKind kind, int place, int field)
{
    FAIL_IF(kind < 0 || kind >= COMPONENT_KIND_COUNT || place < 0 || place >= kComponentPlaces || field < 0 ||
            field >= kComponentFields);
    // Kind picks a block of places × fields codes, place a run of fields within it; for example
    // tire (3), place 2, field 5 gives 400 + (3*4+2)*16 + 5 = 629.
    return static_cast<ErrorCode>(kFirstComponentRangeCode + (kind * kComponentPlaces + place) * kComponentFields +
                                  field);
}

bool SplitComponentRangeCode(ErrorCode code, ComponentRangeParts* parts)
{
    // Any code outside 400 to 911 returns false and leaves parts as they were.
    if (code < kFirstComponentRangeCode || code > kLastComponentRangeCode)
        return false;
    const int offset = code - kFirstComponentRangeCode;
    // Undoes the packing: offset 229 gives field 5, place 2, kind 3.
    parts->field = offset % kComponentFields;
    parts->place = offset / kComponentFields % kComponentPlaces;
    parts->kind = static_cast<ComponentKind>(offset / (kComponentFields * kComponentPlaces));
    return true;
}
