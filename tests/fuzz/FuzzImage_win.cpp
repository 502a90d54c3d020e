// The image reader for the fuzz driver, in the Windows build (the image classes need the Windows headers):
// a BMP the reader takes has sizes an image can have, pixel rows to match, and reads back the same after
// the image writes it.
#include "FuzzTargets.h"

#include "image/VXImage.h"

namespace {

std::vector<std::string> NoSeeds(const std::string&) { return {}; }

bool IsDepth(int bitsPerPixel)
{
    return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 24;
}

std::string CheckBmp(const std::string& path, const std::string& workDir, bool* accepted)
{
    VXDib dib;
    *accepted = dib.ReadImageFile(path.c_str()) != FALSE;
    if (!*accepted)
        return "";
    const int width = dib.GetWidth(), height = dib.GetHeight(), depth = dib.GetBitsPerPixel();
    if (width <= 0 || height <= 0 || !IsDepth(depth))
        return "an image with impossible sizes was taken";
    // Rows padded to four bytes.
    const unsigned long long row = ((unsigned long long)width * depth + 31) / 32 * 4;
    if (dib.GetImageSize() != row * height)
        return "an image whose pixel rows do not match its sizes was taken";
    const std::string again = workDir + "/bmp.resaved.bmp";
    if (!dib.WriteImageFile(again.c_str()))
        return "an image that was read could not be written";
    VXDib reread;
    if (!reread.ReadImageFile(again.c_str()) || reread.GetWidth() != width || reread.GetHeight() != height ||
        reread.GetBitsPerPixel() != depth)
        return "a written image does not read back with its sizes";
    return "";
}

const FuzzTarget kBmp = {"bmp", NoSeeds, CheckBmp};

}  // namespace

const FuzzTarget* FindFuzzTarget(const std::string& name) { return name == kBmp.name ? &kBmp : nullptr; }
