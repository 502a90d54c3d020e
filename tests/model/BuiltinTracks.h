// Where the tests find the built-in track files.
#pragma once

#include <cstdlib>
#include <string>

// A built-in track file: in CORVANE_TRACKS_DIR (CTest sets it), else in the tracks folder as seen from the
// source root.
inline std::string BuiltinTrackPath(const char* file)
{
    const char* dir = std::getenv("CORVANE_TRACKS_DIR");
    return std::string(dir ? dir : "res/tracks/DEFTRACKS") + "/" + file;
}
