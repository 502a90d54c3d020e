// The lap search's ring of step records, as the search's sources walk it, and its coarse step back.
#pragma once

#include "AI.h"

namespace sim_records {

const int kRecords = AI_NUM_STEP_RECORDS;
// How far a failure's search first steps back, in records, before it narrows down.
const int kCoarseStep = 10;

inline int Next(int i) { return i + 1 >= kRecords ? 0 : i + 1; }

// Records from a up to (not including) b in ring order.
inline int Distance(int a, int b) { return (b - a + kRecords) % kRecords; }

}  // namespace sim_records
