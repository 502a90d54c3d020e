// The results side file: little-endian 32-bit integers and single-precision floats, no header. N, then
// N + 1 positions, angles, divisions and values of each channel (ids 1, 2, 4, 3, 5, ..., 68), the lap
// summary, the time in gear, the 30 segment records and, optionally, the run time.
#include "ResultsFile.h"

#include "FileReplace.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the results side file holds the memory image of little-endian numbers"
#endif
static_assert(sizeof(int) == 4 && sizeof(float) == 4, "the side file holds 32-bit numbers");
static_assert(sizeof(CVector3) == 12, "a position or angle is three floats");
static_assert(sizeof(CLapSummary) == 16, "the lap summary is four floats");
static_assert(sizeof(CSegmentData) == 24, "a segment record is four floats and two int32");

namespace {

// Bytes after N that a file of N + 1 samples must hold: 300 per sample for the arrays, then the lap
// summary, the time in gear and the segment records (the run time that may follow is optional).
const int64_t SIDE_FILE_BYTES_PER_SAMPLE = 2 * sizeof(CVector3) + sizeof(int) + RESULTS_NUM_CHANNELS * sizeof(float);
const int64_t SIDE_FILE_FIXED_BYTES =
    sizeof(CLapSummary) + RESULTS_NUM_GEARS * sizeof(float) + RESULTS_NUM_SEGMENTS * sizeof(CSegmentData);
static_assert(SIDE_FILE_BYTES_PER_SAMPLE == 300, "300 bytes per sample");

// The order of the channel arrays in the file (and in the store).
int FileChannelId(int position)
{
    if (position == 2)
        return CHANNEL_LONG_ACC;
    if (position == 3)
        return CHANNEL_LATERAL_ACC;
    return position + 1;
}

// Bytes from the current position to the end of the file; -1 when the stream cannot tell.
int64_t RemainingBytes(FILE* file)
{
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(file);
    if (std::fseek(file, here, SEEK_SET) != 0 || end < here)
        return -1;
    return int64_t(end) - here;
}

bool WriteAll(const void* data, size_t size, size_t n, FILE* file) { return std::fwrite(data, size, n, file) == n; }
bool ReadAll(void* data, size_t size, size_t n, FILE* file) { return std::fread(data, size, n, file) == n; }

// The record after the run time that ties a side file to its document: a mark and the fingerprint.
const char kBindingMark[4] = {'C', 'V', 'D', 'B'};
const uint64_t kFnvOffset = 14695981039346656037ull;
const uint64_t kFnvPrime = 1099511628211ull;

bool AllFinite(const float* values, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(values[i]))
            return false;
    return true;
}

bool AllFinite(const CVector3* vectors, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(vectors[i].x) || !std::isfinite(vectors[i].y) || !std::isfinite(vectors[i].z))
            return false;
    return true;
}

// The binding record when the file has one: true with the fingerprint; false at the end of the file or
// for bytes that are no binding record (a file of an earlier version).
bool ReadBinding(FILE* file, uint64_t* fingerprint)
{
    char mark[sizeof kBindingMark];
    return ReadAll(mark, 1, sizeof mark, file) && std::memcmp(mark, kBindingMark, sizeof mark) == 0 &&
           ReadAll(fingerprint, sizeof *fingerprint, 1, file);
}

// The bytes of a side file whose count is n up to the end of its segment records: the run time and the
// binding record may follow, in that order.
int64_t SideFileBodyBytes(int n)
{
    return int64_t(sizeof n) + (int64_t(n) + 1) * SIDE_FILE_BYTES_PER_SAMPLE + SIDE_FILE_FIXED_BYTES;
}
const int64_t SIDE_FILE_RUN_TIME_BYTES = sizeof(int);
const int64_t SIDE_FILE_BINDING_BYTES = sizeof kBindingMark + sizeof(uint64_t);

// What a side file shows at the cost of a few reads, before anything is allocated from it: its size must
// be exactly what its count declares, and the binding record is read from where that size puts it (a
// sparse file may declare any count, but another document's or no binding record is found out here).
// False for a file that cannot be a side file; the stream is left at the file's start.
bool ReadSideFileShape(FILE* file, bool* bound, uint64_t* fingerprint)
{
    *bound = false;
    int n = 0;
    const int64_t size = RemainingBytes(file);
    if (size < 0 || !ReadAll(&n, sizeof n, 1, file) || n < 0)
        return false;
    const int64_t body = SideFileBodyBytes(n);
    if (size == body + SIDE_FILE_RUN_TIME_BYTES + SIDE_FILE_BINDING_BYTES) {
        if (std::fseek(file, long(body + SIDE_FILE_RUN_TIME_BYTES), SEEK_SET) != 0)
            return false;
        *bound = ReadBinding(file, fingerprint);
    } else if (size != body && size != body + SIDE_FILE_RUN_TIME_BYTES) {
        return false;
    }
    return std::fseek(file, 0, SEEK_SET) == 0;
}

}  // namespace

int CResults::WriteFile(FILE* file) const
{
    // Without a recorded sample there is nothing the file could hold.
    if (count < 0 || count >= m_Capacity)
        return kErrorFileWrite;
    const size_t n = size_t(count) + 1;
    bool ok = WriteAll(&count, sizeof count, 1, file) && WriteAll(GetPositions(), sizeof(CVector3), n, file) &&
              WriteAll(GetAngles(), sizeof(CVector3), n, file) && WriteAll(GetDivisions(), sizeof(int), n, file);
    for (int position = 0; ok && position < RESULTS_NUM_CHANNELS; ++position)
        ok = WriteAll(GetChannel(FileChannelId(position)), sizeof(float), n, file);
    ok = ok && WriteAll(&LapSummary, sizeof LapSummary, 1, file) &&
         WriteAll(TimeInGear, sizeof(float), RESULTS_NUM_GEARS, file) &&
         WriteAll(SegmentData, sizeof(CSegmentData), RESULTS_NUM_SEGMENTS, file) &&
         WriteAll(&RunTime, sizeof RunTime, 1, file);
    return ok ? 0 : kErrorFileWrite;
}

int CResults::ReadFile(FILE* file)
{
    Free();
    int n = 0;
    if (!ReadAll(&n, sizeof n, 1, file) || n < 0)
        return kErrorFileRead;
    // The count must fit the file before anything is allocated from it.
    const int64_t samples = int64_t(n) + 1;
    const int64_t remaining = RemainingBytes(file);
    if (remaining < 0 || samples * SIDE_FILE_BYTES_PER_SAMPLE + SIDE_FILE_FIXED_BYTES > remaining ||
        samples > RESULTS_MAX_CAPACITY || !Allocate(int(samples)))
        return kErrorFileRead;
    count = n;

    bool ok = ReadAll(GetPositions(), sizeof(CVector3), size_t(samples), file) &&
              ReadAll(GetAngles(), sizeof(CVector3), size_t(samples), file) &&
              ReadAll(GetDivisions(), sizeof(int), size_t(samples), file);
    for (int position = 0; ok && position < RESULTS_NUM_CHANNELS; ++position)
        ok = ReadAll(GetChannel(FileChannelId(position)), sizeof(float), size_t(samples), file);
    ok = ok && ReadAll(&LapSummary, sizeof LapSummary, 1, file) &&
         ReadAll(TimeInGear, sizeof(float), RESULTS_NUM_GEARS, file) &&
         ReadAll(SegmentData, sizeof(CSegmentData), RESULTS_NUM_SEGMENTS, file);
    if (!ok) {
        Free();
        return kErrorFileRead;
    }
    // Older files end before the run time.
    if (!ReadAll(&RunTime, sizeof RunTime, 1, file))
        RunTime = 0;
    m_LapEnded = true;
    return 0;
}

bool FingerprintFile(const char* path, uint64_t* fingerprint)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    uint64_t hash = kFnvOffset;
    unsigned char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        for (size_t i = 0; i < got; ++i)
            hash = (hash ^ buffer[i]) * kFnvPrime;
    const bool ok = !std::ferror(file);
    std::fclose(file);
    *fingerprint = hash;
    return ok;
}

bool AreResultsPlausible(const CResults& results, int numDivisions)
{
    // Times and speeds are never negative: a lap, a segment, the time in a gear, an average or top speed.
    const auto usable = [](float value) { return std::isfinite(value) && value >= 0.0f; };
    const CLapSummary& lap = results.LapSummary;
    if (!(lap.lapTime > 0.0f) || !usable(lap.lapTime) || !usable(lap.averageSpeed) || !usable(lap.topSpeed) ||
        !usable(lap.topEngineSpeed) || results.RunTime < 0)
        return false;
    for (float time : results.TimeInGear)
        if (!usable(time))
            return false;
    for (const CSegmentData& segment : results.SegmentData)
        if (!usable(segment.time) || !usable(segment.averageSpeed) || !usable(segment.entrySpeed) ||
            !usable(segment.exitSpeed))
            return false;
    // Every recorded value is a number: positions, angles and each channel.
    const int samples = results.count + 1;
    if (!AllFinite(results.GetPositions(), samples) || !AllFinite(results.GetAngles(), samples))
        return false;
    for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
        if (!AllFinite(results.GetChannel(id), samples))
            return false;
    if (numDivisions > 0) {
        const int* divisions = results.GetDivisions();
        for (int i = 0; i < samples; ++i)
            if (divisions[i] < 0 || divisions[i] >= numDivisions)
                return false;
    }
    return true;
}

void WriteResultsSideFile(const CResults& results, CReplacingFile& side, uint64_t documentFingerprint)
{
    FILE* file = side.Open("wb");
    if (results.WriteFile(file) != 0 || !WriteAll(kBindingMark, 1, sizeof kBindingMark, file) ||
        !WriteAll(&documentFingerprint, sizeof documentFingerprint, 1, file))
        throw kErrorFileWrite;
    side.Close();
}

ErrorCode WriteResultsSideFile(const CResults& results, const CString& path)
{
    return WriteFileReplacing(path, "wb", [&results](FILE* file) {
        if (results.WriteFile(file) != 0)
            throw kErrorFileWrite;
    });
}

ErrorCode ReadResultsSideFile(CResults& results, const CString& path, bool* found, int numDivisions,
                              const uint64_t* documentFingerprint)
{
    FILE* file = std::fopen(path, "rb");
    *found = file != nullptr;
    if (!file)
        return 0;
    results.Free();
    bool bound = false;
    uint64_t fingerprint = 0;
    ErrorCode failure = 0;
    if (!ReadSideFileShape(file, &bound, &fingerprint)) {
        failure = kErrorFileRead;
    } else if (documentFingerprint && !bound) {
        // Without the record nothing ties the file to this document: its results could be any document's.
        failure = kErrorFileRead;
    } else if (bound && documentFingerprint && fingerprint != *documentFingerprint) {
        // Results of another version of the document: not this document's, and no damage either.
        *found = false;
    } else {
        failure = ErrorCode(results.ReadFile(file));
        if (failure == 0 && !AreResultsPlausible(results, numDivisions)) {
            results.Free();
            failure = kErrorFileRead;
        }
    }
    if (std::fclose(file) != 0 && failure == 0)
        return kErrorFileClose;
    return failure;
}
