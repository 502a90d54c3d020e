// Line-oriented text files: one value or text per line. Writers throw kErrorFileWrite (80) and readers
// kErrorFileRead (81) as an ErrorCode; the top-level file operation catches it and shows it.
#pragma once

#include "shell/ErrorCode.h"

#include <cstdio>

// Throws kErrorFileWrite when a printf-style write failed (returned a negative count).
void CheckPrinted(int result);

// Writes the text and a line end; an empty (or null) text is written as `whenEmpty` (may be null).
void WriteTextLine(const char* text, FILE* file, const char* whenEmpty);

// Writes "label text" and a line end; the label is required.
void WriteLabelledLine(const char* label, const char* text, FILE* file, const char* whenEmpty);

// Reads one line into buffer (at most bufferSize - 1 characters are kept; the rest of a longer line is
// skipped), removes trailing blanks and the line end, and returns buffer; a line equal to
// `emptyMarker` (may be null) comes back empty.
char* ReadTextLine(char* buffer, int bufferSize, FILE* file, const char* emptyMarker);

// A flag on a line of its own: "0" or "1".
void WriteBool(bool flag, FILE* file);
bool ReadBool(FILE* file);
