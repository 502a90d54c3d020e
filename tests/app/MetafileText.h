// The texts (with where they stand) and rectangles that a recorded (enhanced metafile) drawing wrote, for
// tests of printing. Shared by the application's tests and the program's ("app/MetafileText.h").
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace metafile {

// A text a recorded page draws: its reference point and the sum of its glyph advances, in the page's
// logical units (0 when the record carries no advances).
struct PlacedText {
    std::string text;
    POINT at = {0, 0};
    long advance = 0;
};

// The text of a text record; false for a record of another kind.
inline bool ReadText(const ENHMETARECORD* record, PlacedText* placed)
{
    if (record->iType != EMR_EXTTEXTOUTW && record->iType != EMR_EXTTEXTOUTA)
        return false;
    // Both records share their layout up to the characters' width.
    const auto* out = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
    const BYTE* base = reinterpret_cast<const BYTE*>(record);
    placed->text.clear();
    for (DWORD i = 0; i < out->emrtext.nChars; ++i) {
        placed->text += record->iType == EMR_EXTTEXTOUTW
                            ? static_cast<char>(reinterpret_cast<const wchar_t*>(base + out->emrtext.offString)[i])
                            : reinterpret_cast<const char*>(base + out->emrtext.offString)[i];
    }
    placed->at = {out->emrtext.ptlReference.x, out->emrtext.ptlReference.y};
    placed->advance = 0;
    if (out->emrtext.offDx)
        for (DWORD i = 0; i < out->emrtext.nChars; ++i)
            placed->advance += reinterpret_cast<const INT*>(base + out->emrtext.offDx)[i];
    return true;
}

// The texts a recorded page draws, in order.
inline int CALLBACK CollectText(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    PlacedText placed;
    if (ReadText(record, &placed))
        reinterpret_cast<std::vector<std::string>*>(data)->push_back(placed.text);
    return 1;
}

// What a recorded page draws of texts and rectangles, in order.
struct Drawing {
    std::vector<PlacedText> texts;
    std::vector<RECT> rectangles;
};

inline int CALLBACK CollectDrawing(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    auto* drawing = reinterpret_cast<Drawing*>(data);
    PlacedText placed;
    if (ReadText(record, &placed))
        drawing->texts.push_back(placed);
    else if (record->iType == EMR_RECTANGLE) {
        const RECTL& box = reinterpret_cast<const EMRRECTANGLE*>(record)->rclBox;
        drawing->rectangles.push_back({box.left, box.top, box.right, box.bottom});
    }
    return 1;
}

// The texts and rectangles of a recording (which stays its owner's).
inline Drawing Read(HENHMETAFILE hFile)
{
    Drawing drawing;
    ::EnumEnhMetaFile(nullptr, hFile, CollectDrawing, &drawing, nullptr);
    return drawing;
}

// A text that starts inside a rectangle of a drawing (a framed box, such as a chart's legend), and that box.
struct BoxedText {
    PlacedText text;
    RECT box;
};

inline std::vector<BoxedText> BoxedTexts(const Drawing& drawing)
{
    std::vector<BoxedText> boxed;
    for (const RECT& box : drawing.rectangles)
        for (const PlacedText& text : drawing.texts)
            if (::PtInRect(&box, text.at))
                boxed.push_back({text, box});
    return boxed;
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
