// The UTF-8 byte-order mark that editors on Windows put at the start of a text file saved as UTF-8.
// Every text file the program reads is opened through OpenTextFileToRead, which reads past one; the
// program's own writers never write one.
#pragma once

#include <cstdio>

// Opens the file for reading in text mode ("rt") and reads past a UTF-8 byte-order mark at its start;
// NULL when it cannot be opened (errno says why).
FILE* OpenTextFileToRead(const char* path);

// Reads past a UTF-8 byte-order mark at the stream's position (the start of a file just opened) and
// says whether there was one; without one the stream stays where it was.
bool SkipByteOrderMark(FILE* file);
