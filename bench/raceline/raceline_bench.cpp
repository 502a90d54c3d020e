// Speed of the race-line optimisation, one line of key=value figures per track: the whole calculation
// (constants, lanes, distances, coarse-to-fine optimiser, apexes) on a built-in circuit, best of a few
// runs, with the car of the figures below and its estimated lap.
//   raceline_bench [tracks folder] [track file ...]
#include "RaceLine.h"
#include "PowerCurve.h"
#include "Suspension.h"
#include "Track.h"
#include "Vehicle.h"
#include "Weather.h"

#include "../BenchClock.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kRuns = 5;

// A 2500 lb car with 1.0 peak tires, Cd 0.35 on 20 sqft, the 23rd engine preset, standard air.
CRaceLineCar MakeCar()
{
    CVehicle vehicle;
    vehicle.m_Weight.SetValue(2500.0f);
    vehicle.m_FrontTrack.SetValue(60.0f);
    vehicle.m_RearTrack.SetValue(60.0f);
    vehicle.m_CGHeight.SetValue(18.0f);
    vehicle.m_Wheelbase.SetValue(100.0f);
    vehicle.m_FrontalArea.SetValue(20.0f);
    vehicle.m_DragCoeff.SetValue(0.35f);
    vehicle.m_LiftCoeff.SetValue(0.0f);
    for (int i = 0; i < NUM_AXLES; ++i) {
        vehicle.m_WingLength[i].SetValue(36.0f);
        vehicle.m_WingWidth[i].SetValue(12.0f);
        vehicle.m_WingAngle[i].SetValue(0.0f);
    }
    std::unique_ptr<CSuspension> suspension(new CSuspension);
    CPowerCurve curve;
    curve.LoadPreset(23);
    CWeather weather;
    weather.m_Pressure.SetValue(29.92f);
    weather.m_Humidity.SetValue(0.0f);
    weather.m_Elevation.SetValue(0.0f);
    weather.m_WindSpeed.SetValue(0.0f);
    weather.m_WindDirection.SetValue(0.0f);
    weather.m_Temperature.SetValue(59.0f);
    return RaceLineCarFromComponents(vehicle, *suspension, curve, weather);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string dir = argc > 1 ? argv[1] : CORVANE_DEFAULT_TRACKS_DIR;
    std::vector<std::string> files;
    for (int i = 2; i < argc; ++i)
        files.push_back(argv[i]);
    if (files.empty())
        files = {"Spa.TK", "Silverstone.TK", "Monza.TK", "Monaco.TK", "Phoenix.TK"};

    const CRaceLineCar car = MakeCar();
    std::unique_ptr<CTrack> track(new CTrack);
    std::unique_ptr<CRaceLine> line(new CRaceLine);
    for (const std::string& file : files) {
        if (track->ReadFile((dir + "/" + file).c_str()) != 0) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 1;
        }
        double best = 1e9;
        for (int run = 0; run < kRuns; ++run) {
            line->Invalidate();
            const double start = BenchSeconds();
            line->Calculate(track.get(), car);
            const double seconds = BenchSeconds() - start;
            if (seconds < best)
                best = seconds;
        }
        std::printf("track=%s divisions=%d length_ft=%.0f line_ms=%.2f est_lap_s=%.2f apexes=%d\n",
                    file.c_str(), line->Divs, track->m_Length, best * 1000.0, line->m_EstimatedTotalTime,
                    line->m_NumApexes);
    }
    return 0;
}
