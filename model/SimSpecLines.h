// Line handling shared by the text forms of the typed parameters and the component blocks: checked
// output, the end of a line of numbers, and whole text lines of any length.
#pragma once

#include "CString.h"

#include <cstdio>

// fprintf that throws ErrorCode 80 when the output fails (a result of 0 or less, or a stream error).
void PrintTextForm(FILE* file, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(gnu_printf, 2, 3)))
#endif
    ;

// Takes the rest of the current line after the fields read from it: blanks, tabs and a carriage
// return, then one line end. Anything else stays for the next read, and so do the leading blanks and
// empty lines of the next line, which may belong to a text.
// Returns TRUE when the line ended in a carriage return and line end (a file written with DOS line
// ends and read without translation).
BOOL FinishTextFormLine(FILE* file);

// Reads one whole line, however long, without its line end (a carriage return before the line end is
// dropped as well). Throws ErrorCode 81 at the end of the file or on a read error.
void ReadTextFormLine(FILE* file, CString& line);
