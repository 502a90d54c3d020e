// Button list blobs: building and checked parsing.
#include "toolbars/CustomBarButtons.h"

namespace {

// 4 bytes of command id, then 1 byte of data length.
constexpr size_t kRecordHeader = 5;  // id, length

}  // namespace

std::vector<uint8_t> BuildButtonBlob(const std::vector<VXToolBarButtonInfo>& infos)
{
    std::vector<uint8_t> blob;
    for (const VXToolBarButtonInfo& info : infos) {
        // The id is written low byte first: 0x102 becomes 02 01 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            blob.push_back(static_cast<uint8_t>(info.nID >> shift));
        // Data longer than 255 bytes is cut to its first 255, since the length has to fit one
        // byte.
        const size_t nLength = info.data.size() > 255 ? 255 : info.data.size();
        blob.push_back(static_cast<uint8_t>(nLength));
        blob.insert(blob.end(), info.data.begin(), info.data.begin() + static_cast<std::ptrdiff_t>(nLength));
    }
    return blob;
}

bool ParseButtonBlob(const uint8_t* pData, size_t nLength, std::vector<VXToolBarButtonInfo>& infos)
{
    infos.clear();
    size_t pos = 0;
    while (pos < nLength) {
        // pos never passes nLength, so nLength - pos cannot wrap. An empty blob returns true with
        // no records.
        if (nLength - pos < kRecordHeader) {
            infos.clear();
            return false;
        }
        VXToolBarButtonInfo info;
        for (int k = 0; k < 4; ++k)
            info.nID |= static_cast<uint32_t>(pData[pos + static_cast<size_t>(k)]) << (8 * k);
        const size_t nData = pData[pos + 4];
        pos += kRecordHeader;
        // The length byte is checked against the bytes that are left before any data is copied.
        if (nLength - pos < nData) {
            infos.clear();
            return false;
        }
        info.data.assign(pData + pos, pData + pos + nData);
        pos += nData;
        infos.push_back(info);
    }
    return true;
}
