// An engine file of the sibling engine product, as the import reads it: a street V8's curve behind the
// lines each version holds. Shared by the application's tests and the program's ("app/EngineFileFixture.h").
#pragma once

#include "DocumentFixtures.h"
#include "PowerCurve.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

struct EngineFile {
    std::string version = "4.10";
    std::string blockType = "Small Block V8";
    int blockIndex = 12;
    float bore = 4.0f, stroke = 3.48f;
    int cylinders = 8;
    int n = 3;
    int gasFlag = 1;
    int points = -1;     // -1: the curve's own count
    std::string filler = "x";
    float gasScale = 0.9f;
    float mainScale = 1.0f;
    long long nLine = -1;  // -1: n itself; else the text of the N line, while the skipped block follows n
};

inline std::string Lines(int count, const std::string& text)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += text + "\n";
    return out;
}

inline std::string BuildEngineFile(const EngineFile& e)
{
    CPowerCurve curve;
    curve.LoadPreset(3);  // a street V8
    const double v = atof(e.version.c_str());
    std::ostringstream out;
    out << " " << e.version << " \n" << Lines(3, e.filler);
    out << e.blockType << "\n" << e.blockIndex << "\n";
    out << "1 " << e.bore << "\n1 " << e.stroke << "\n" << e.cylinders << "\n";
    if (v >= 4.10)
        out << Lines(3, e.filler);
    out << Lines(16, e.filler);
    if (v >= 4.05)
        out << Lines(16, e.filler);
    out << Lines(5, e.filler) << (e.nLine >= 0 ? e.nLine : e.n) << "\n" << Lines(2 * (2 + 2 * std::max(e.n, 0)), e.filler);
    if (v >= 4.05)
        out << Lines(3, e.filler);
    out << Lines(10, e.filler) << e.gasFlag << "\n";
    const int m = e.points >= 0 ? e.points : curve.GetNumPoints();
    out << m << "\n";
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < std::min(m, curve.GetNumPoints()); ++i) {
            const float scale = pass == 0 ? e.gasScale : e.mainScale;
            out << curve.GetRPM(i) << " " << curve.GetPower(i) * scale << " " << curve.GetTorque(i) * scale << "\n";
        }
    return out.str();
}

inline std::string WriteEngineFile(const EngineFile& e)
{
    const std::string path = DocTempPath("engine.pqx");
    WriteAll(path, BuildEngineFile(e));
    return path;
}

