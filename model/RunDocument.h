// CRunDocument: the model side of the document a lap run reads and writes, and the preset rows a host
// program builds one from.
#pragma once

#include "CarData.h"
#include "RaceLine.h"
#include "Results.h"

struct CCarSpecs;

// The run's copy of the car (CCarData), the race line it calculates, the results it writes, and the
// engine and driver values it reads as plain numbers. The simulator (g_AI) points at the run document
// it drove until that document goes.
struct CRunDocument : CCarData {
    CRunDocument() = default;
    ~CRunDocument();
    CRunDocument(const CRunDocument&) = delete;
    CRunDocument& operator=(const CRunDocument&) = delete;

    // The engine and driver values from the typed parameters (in US units) and the redline.
    void ReadSpecs(const CCarSpecs& specs, float redlineRPM);
    // The car, the engine and driver values and the race line of `other`: another run of the same car.
    void CopyRunFrom(const CRunDocument& other);
    // Once the run and its dialog are over: hands the run's results to `target` (emptied first), without
    // the arrays the store outgrew, and leaves this document without any; the positions go back into the
    // plane of the track the run was given (a run moves a far track near the origin, CTrack::MoveNearOrigin).
    // A lap that was not kept goes without its segment and gear times.
    void HandResultsTo(CResults& target);

    CRaceLine m_RaceLine;
    CResults m_Results;

    int m_DriveType = 1;                  // "Drive Type" entry: 1 rear, 2 front, 3 all wheels
    int m_CouplingType = 1;               // "Transmission Coupling Type" entry: 1 the clutch
    float m_EngineDisplacement = 200.0f;  // cubic inches
    float m_RedlineRPM = 6000.0f;
    float m_ShiftTime = 0.25f;       // s
    float m_SteerTime = 240.0f;      // deg/s
    float m_ShiftAccuracy = 100.0f;  // %
    float m_ShiftError = 100.0f;     // rpm
};

// The preset rows a run document is built from (command ids of model/Presets.h).
struct CRunPresetIds {
    int vehicle = 33578;     // "Formula 1"
    int suspension = 33963;  // "Open Race with 50/50"
    int engine = 33474;      // "Formula 1--Race"
    int transmission = 33640;
    int coupling = 33380;  // the clutch
    int axle = 33390;
    int style = 33440;
    int weather = 33430;
};

// Fills the document from the rows (the redline at the engine curve's largest speed, the highest a
// document accepts) and reads the track file (none when the path is null); returns the track reader's
// code (0 on success).
int ApplyRunPresets(CRunDocument& doc, const CRunPresetIds& ids, const char* trackPath);
