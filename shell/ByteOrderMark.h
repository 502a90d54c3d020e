// Byte-order marks: the UTF-8 mark that editors on Windows put at the start of a text file saved as UTF-8,
// and the marks of a file saved as UTF-16. Every text file the program reads is opened through
// OpenTextFileToRead or OpenTextFileAsStored, which read past a UTF-8 mark; a file that others keep lines in
// too (Corvane.ini) and the texts a report takes in whole are read through ReadTextFile, which also reads
// UTF-16. The program's own writers never write a UTF-8 mark.
#pragma once

#include "shell/ErrorCode.h"

#include <cstddef>
#include <cstdio>
#include <string>

// Opens the file for reading in text mode ("rt") and reads past a UTF-8 byte-order mark at its start;
// NULL when it cannot be opened (errno says why).
FILE* OpenTextFileToRead(const char* path);

// Opens the file for reading as it is stored ("rb") and reads past a UTF-8 byte-order mark at its start;
// NULL when it cannot be opened (errno says why). For the readers that take "\r\n" line ends themselves (the
// document, track and report settings files): the Windows runtime's text mode would also end the file at a
// Ctrl+Z (0x1A), which a text the user typed may hold.
FILE* OpenTextFileAsStored(const char* path);

// Reads past a UTF-8 byte-order mark at the stream's position (the start of a file just opened) and
// says whether there was one; without one the stream stays where it was.
bool SkipByteOrderMark(FILE* file);

// How a text file read whole was stored, so that a writer that rewrites it can store it the same way.
enum class TextFileForm {
    kSingleByte,  // bytes as they are (UTF-8, with or without a mark, or the code page's)
    kUtf16LE,     // UTF-16, little-endian, with its mark
    kUtf16BE,     // UTF-16, big-endian, with its mark
};

// How the lines of a text file read whole ended: as its first line did ("\n" for a file without a line end).
enum class TextLineEnd {
    kLf,    // "\n"
    kCrLf,  // "\r\n"
    kCr,    // "\r" alone, as old editors on other systems end lines
};

struct TextFileContent {
    TextFileForm form = TextFileForm::kSingleByte;
    TextLineEnd lineEnd = TextLineEnd::kLf;
    bool lineEndSeen = false;  // it had a line end at all (else its line ends are the writer's to choose)
    std::string text;          // its text, every line ending in "\n"
};

// Reads a text file whole as the program reads text: past the UTF-8 marks at its start (an editor may have
// saved one over another), with a UTF-8 mark at the start of a later line taken out (one text pasted after
// another brings its mark along), and a file saved as UTF-16 with its mark read as the same text saved as
// UTF-8 would be; a line ends at "\r\n", "\n" or "\r" alone, and each comes as "\n". Returns 0;
// kErrorFileOpen when the file cannot be opened (errno says why: ENOENT for a missing file); kErrorFileRead
// when it cannot be read, holds more than `limit` bytes (read no further, so that a device that never ends
// is refused too) or is not text the reader knows: UTF-16 that is no text (an odd number of bytes, half of a
// surrogate pair), a UTF-32 mark, or control characters that no text holds (a NUL byte, as UTF-16 without a
// mark and binary files have; an end-of-file character before the last one); kErrorFileClose when it
// cannot be closed. `out` is then cleared.
ErrorCode ReadTextFile(const char* path, TextFileContent* out, size_t limit = 16u << 20);

// The bytes of a file that holds `text` (lines ending in "\n") stored in `form` with the line ends
// `lineEnd` says: what ReadTextFile read from such a file, but for the UTF-8 marks it took out and a file
// of mixed line ends. False when the text cannot be stored so (UTF-16 of bytes that are no UTF-8).
bool EncodeTextFile(const std::string& text, TextFileForm form, TextLineEnd lineEnd, std::string* bytes);
