// ErrorCode: the numeric message code that file routines throw and validators return; the message
// catalogue (MessageCatalogue.h) turns it into the text the user sees.
#pragma once

typedef unsigned short ErrorCode;

// The codes every text-file routine throws.
const ErrorCode kErrorFileOpen = 79;
const ErrorCode kErrorFileWrite = 80;
const ErrorCode kErrorFileRead = 81;
const ErrorCode kErrorFileClose = 82;
const ErrorCode kErrorFileValue = 83;  // a stored value out of range

// A track that cannot be driven: no loop of divisions, or too few control points for a race line.
const ErrorCode kErrorTrackData = 114;

// The results side file beside a document could not be read; the document opens without them.
const ErrorCode kErrorResultsUnreadable = 176;
// A save onto the file of a document that is open in another window: refused, so that two windows
// never hold one file.
const ErrorCode kErrorFileHeldByOtherDocument = 177;
// Corvane.ini is there but cannot be read as text: it is left as it is, the run options are not saved in it.
const ErrorCode kErrorIniUnreadable = 178;
// Run options that could not be used were replaced by their defaults (a notice).
const ErrorCode kInfoRunOptionsReplaced = 109;
