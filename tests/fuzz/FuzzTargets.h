// The readers the fuzz driver feeds: each with the inputs it starts from and what must hold of an input
// it accepts (a document or track that opens can be saved and opened again, curves, zone sets and
// results that are taken pass their own checks, run options stay within what a run can use).
#pragma once

#include <string>
#include <vector>

struct FuzzTarget {
    const char* name;
    // Seed inputs beyond the files named on the command line (built from the program's own writers).
    std::vector<std::string> (*builtInSeeds)(const std::string& workDir);
    // Reads the file at `path`; "" when all is well, else what went wrong. `accepted` tells whether the
    // reader took the input.
    std::string (*check)(const std::string& path, const std::string& workDir, bool* accepted);
};

// The target of that name; null when there is none.
const FuzzTarget* FindFuzzTarget(const std::string& name);
