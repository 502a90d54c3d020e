// Helpers shared by the class library core's tests: temporary folders and byte images.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ClassLib.h"

namespace classlib_test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // A path inside the folder, in the platform's own form.
  std::string Path(const std::string& name) const;

 private:
  std::filesystem::path m_path;
};

std::vector<BYTE> Bytes(std::initializer_list<int> values);
std::vector<BYTE> ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::vector<BYTE>& bytes);
// The bytes an archive stored into a memory file.
std::vector<BYTE> MemFileBytes(CMemFile& file);

}  // namespace classlib_test
