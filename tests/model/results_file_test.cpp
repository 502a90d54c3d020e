// The results side file: its exact layout, a byte-for-byte round trip, files without the run time,
// and damaged files, each refused with 81 and an empty store; writing through a temporary file; a
// sparse file that declares the largest store refused without the memory for it.
#include "ResultsFile.h"

#include "FileReplace.h"
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>
#if defined(__linux__)
#include <unistd.h>
#endif

namespace {

using whole_file::FileExists;

typedef std::vector<unsigned char> Bytes;

// All files go under the test temp directory with fixed names, so each use overwrites the last.
std::string TempPath(const std::string& name) { return std::string(testing::TempDir()) + "corvane_results_" + name; }

// A fatal assertion in this void helper returns only from the helper. An empty vector skips fwrite
// and leaves an empty file.
void WriteBytes(const std::string& path, const Bytes& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// A file that cannot be opened reads as no bytes, which the tests use to mean nothing was written.
Bytes ReadBytes(const std::string& path)
{
    Bytes bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return bytes;
    unsigned char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    return bytes;
}

// Results of a lap of `samples` samples in which every value is distinct, with summary, gear times,
// segments and run time.
void FillLap(CResults& results, int samples)
{
    // Room for two more samples than are stored; a read sizes the store to the file's samples,
    // which the round trip checks as capacity 40.
    ASSERT_TRUE(results.Allocate(samples + 2));
    for (int i = 0; i < samples; ++i) {
        CResultSample sample{};
        sample.position = CVector3(10.0f * i + 1, 10.0f * i + 2, 10.0f * i + 3);
        sample.angles = CVector3(0.01f * i, 0.02f * i, 0.03f * i);
        sample.division = 100 + i;
        // Channel ids run from 1 to RESULTS_NUM_CHANNELS; 1000 id + i makes every channel of every
        // sample distinct.
        for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
            sample.Channel(id) = 1000.0f * id + i;
        // Keep the lap's closing from changing these channels.
        sample.Channel(CHANNEL_BRAKE) = 0.0f;
        sample.Channel(CHANNEL_THROTTLE) = 100.0f;
        results.StoreSample(sample);
    }
    // The layout test finds the first of these floats, 95.5, at the summary's start and the
    // fourth, 8750, at +12.
    results.FinishLap(CLapSummary{95.5f, 140.25f, 220.5f, 8750.0f});
    for (int gear = 0; gear < RESULTS_NUM_GEARS; ++gear)
        results.TimeInGear[gear] = 1.5f * (gear + 1);
    for (int s = 0; s < RESULTS_NUM_SEGMENTS; ++s)
        results.SegmentData[s] = CSegmentData{2.0f + s, 80.0f + s, 70.0f + s, 90.0f + s, 5000 + s, 6000 + s};
    results.RunTime = 4321;
}

// memcpy reads the four bytes at any offset, in the host's byte order, which is the order the file
// was written in.
int32_t Int32At(const Bytes& bytes, size_t offset)
{
    int32_t value;
    std::memcpy(&value, &bytes[offset], 4);
    return value;
}

float FloatAt(const Bytes& bytes, size_t offset)
{
    float value;
    std::memcpy(&value, &bytes[offset], 4);
    return value;
}

void PutInt32(Bytes& bytes, size_t offset, int32_t value) { std::memcpy(&bytes[offset], &value, 4); }

// ReadFile takes a stream, so the bytes go through a temporary file first; the stream is closed
// whatever the code.
int ReadInto(CResults& results, const Bytes& bytes)
{
    const std::string path = TempPath("read.dat");
    WriteBytes(path, bytes);
    FILE* f = std::fopen(path.c_str(), "rb");
    EXPECT_NE(nullptr, f);
    const int code = results.ReadFile(f);
    std::fclose(f);
    return code;
}

Bytes WrittenBytes(const CResults& results)
{
    const std::string path = TempPath("written.dat");
    FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(nullptr, f);
    EXPECT_EQ(0, results.WriteFile(f));
    std::fclose(f);
    return ReadBytes(path);
}

// File offsets of a file of N + 1 = n samples.
size_t ChannelsOffset(size_t n) { return 4 + 28 * n; }
// A file with n samples holds 4 count bytes, then n positions of 12, n angles of 12 and n
// divisions of 4 (28 n in all), then 68 channel arrays of n floats, 272 n, so the summary starts
// at 4 + 300 n.
size_t SummaryOffset(size_t n) { return 4 + 300 * n; }

}  // namespace

TEST(ResultsFile, OneSampleGivesA1068ByteFile)
{
    CResults results;
    FillLap(results, 1);
    // The stored count is the last sample's index, 0 for one sample; the 1068 bytes are 300 for
    // the sample plus 768: count 4, summary 16, gear times 24, segments 720, run time 4.
    ASSERT_EQ(0, results.count);
    const Bytes bytes = WrittenBytes(results);
    EXPECT_EQ(1068u, bytes.size());
    EXPECT_EQ(0, Int32At(bytes, 0));
}

TEST(ResultsFile, LayoutIsThePartsInOrderWithTheAccelerationsSwapped)
{
    CResults results;
    FillLap(results, 5);
    const size_t n = 5;
    const Bytes bytes = WrittenBytes(results);
    ASSERT_EQ(768 + 300 * n, bytes.size());
    EXPECT_EQ(4, Int32At(bytes, 0));
    // Position 3's x is 10 x 3 + 1.
    EXPECT_EQ(31.0f, FloatAt(bytes, 4 + 12 * 3));                  // position 3, x
    EXPECT_EQ(0.03f * 2, FloatAt(bytes, 4 + 12 * n + 12 * 2 + 8)); // angle 2, heading
    EXPECT_EQ(104, Int32At(bytes, 4 + 24 * n + 4 * 4));            // division 4
    // Channel arrays of n floats: ids 1, 2, then 4 before 3, then 5 onwards.
    const size_t channels = ChannelsOffset(n);
    // Array k starts k n floats in: array 0 holds id 1, array 2 holds id 4, array 3 id 3 and the
    // last, array 67, id 68.
    EXPECT_EQ(1000.0f * 1 + 2, FloatAt(bytes, channels + 4 * (0 * n + 2)));
    EXPECT_EQ(1000.0f * 4 + 2, FloatAt(bytes, channels + 4 * (2 * n + 2)));
    EXPECT_EQ(1000.0f * 3 + 2, FloatAt(bytes, channels + 4 * (3 * n + 2)));
    EXPECT_EQ(1000.0f * 68 + 4, FloatAt(bytes, channels + 4 * (67 * n + 4)));
    const size_t summary = SummaryOffset(n);
    EXPECT_EQ(95.5f, FloatAt(bytes, summary));
    EXPECT_EQ(8750.0f, FloatAt(bytes, summary + 12));
    EXPECT_EQ(1.5f, FloatAt(bytes, summary + 16));                 // first gear
    EXPECT_EQ(9.0f, FloatAt(bytes, summary + 16 + 20));            // sixth gear
    // Segments follow the 16 summary bytes and the 24 bytes of six gear times.
    const size_t segments = summary + 40;
    EXPECT_EQ(2.0f, FloatAt(bytes, segments));
    EXPECT_EQ(6000, Int32At(bytes, segments + 20));
    // Segment 29 starts 24 x 29 bytes in; its fourth field, at +12, is 90 + 29.
    EXPECT_EQ(90.0f + 29, FloatAt(bytes, segments + 24 * 29 + 12)); // last segment's exit speed
    EXPECT_EQ(4321, Int32At(bytes, bytes.size() - 4));
}

TEST(ResultsFile, ReadBackAndWrittenAgainIsTheSameFileByteForByte)
{
    CResults original;
    FillLap(original, 40);
    const Bytes first = WrittenBytes(original);

    CResults reread;
    ASSERT_EQ(0, ReadInto(reread, first));
    // A read gives count 39 for 40 samples and capacity 40, the file's sample count, not the 42
    // the writer allocated.
    EXPECT_EQ(39, reread.count);
    EXPECT_EQ(40, reread.GetCapacity());
    EXPECT_EQ(4321, reread.RunTime);
    EXPECT_TRUE(reread.IsLapFinished());
    EXPECT_EQ(1000.0f * CHANNEL_LATERAL_ACC + 7, reread.GetChannel(CHANNEL_LATERAL_ACC)[7]);
    EXPECT_EQ(1000.0f * CHANNEL_LONG_ACC + 7, reread.GetChannel(CHANNEL_LONG_ACC)[7]);
    EXPECT_EQ(6029, reread.SegmentData[29].exitRPM);
    // The lines above show the channels are back under their own ids after the read; equal bytes
    // show the write swaps them again.
    EXPECT_EQ(first, WrittenBytes(reread));
}

TEST(ResultsFile, AFileThatEndsAfterTheSegmentsReadsWithRunTimeZero)
{
    CResults original;
    FillLap(original, 3);
    const Bytes whole = WrittenBytes(original);
    // Cutting 4 bytes drops the run time; cutting 2 leaves half of it, and both read as a file
    // without one.
    for (size_t cut : {size_t(4), size_t(2)}) {
        const Bytes older(whole.begin(), whole.end() - cut);
        CResults results;
        // Preset to 99 so the read must set it to 0 rather than leave it.
        results.RunTime = 99;
        ASSERT_EQ(0, ReadInto(results, older)) << "cut " << cut;
        EXPECT_EQ(0, results.RunTime);
        EXPECT_EQ(2, results.count);
        EXPECT_EQ(6029, results.SegmentData[29].exitRPM);
    }
}

TEST(ResultsFile, DamagedFilesAreRefusedAndLeaveTheStoreEmpty)
{
    CResults original;
    FillLap(original, 6);
    const Bytes whole = WrittenBytes(original);
    const size_t n = 6;
    const size_t summary = SummaryOffset(n);

    auto truncated = [&](size_t size) { return Bytes(whole.begin(), whole.begin() + size); };
    // The stored count is samples minus one, so a count of n claims one sample more than the file
    // holds.
    auto withCount = [&](int32_t count) {
        Bytes bytes = whole;
        PutInt32(bytes, 0, count);
        return bytes;
    };
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty file", Bytes()},
        {"inside the count", truncated(2)},
        {"after the count", truncated(4)},
        {"inside the positions", truncated(4 + 12 * 3 + 5)},
        {"inside the angles", truncated(4 + 12 * n + 12 * 2)},
        {"inside the divisions", truncated(4 + 24 * n + 3)},
        {"inside the first channel", truncated(ChannelsOffset(n) + 8)},
        {"inside the last channel", truncated(summary - 4)},
        {"inside the lap summary", truncated(summary + 8)},
        {"inside the time in gear", truncated(summary + 16 + 12)},
        {"inside the segment records", truncated(summary + 40 + 24 * 15)},
        {"one byte short of the segments' end", truncated(summary + 40 + 720 - 1)},
        {"a count one larger than the file holds", withCount(int32_t(n))},
        {"a huge count", withCount(std::numeric_limits<int32_t>::max())},
        {"a count of a million", withCount(1000000)},
        {"a negative count", withCount(-1)},
        {"the most negative count", withCount(std::numeric_limits<int32_t>::min())},
    };
    for (const Case& c : cases) {
        CResults results;
        // Every store starts full, so each refusal must also clear what was there.
        FillLap(results, 3);
        EXPECT_EQ(81, ReadInto(results, c.bytes)) << c.what;
        EXPECT_FALSE(results.IsAllocated()) << c.what;
        EXPECT_EQ(0, results.count) << c.what;
        EXPECT_EQ(0, results.RunTime) << c.what;
        EXPECT_EQ(0.0f, results.LapSummary.lapTime) << c.what;
        EXPECT_EQ(0.0f, results.TimeInGear[0]) << c.what;
        EXPECT_EQ(0, results.SegmentData[0].entryRPM) << c.what;
        EXPECT_EQ(nullptr, results.GetChannel(CHANNEL_SPEED)) << c.what;
    }
}

TEST(ResultsFile, NoSampleOrAFailingStreamIsAWriteError)
{
    CResults empty;
    const std::string path = TempPath("nowrite.dat");
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    // 80 is the write-error code; a store never allocated has no sample to write.
    EXPECT_EQ(80, empty.WriteFile(f));

    // A count below 0 would be a file without a sample.
    CResults noSamples;
    ASSERT_TRUE(noSamples.Allocate(10));
    noSamples.count = -1;
    EXPECT_EQ(80, noSamples.WriteFile(f));
    std::fclose(f);
    // Neither refused write put a byte in the file.
    EXPECT_TRUE(ReadBytes(path).empty());

    // A stream opened for reading refuses every write.
    CResults lap;
    FillLap(lap, 2);
    FILE* readOnly = std::fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, readOnly);
    // fwrite on a read-only stream fails, and the failure is reported as 80 rather than left as a
    // short file.
    EXPECT_EQ(80, lap.WriteFile(readOnly));
    std::fclose(readOnly);
}

TEST(ResultsFile, SavingReplacesTheOldFileOnlyWhenComplete)
{
    const std::string path = TempPath("side.crd");
    const Bytes old = {1, 2, 3, 4, 5};
    WriteBytes(path, old);

    CResults noSamples;
    // A failed save leaves the old five bytes in place and no temporary file behind.
    EXPECT_EQ(80, WriteResultsSideFile(noSamples, path.c_str()));
    EXPECT_EQ(old, ReadBytes(path));
    EXPECT_FALSE(FileExists(std::string(TemporaryPathFor(path.c_str()))));

    CResults lap;
    FillLap(lap, 4);
    ASSERT_EQ(0, WriteResultsSideFile(lap, path.c_str()));
    // A successful save gives exactly the bytes WriteFile gives, and no temporary file is left
    // once it has replaced the old one.
    EXPECT_EQ(WrittenBytes(lap), ReadBytes(path));
    EXPECT_FALSE(FileExists(std::string(TemporaryPathFor(path.c_str()))));

    CResults reread;
    bool found = false;
    ASSERT_EQ(0, ReadResultsSideFile(reread, path.c_str(), &found));
    EXPECT_TRUE(found);
    EXPECT_EQ(3, reread.count);
}

TEST(ResultsFile, ReadingByPathTellsAMissingFileFromADamagedOne)
{
    const std::string missing = TempPath("missing.crd");
    std::remove(missing.c_str());
    CResults results;
    FillLap(results, 2);
    bool found = true;
    // A missing file is not an error: the code is 0, found is false and the store keeps its count
    // of 1 from two samples.
    EXPECT_EQ(0, ReadResultsSideFile(results, missing.c_str(), &found));
    EXPECT_FALSE(found);
    EXPECT_EQ(1, results.count);  // untouched

    const std::string damaged = TempPath("damaged.crd");
    WriteBytes(damaged, Bytes{0, 0, 0});
    // Three bytes cannot hold even the count; the file is found but refused, and the store is
    // freed.
    EXPECT_EQ(81, ReadResultsSideFile(results, damaged.c_str(), &found));
    EXPECT_TRUE(found);
    EXPECT_FALSE(results.IsAllocated());
}

#if defined(__linux__)
namespace {

// The process's peak resident memory, kB (VmHWM); -1 when the system does not tell.
long PeakResidentKb()
{
    // sscanf returns 1 only on the line that starts with VmHWM:, so the loop stops there; without
    // that line kb stays -1.
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            break;
    std::fclose(f);
    return kb;
}

// Brings the peak down to what the process holds now, so that an earlier test's peak hides nothing.
bool ResetPeakResident()
{
    // On Linux, writing 5 to clear_refs resets the peak resident size to the current one. A
    // missing or unwritable file, or a failed write or close, gives false.
    FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f)
        return false;
    const bool written = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && written;
}

// A side file that declares `samples` samples and is `size` bytes long, all zeros (a hole, taking no disk
// space) but for the count and, when given, a binding record at `bindingAt`.
void WriteSparseSideFile(const std::string& path, int samples, int64_t size, int64_t bindingAt = -1,
                         uint64_t fingerprint = 0)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    // The file stores the count as samples minus one.
    const int32_t count = samples - 1;
    ASSERT_EQ(1u, std::fwrite(&count, sizeof count, 1, f));
    // Seeking past the end and writing there leaves the skipped bytes as a hole that reads as
    // zeros.
    if (bindingAt >= 0) {
        ASSERT_EQ(0, std::fseek(f, long(bindingAt), SEEK_SET));
        // The binding record is 12 bytes: the four-byte tag, then the eight-byte fingerprint.
        ASSERT_EQ(4u, std::fwrite("CVDB", 1, 4, f));
        ASSERT_EQ(1u, std::fwrite(&fingerprint, sizeof fingerprint, 1, f));
    }
    // Buffered bytes must reach the file before ftruncate sets its size; flushed later by fclose,
    // they could be written past a shorter size and lengthen the file again.
    ASSERT_EQ(0, std::fflush(f));
    // ftruncate lengthens or shortens the file to exactly size bytes, lengthening with a hole.
    ASSERT_EQ(0, ftruncate(fileno(f), off_t(size)));
    std::fclose(f);
}

}  // namespace

TEST(ResultsFile, ASparseFileDeclaringTheLargestStoreIsRefusedBeforeAnythingIsAllocated)
{
    // The largest store a run makes: 600 MB of samples. The file holds them as a hole.
    const int samples = RESULTS_MAX_CAPACITY;
    // The full file without run time: samples, 16 summary bytes, 24 gear bytes and 720 segment
    // bytes; bound adds 4 for the run time and 12 for a binding record after it.
    const int64_t body = int64_t(SummaryOffset(samples)) + 16 + 24 + 720;
    const int64_t bound = body + 4 + 12;
    const uint64_t document = 0x0123456789abcdefull;
    const std::string path = TempPath("sparse.crd");
    // A record for another document reads as if no file were there: code 0, found false. A file
    // that should carry a record but does not, or is too short for one, is refused with 81, as is
    // any size that does not fit the count when no fingerprint is given.
    struct Case {
        const char* what;
        int64_t size;
        int64_t bindingAt;
        uint64_t fingerprint;
        const uint64_t* documentFingerprint;
        int code;
        bool found;
    } cases[] = {
        {"bound to another document", bound, body + 4, document + 1, &document, 0, false},
        {"no binding record where its size puts one", bound, -1, 0, &document, 81, true},
        {"without the run time and the binding record", body, -1, 0, &document, 81, true},
        {"a byte longer than its count declares", body + 5, -1, 0, nullptr, 81, true},
        {"a byte shorter than its count declares", body - 1, -1, 0, nullptr, 81, true},
    };
    // When the peak cannot be reset and read, the codes are still checked and only the memory
    // check is left out; the test then reports itself skipped.
    const bool measurable = ResetPeakResident() && PeakResidentKb() > 0;
    for (const Case& c : cases) {
        WriteSparseSideFile(path, samples, c.size, c.bindingAt, c.fingerprint);
        // Reset per case, so writing the file or the previous case raises no peak that hides this
        // one.
        ResetPeakResident();
        const long before = PeakResidentKb();
        CResults results;
        bool found = false;
        EXPECT_EQ(c.code, ReadResultsSideFile(results, path.c_str(), &found, 0, c.documentFingerprint)) << c.what;
        EXPECT_EQ(c.found, found) << c.what;
        EXPECT_FALSE(results.IsAllocated()) << c.what;
        // Reading the samples would take 600 MB; refusing the file takes next to nothing.
        if (measurable) {
            // A 64 MB allowance against the 600 MB the samples would take.
            EXPECT_LT(PeakResidentKb() - before, 64 * 1024) << c.what;
        }
    }
    // Removed at the end: the file's declared size is large even though it takes no disk.
    std::remove(path.c_str());
    if (!measurable)
        GTEST_SKIP() << "this system does not let a process reset and read its peak memory";
}
#endif
