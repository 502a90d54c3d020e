// Vehicle documents for the document tests, built from the built-in presets on a built-in track, and
// small file helpers. Header only: the test program takes *_test.cpp.
#pragma once

#include "CorvaneDoc.h"
#include "shell/ComponentCodes.h"
#include "shell/MessageBoxRecorder.h"
#include "shell/MessageCatalogue.h"
#include "Presets.h"
#include "ResultSample.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

inline std::string DocTempPath(const std::string& name)
{
    return std::string(testing::TempDir()) + "corvane_doc_" + name;
}

// A file of the source tree, as the test program opens it.
inline std::string SourceFile(const std::string& relative)
{
    const char* source = std::getenv("CORVANE_SOURCE_DIR");
#if defined(_WIN32)
    const std::string root = source ? std::string("Z:") + source : std::string();
#else
    const std::string root = source ? source : "";
#endif
    return root + "/" + relative;
}

// A file of tests/fixtures, as the test program opens it.
inline std::string FixturePath(const char* file) { return SourceFile(std::string("tests/fixtures/") + file); }

inline std::string TracksDir()
{
    const char* dir = std::getenv("CORVANE_TRACKS_DIR");
    return dir ? dir : "";
}

// What is left in an open file, which it closes.
inline std::string ReadToEndAndClose(FILE* f)
{
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    std::fclose(f);
    return text;
}

// Text mode unless `binary`: the document files are text files with the platform's line ends.
inline std::string ReadAll(const std::string& path, bool binary = false)
{
    FILE* f = std::fopen(path.c_str(), binary ? "rb" : "rt");
    return f ? ReadToEndAndClose(f) : std::string();
}

inline void WriteAll(const std::string& path, const std::string& text, bool binary = false)
{
    FILE* f = std::fopen(path.c_str(), binary ? "wb" : "wt");
    ASSERT_NE(nullptr, f);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

// The text of a document file with its track block (after the version, unit and track choice lines)
// replaced by `block`: a document the writer would not write, for the reader.
inline std::string WithTrackBlock(const std::string& document, const std::string& block)
{
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < document.size()) {
        size_t end = document.find('\n', from);
        if (end == std::string::npos)
            end = document.size();
        std::string line = document.substr(from, end - from);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        from = end + 1;
    }
    const size_t first = 4;
    const size_t points = lines.size() > first + 3 ? std::stoul(lines[first + 3]) : 0;
    const size_t segmentsLine = first + 10 + 7 * points;
    const size_t end = segmentsLine < lines.size() ? segmentsLine + 1 + std::stoul(lines[segmentsLine]) : lines.size();
    std::string out;
    for (size_t i = 0; i < first && i < lines.size(); ++i)
        out += lines[i] + "\n";
    out += block;
    for (size_t i = end; i < lines.size(); ++i)
        out += lines[i] + "\n";
    return out;
}

// The track block as CTrack::Write writes it, whether or not the reader would take it back.
inline std::string TrackBlockText(CTrack& track)
{
    FILE* f = std::tmpfile();
    if (!f)
        return std::string();
    track.Write(f);
    std::rewind(f);
    return ReadToEndAndClose(f);
}

inline bool Exists(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f)
        std::fclose(f);
    return f != nullptr;
}

// A car ready to run: the track read from the built-in files, every other part from a preset row.
struct DocumentRecipe {
    int trackIndex;
    const char* trackName;
    const char* trackFile;
    int vehicle, suspension, engine, transmission, coupling, axle, style, weather;
    float redline;
};

const DocumentRecipe kFormulaOneMonaco = {38,    "Monaco", "Monaco.TK", 33578, 33962, 33474,
                                          33640, 33380,    33392,       33442, 33432, 14000.0f};
const DocumentRecipe kCrxLoudon = {4,     "Loudon", "Loudon.TK", 33563, 33951, 33458,
                                   33625, 33380,    33394,       33441, 33430, 7000.0f};
const DocumentRecipe kChampCarIndianapolis = {2,
                                              "Indianapolis Speedway",
                                              "IndianapolisMotorSpeedway.TK",
                                              33575,
                                              33962,
                                              33474,
                                              33640,
                                              33380,
                                              33392,
                                              33442,
                                              33430,
                                              14000.0f};
const DocumentRecipe kSupraWatkinsGlen = {
    5, "Watkins Glen", "WatkinsGlen.TK", 33572, 33954, 33459, 33638, 33380, 33393, 33441, 33432, 7000.0f};

inline void BuildDocument(CCorvaneDoc& doc, const DocumentRecipe& r)
{
    const std::string track = TracksDir() + "/" + r.trackFile;
    ASSERT_EQ(0, doc.m_Track.ReadFile(track.c_str())) << track;
    ASSERT_TRUE(doc.m_TrackType.SetValue(r.trackIndex, r.trackName, FALSE));
    doc.OnVehiclePreset(r.vehicle);
    doc.OnSuspensionPreset(r.suspension);
    doc.OnEnginePreset(r.engine);
    doc.OnTransmissionPreset(r.transmission);
    doc.OnCouplingPreset(r.coupling);
    doc.OnAxleRatioPreset(r.axle);
    doc.OnDrivingStylePreset(r.style);
    doc.OnWeatherPreset(r.weather);
    doc.m_RedlineRPM.SetValue(r.redline);
    doc.m_Notes.SetFromText("Built from presets", FALSE);
}

// The error code the last recorded box shows; 0 when none was shown or no error has its text.
inline int LastErrorShown(const MessageBoxRecorder& recorder)
{
    const auto boxes = recorder.Boxes();
    if (boxes.empty())
        return 0;
    // The catalogue's codes, and those of component values out of range.
    for (int code = 1; code <= kLastComponentRangeCode; ++code) {
        MessageBoxContent content;
        if (BuildErrorMessage(static_cast<ErrorCode>(code), false, nullptr, &content) &&
            content.text == boxes.back().text && content.caption == boxes.back().caption)
            return code;
    }
    return 0;
}

// A timed lap of `samples` samples (count samples - 1) with plausible values, divisions from
// `firstDivision` on.
inline void FillLap(CResults& results, int samples, const CLapSummary& summary, int firstDivision = 0)
{
    ASSERT_TRUE(results.Allocate(samples + 2));
    for (int i = 0; i < samples; ++i) {
        CResultSample sample{};
        sample.division = firstDivision + i;
        for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
            sample.Channel(id) = 3.0f * id + i;
        results.StoreSample(sample);
    }
    results.FinishLap(summary);
}

const CLapSummary kGoodLap = {90.0f, 100.0f, 150.0f, 9000.0f};
