// Text stored as an editor on Windows stores it when asked for Unicode: UTF-16 with its byte-order mark.
// Other test programs include it as "shell/Utf16Text.h".
#pragma once

#include <string>

// ASCII text as UTF-16 (little- or big-endian) after its mark, each "\n" stored as "\r\n" when `crlf`.
inline std::string Utf16WithMark(const std::string& ascii, bool bigEndian, bool crlf = true)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) {
        for (char unit : c == '\n' && crlf ? std::string("\r\n") : std::string(1, c)) {
            bytes += bigEndian ? '\0' : unit;
            bytes += bigEndian ? unit : '\0';
        }
    }
    return bytes;
}
