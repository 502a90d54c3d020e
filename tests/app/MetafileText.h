// The texts that a recorded (enhanced metafile) drawing wrote, for tests of printing. Shared by the
// application's tests and the program's ("app/MetafileText.h").
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace metafile {

// The texts a recorded page draws, in order.
inline int CALLBACK CollectText(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    auto* texts = reinterpret_cast<std::vector<std::string>*>(data);
    if (record->iType == EMR_EXTTEXTOUTW) {
        const auto* out = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        const auto* chars = reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + out->emrtext.offString);
        std::string text;
        for (DWORD i = 0; i < out->emrtext.nChars; ++i)
            text += static_cast<char>(chars[i]);
        texts->push_back(text);
    } else if (record->iType == EMR_EXTTEXTOUTA) {
        const auto* out = reinterpret_cast<const EMREXTTEXTOUTA*>(record);
        const char* chars = reinterpret_cast<const char*>(record) + out->emrtext.offString;
        texts->push_back(std::string(chars, out->emrtext.nChars));
    }
    return 1;
}

// The texts of a finished recording (which is deleted).
inline std::vector<std::string> Texts(HENHMETAFILE hFile)
{
    std::vector<std::string> texts;
    ::EnumEnhMetaFile(nullptr, hFile, CollectText, &texts, nullptr);
    ::DeleteEnhMetaFile(hFile);
    return texts;
}

inline bool Contains(const std::vector<std::string>& texts, const std::string& wanted)
{
    for (const std::string& text : texts)
        if (text.find(wanted) != std::string::npos)
            return true;
    return false;
}

}  // namespace metafile
