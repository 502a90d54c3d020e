// A vehicle document without windows: opened as File Open opens it, and lapped, its values copied into the
// run's own document, the run to its end, the results taken back.
#pragma once

#include "CorvaneDoc.h"
#include "shell/ErrorCode.h"

struct CRunDocument;

// Opens the vehicle document at `path` as File Open does (OnOpenDocument: the file read, then the values it
// derives brought up to date, the air pressure from the elevation among them) and checks it for a run.
// FALSE when it did not open (the reader has shown why; `code` 0) or fails the checks (`code` says which).
BOOL OpenDocumentHeadless(CCorvaneDoc& doc, const char* path, ErrorCode* code);

// Copies what a run reads (components, track, engine and driver values, run options) from `doc`, which
// must be in US units. The race line is not copied: the run calculates its own. A track far from the
// origin is moved near it in the run's copy (CTrack::MoveNearOrigin).
void FillRunDocument(const CCorvaneDoc& doc, CRunDocument& run);

// Validates the document; on failure returns FALSE with the code and leaves the document as it was (its
// last good results and its modified flag). Otherwise runs the two laps in US units (at most
// `maxTransitions` SimStep calls when it is not negative), takes the run's results into the document,
// sets the modified flag and returns TRUE; `status` gets the run status (g_RunStatus) at the end.
// The simulator (g_AI) keeps the run's last state but is bound to no document afterwards.
BOOL RunDocumentHeadless(CCorvaneDoc& doc, ErrorCode* code, int* status, long maxTransitions = -1);
