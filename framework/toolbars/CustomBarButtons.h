// The saved button list of a customisable toolbar: one record per button (command id, 0 for a separator,
// and up to 255 bytes a button class keeps), and its blob form: id (4 bytes, little-endian), data length
// (1 byte), the data, one record after another. No window involved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct VXToolBarButtonInfo {
    uint32_t nID = 0;
    std::vector<uint8_t> data;  // at most 255 bytes
};

// The blob of the records; empty for no records.
std::vector<uint8_t> BuildButtonBlob(const std::vector<VXToolBarButtonInfo>& infos);
// The records of a blob. A stored list is untrusted: a record shorter than 5 bytes or a length reaching
// past the end rejects the whole blob (false, infos left empty).
bool ParseButtonBlob(const uint8_t* pData, size_t nLength, std::vector<VXToolBarButtonInfo>& infos);
