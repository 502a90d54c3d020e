// Shared helpers of the class library core's tests, and the test environment: any debug assertion
// that a test does not expect fails it (the assertion hook throws).
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

namespace classlib_test {

// Builds the name from the test run's random seed, a counter shared by every TempDir in the
// process, and the current time, then tries the next counter value until create_directories
// reports a directory it newly made.
TempDir::TempDir() {
  static std::atomic<int> s_nCounter{0};
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  // Falls back to the working directory when the system temp directory cannot be found.
  if (ec) base = std::filesystem::current_path();
  for (;;) {
    m_path = base / ("classlib_core_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                     std::to_string(s_nCounter++) + "_" + std::to_string((long long)time(NULL)));
    if (std::filesystem::create_directories(m_path, ec)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  // Only the directory's own permissions are widened before removal; errors land in ec, so the
  // destructor never throws.
  std::filesystem::permissions(m_path, std::filesystem::perms::all, ec);
  std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::Path(const std::string& name) const { return (m_path / name).string(); }

std::vector<BYTE> Bytes(std::initializer_list<int> values) {
  std::vector<BYTE> result;
  // Each value is cut to its low byte, so 0x1FF becomes 0xFF.
  for (int v : values) result.push_back((BYTE)v);
  return result;
}

std::vector<BYTE> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<BYTE>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::vector<BYTE>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
}

// Rewinds first, so the file's earlier position does not matter; afterwards the position is at the
// end.
std::vector<BYTE> MemFileBytes(CMemFile& file) {
  DWORD nLength = file.GetLength();
  std::vector<BYTE> bytes(nLength);
  file.SeekToBegin();
  if (nLength > 0) file.Read(bytes.data(), nLength);
  return bytes;
}

namespace {

class AssertionsFailTests : public ::testing::Environment {
 public:
  void SetUp() override { AfxSetAssertHook(AfxThrowingAssertHook); }
  void TearDown() override { AfxSetAssertHook(NULL); }
};

// Registered during static initialisation, before any test runs; gtest owns the environment from
// then on.
const ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new AssertionsFailTests);

}  // namespace

}  // namespace classlib_test
