// The results side file by path: written through a temporary file that replaces the old side file only
// when complete, and read back. The file's layout is CResults::WriteFile / CResults::ReadFile; a side
// file saved with its document also carries the document's fingerprint after the run time, so that a
// side file left beside another version of the document is not taken for its results.
#pragma once

#include "Results.h"

#include "CString.h"
#include "shell/ErrorCode.h"

#include <cstdint>

class CReplacingFile;

// The fingerprint of a file's bytes (64-bit FNV-1a); false when the file cannot be read.
bool FingerprintFile(const char* path, uint64_t* fingerprint);

// Writes the side file, with the document's fingerprint, into `side`'s temporary file and closes it; the
// caller commits it. Throws 79, 80 or 82.
void WriteResultsSideFile(const CResults& results, CReplacingFile& side, uint64_t documentFingerprint);

// Lap time positive; summaries, times in gear and the segments' times and speeds finite and not
// negative; every position, angle and channel value finite; every division index within the track's
// `numDivisions` (not checked when that is 0 or less).
bool AreResultsPlausible(const CResults& results, int numDivisions);

// 0, or 79 (the temporary file cannot be created), 80 (a write failed, or the old file could not be
// replaced) or 82 (closing failed). On failure the file at `path` is as it was.
ErrorCode WriteResultsSideFile(const CResults& results, const CString& path);

// 0 (also when there is no file at `path`, with *found false), or 81 (the file is refused: damaged or
// implausible for a track of `numDivisions`, see AreResultsPlausible; the results are then empty) or 82
// (closing failed). With `documentFingerprint`, a file without the fingerprint record is refused (81),
// and one that carries another document's fingerprint leaves the results empty and returns 0 with
// *found false: it is not this document's. Both, and a file whose size is not what its sample count
// declares, are found out before the results are allocated or the file's body is read.
ErrorCode ReadResultsSideFile(CResults& results, const CString& path, bool* found, int numDivisions = 0,
                              const uint64_t* documentFingerprint = nullptr);
