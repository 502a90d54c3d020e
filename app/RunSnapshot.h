// RunSnapshot: what a run dialog shows of the simulator as it runs, taken by the run's worker after its
// steps and published for the dialog's thread, which reads it whole while the worker goes on: the dialog
// never reads the simulator itself while the run goes on.
#pragma once

#include "RunDisplay.h"
#include "shell/PublishedValue.h"

struct CRunDocument;

struct RunSnapshot {
    float car[2] = {0.0f, 0.0f};  // the car body's x and y on the run's track (ft), when hasCar
    int hasCar = 0;               // 0 before the car is placed, or when its position is not a finite one
    ProgressValues values = {0.0f, 0.0f, 0.0f, 0};
    int laps = 0;           // laps completed
    int runStatus = 0;      // STATUS_NO_PROBLEM while nothing failed
    float maxSpeed = 0.0f;  // ft/s, the simulator's peaks
    float maxRpm = 0.0f;
};

using CPublishedRun = CPublishedValue<RunSnapshot>;

// On the run's worker: the program's run as it stands, with the gear of the run document's gearbox.
RunSnapshot TakeRunSnapshot(const CRunDocument& doc);
