// The registry wrapper against a scratch key under HKEY_CURRENT_USER (removed again after each test).
#include "utility/VXRegistry.h"
#include "AssertCounting.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test gets its own scratch key under HKEY_CURRENT_USER, named with the process id, so runs
// in different processes neither share nor delete each other's values.
class RegistryTest : public testing::Test {
 protected:
  void SetUp() override
  {
    m_strBase.Format("Software\\CorvaneTests\\Registry%lu", (unsigned long)::GetCurrentProcessId());
    ::RegDeleteTreeA(HKEY_CURRENT_USER, m_strBase);
    HKEY hKey = NULL;
    // RegCreateKeyExA returns ERROR_SUCCESS (0) on success; the handle is only needed to make the
    // key exist, so it is closed at once.
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, m_strBase, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL), 0);
    ::RegCloseKey(hKey);
  }
  // The scratch tree goes first; RegDeleteKeyA refuses a key that still has subkeys, so the shared
  // parent survives while another process's scratch key remains under it.
  void TearDown() override
  {
    ::RegDeleteTreeA(HKEY_CURRENT_USER, m_strBase);
    ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\CorvaneTests");  // only when no other test left keys there
  }

  // Joins a relative name onto the scratch base, so "Made" becomes the base followed by a
  // backslash and "Made"; the result is still relative to HKEY_CURRENT_USER.
  CString Path(LPCSTR lpszRelative) const { return m_strBase + "\\" + lpszRelative; }
  // Checks through the platform call, not the wrapper under test; any nonzero status from the open
  // counts as absent, not only a missing key.
  bool KeyExists(LPCSTR lpszRelative) const
  {
    HKEY hKey = NULL;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, Path(lpszRelative), 0, KEY_READ, &hKey) != 0)
      return false;
    ::RegCloseKey(hKey);
    return true;
  }
  // Writes a raw value with the platform call, bypassing the wrapper.
  void WriteRaw(LPCSTR lpszKey, LPCSTR lpszName, DWORD dwType, const void* pData, DWORD dwSize)
  {
    HKEY hKey = NULL;
    // The key is created if needed, so several raw values can go into one key in turn; an ASSERT
    // here returns only from this helper, not from the calling test.
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, Path(lpszKey), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL), 0);
    // dwSize is passed through unchanged, so callers can store data without the terminating zeros
    // its type normally carries.
    ASSERT_EQ(::RegSetValueExA(hKey, lpszName, 0, dwType, static_cast<const BYTE*>(pData), dwSize), 0);
    ::RegCloseKey(hKey);
  }

  // Scratch key path relative to HKEY_CURRENT_USER; set in SetUp and read by Path, KeyExists and
  // TearDown.
  CString m_strBase;
};

// The name helpers are plain string functions, so this test needs no fixture and no registry key.
TEST(RegistryKeyNames, NormaliseJoinAndSplitFollowTheBackslashRules)
{
  // From the table: a trailing backslash is always cut, a leading one only with removeLeading, and
  // an empty name without removeLeading becomes a single backslash.
  struct NormaliseCase {
    LPCSTR name;
    BOOL removeLeading;
    LPCSTR expected;
  } normaliseCases[] = {
      {"Software\\A\\", FALSE, "Software\\A"}, {"\\Software\\A\\", TRUE, "Software\\A"},
      {"\\Software", FALSE, "\\Software"},     {"", FALSE, "\\"},
      {"", TRUE, ""},                          {"\\", TRUE, ""},
      {"A\\\\", FALSE, "A\\"},  // only one trailing backslash goes
  };
  for (const NormaliseCase& c : normaliseCases)
    EXPECT_STREQ(VXNormalizeKeyName(c.name, c.removeLeading), c.expected) << c.name << " " << c.removeLeading;

  // Exactly one backslash ends up between the parts whatever either side carries; an empty first
  // part gives the second part with no leading backslash.
  struct JoinCase {
    LPCSTR first, second, expected;
  } joinCases[] = {
      {"Software\\A", "\\B\\", "Software\\A\\B"},
      {"Software\\A\\", "B", "Software\\A\\B"},
      {"", "B\\C", "B\\C"},  // the root itself: the result stays relative to the root
  };
  for (const JoinCase& c : joinCases)
    EXPECT_STREQ(VXJoinKeyNames(c.first, c.second), c.expected) << c.first << " + " << c.second;

  // The leaf is the last component once a trailing backslash is cut; a single component, with or
  // without a leading backslash, gives an empty parent.
  struct SplitCase {
    LPCSTR path, parent, leaf;
  } splitCases[] = {
      {"Software\\A\\Root\\", "Software\\A", "Root"},
      {"Software\\A\\Root", "Software\\A", "Root"},
      {"\\Top", "", "Top"},
      {"Top", "", "Top"},
  };
  for (const SplitCase& c : splitCases) {
    CString strParent, strLeaf;
    VXSplitKeyName(c.path, strParent, strLeaf);
    EXPECT_STREQ(strParent, c.parent) << c.path;
    EXPECT_STREQ(strLeaf, c.leaf) << c.path;
  }
}

TEST(RegistryKeyNames, RootNamesTranslateBothWaysAndExactly)
{
  struct Case {
    HKEY root;
    LPCSTR name;
  } cases[] = {
      {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},   {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
      {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"}, {HKEY_USERS, "HKEY_USERS"},
      {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"}, {HKEY_DYN_DATA, "HKEY_DYN_DATA"},
  };
  // Each root must map to its name and back, so the two tables cannot drift apart.
  for (const Case& c : cases) {
    CString strName;
    EXPECT_TRUE(VXRegistryRootToName(c.root, strName));
    EXPECT_STREQ(strName, c.name);
    EXPECT_EQ(VXRegistryNameToRoot(c.name), c.root);
  }
  CString strName("unchanged");
  // A root outside the table fails and leaves the output string as it was.
  EXPECT_FALSE(VXRegistryRootToName(HKEY_PERFORMANCE_DATA, strName));
  EXPECT_STREQ(strName, "unchanged");
  // Name lookup is case-sensitive: the lower-case spelling of a known root gives NULL, as an empty
  // name does.
  EXPECT_EQ(VXRegistryNameToRoot("hkey_current_user"), (HKEY)NULL);
  EXPECT_EQ(VXRegistryNameToRoot(""), (HKEY)NULL);
}

TEST_F(RegistryTest, ConnectsLocallyToTheCurrentUserAndRefusesItRemotely)
{
  VXRegistry registry;
  // An empty machine name means a local connection; with no subkey opened, the current key is the
  // root itself.
  ASSERT_TRUE(registry.Connect(HKEY_CURRENT_USER, ""));
  EXPECT_EQ(registry.GetKey(), HKEY_CURRENT_USER);
  EXPECT_EQ(registry.GetRootKey(), HKEY_CURRENT_USER);
  EXPECT_STREQ(registry.GetRootName(), "HKEY_CURRENT_USER");
  EXPECT_FALSE(registry.GetMachineName().IsEmpty());
  EXPECT_FALSE(registry.IsRemote());
  EXPECT_EQ(registry.GetErrorCode(), 0);

  VXRegistry remote;
  // A named machine with HKEY_CURRENT_USER fails with ERROR_INVALID_HANDLE and leaves no key
  // handle behind.
  EXPECT_FALSE(remote.Connect(HKEY_CURRENT_USER, "OTHERPC"));
  EXPECT_EQ(remote.GetErrorCode(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(remote.GetKey(), (HKEY)NULL);
}

TEST_F(RegistryTest, ConnectsToTheLocalMachineThroughTheRegistryConnection)
{
  VXRegistry registry;
  ASSERT_TRUE(registry.Connect(HKEY_LOCAL_MACHINE));
  EXPECT_STREQ(registry.GetRootName(), "HKEY_LOCAL_MACHINE");
  ASSERT_TRUE(registry.Open("Software", KEY_READ));
  // Close resets the key, the root and the root name together, not just the open subkey.
  EXPECT_TRUE(registry.Close());
  EXPECT_EQ(registry.GetKey(), (HKEY)NULL);
  EXPECT_EQ(registry.GetRootKey(), (HKEY)NULL);
  EXPECT_TRUE(registry.GetRootName().IsEmpty());
}

TEST_F(RegistryTest, OpenWithoutAConnectionUsesTheClassesRoot)
{
  VXRegistry registry;
  // Without Connect, Open falls back to HKEY_CLASSES_ROOT; the error code streamed after the
  // assertion shows why Open failed.
  ASSERT_TRUE(registry.Open("CLSID", KEY_READ)) << registry.GetErrorCode();
  EXPECT_EQ(registry.GetRootKey(), HKEY_CLASSES_ROOT);
  EXPECT_STREQ(registry.GetRootName(), "HKEY_CLASSES_ROOT");
  EXPECT_GT(registry.GetNumberOfSubkeys(), 0u);
}

TEST_F(RegistryTest, OpensWithATrailingBackslashAndRemembersTheNameAsGiven)
{
  VXRegistry registry;
  ASSERT_TRUE(registry.Connect(HKEY_CURRENT_USER));
  DWORD dwDisposition = 0;
  // CreateKey also makes the new key the current one, which is why SetStringValue below writes
  // into it.
  ASSERT_TRUE(registry.CreateKey(Path("Made"), NULL, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, NULL, &dwDisposition));
  EXPECT_EQ(dwDisposition, (DWORD)REG_CREATED_NEW_KEY);
  ASSERT_TRUE(registry.SetStringValue("Marker", "here"));

  VXRegistry reader;
  ASSERT_TRUE(reader.Connect(HKEY_CURRENT_USER));
  ASSERT_TRUE(reader.Open(Path("Made\\"), KEY_READ));
  // Open accepts the trailing backslash, yet GetKeyName returns the name exactly as passed, not
  // normalised.
  EXPECT_STREQ(reader.GetKeyName(), Path("Made\\"));
  CString strValue;
  EXPECT_TRUE(reader.GetStringValue("Marker", strValue));
  EXPECT_STREQ(strValue, "here");
  EXPECT_EQ(reader.GetNumberOfValues(), 1u);  // Open gathered the key information

  // Creating an existing key still succeeds; only the disposition changes, to
  // REG_OPENED_EXISTING_KEY.
  EXPECT_TRUE(registry.CreateKey(Path("Made"), NULL, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, NULL, &dwDisposition));
  EXPECT_EQ(dwDisposition, (DWORD)REG_OPENED_EXISTING_KEY);

  // A failed Open also drops the key the object held before, so GetKey becomes NULL.
  EXPECT_FALSE(reader.Open(Path("Missing"), KEY_READ));
  EXPECT_EQ(reader.GetErrorCode(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(reader.GetKey(), (HKEY)NULL);
}

// One object writes and another, opened afresh, reads, so every value must come from the registry
// itself.
TEST_F(RegistryTest, EveryValueKindRoundTripsThroughAFreshObject)
{
  CByteArray bytes;
  // i * 7 is truncated to a byte and wraps; for example i = 37 gives 259, stored as 3.
  for (int i = 0; i < 300; ++i)
    bytes.Add((BYTE)(i * 7));
  CByteArray noBytes;
  CStringList strings;
  strings.AddTail("first");
  strings.AddTail("");  // an empty string cannot live inside a multi-string: it ends the list
  strings.AddTail("third");
  CStringList twoStrings;
  twoStrings.AddTail("alpha");
  twoStrings.AddTail("beta gamma");
  // 5000 characters check that string reads are not cut short at some fixed length.
  std::string longText(5000, 'x');

  {
    VXRegistry writer;
    ASSERT_TRUE(writer.Connect(HKEY_CURRENT_USER));
    ASSERT_TRUE(writer.CreateKey(Path("Values")));
    EXPECT_TRUE(writer.SetStringValue("Text", "Hello, world"));
    EXPECT_TRUE(writer.SetStringValue("Empty", ""));
    EXPECT_TRUE(writer.SetStringValue("Long", longText.c_str()));
    // Read back below through GetStringValue, the expandable string comes back as written, with
    // %TEMP% unexpanded.
    EXPECT_TRUE(writer.SetExpandStringValue("Expand", "%TEMP%\\x"));
    // The SetValue overload is chosen by argument type: DWORD, CByteArray or CStringList.
    EXPECT_TRUE(writer.SetValue("Number", (DWORD)0xDEADBEEF));
    EXPECT_TRUE(writer.SetValue("Bytes", bytes));
    EXPECT_TRUE(writer.SetBinaryValue("NoBytes", noBytes));
    EXPECT_TRUE(writer.SetValue("List", twoStrings));
    EXPECT_TRUE(writer.SetStringArrayValue("ListWithHole", strings));
    // The same object reads its new key back at once (no key information gathered yet).
    CByteArray readBack;
    EXPECT_TRUE(writer.GetBinaryValue("Bytes", readBack));
    EXPECT_EQ(readBack.GetSize(), 300);
  }

  VXRegistry reader;
  ASSERT_TRUE(reader.Connect(HKEY_CURRENT_USER));
  ASSERT_TRUE(reader.Open(Path("Values")));
  CString strValue;
  EXPECT_TRUE(reader.QueryValue("Text", strValue));
  EXPECT_STREQ(strValue, "Hello, world");
  EXPECT_TRUE(reader.GetStringValue("Empty", strValue));
  EXPECT_STREQ(strValue, "");
  EXPECT_TRUE(reader.GetStringValue("Long", strValue));
  // Comparing as std::string checks the full 5000 characters, not just a prefix.
  EXPECT_EQ(strValue.str(), longText);
  EXPECT_TRUE(reader.GetStringValue("Expand", strValue));
  EXPECT_STREQ(strValue, "%TEMP%\\x");

  DWORD dwValue = 0;
  EXPECT_TRUE(reader.QueryValue("Number", dwValue));
  EXPECT_EQ(dwValue, 0xDEADBEEFu);

  CByteArray readBytes;
  EXPECT_TRUE(reader.QueryValue("Bytes", readBytes));
  ASSERT_EQ(readBytes.GetSize(), bytes.GetSize());
  EXPECT_EQ(memcmp(readBytes.GetData(), bytes.GetData(), 300), 0);
  // One byte is added first so the next read must empty the array for a zero-byte value rather
  // than leave it alone.
  readBytes.Add(1);
  EXPECT_TRUE(reader.GetBinaryValue("NoBytes", readBytes));
  EXPECT_EQ(readBytes.GetSize(), 0);

  CStringList readStrings;
  // "stale" must disappear: list reads replace the list's contents rather than append to them.
  readStrings.AddTail("stale");
  EXPECT_TRUE(reader.QueryValue("List", readStrings));
  ASSERT_EQ(readStrings.GetCount(), 2);
  EXPECT_STREQ(readStrings.GetHead(), "alpha");
  EXPECT_STREQ(readStrings.GetTail(), "beta gamma");
  EXPECT_TRUE(reader.GetStringArrayValue("ListWithHole", readStrings));
  // Only "first" survives: the empty string written second ended the stored list, so "third" is
  // lost.
  ASSERT_EQ(readStrings.GetCount(), 1);
  EXPECT_STREQ(readStrings.GetHead(), "first");

  // Types the registry reports are raw-readable too.
  BYTE buffer[8] = {0};
  // dwSize goes in as the buffer's capacity and comes back as the bytes stored, 4 for a DWORD.
  DWORD dwType = REG_NONE, dwSize = sizeof(buffer);
  EXPECT_TRUE(reader.QueryValue("Number", dwType, buffer, dwSize));
  EXPECT_EQ(dwType, (DWORD)REG_DWORD);
  EXPECT_EQ(dwSize, 4u);

  EXPECT_TRUE(reader.Close());
}

TEST_F(RegistryTest, TypedReadsStopAtTheBytesStoredAndRefuseOtherTypes)
{
  // A string stored without its terminating zero, and a multi-string without its final zeros.
  WriteRaw("Raw", "NoZero", REG_SZ, "abc", 3);
  // Seven bytes hold both words but no zero after "two"; the next value has that zero but not the
  // second one that ends a multi-string. Both must read as two items.
  WriteRaw("Raw", "ListNoEnd", REG_MULTI_SZ, "one\0two", 7);
  WriteRaw("Raw", "ListOneEnd", REG_MULTI_SZ, "one\0two\0", 8);
  DWORD dwNumber = 42;
  WriteRaw("Raw", "Number", REG_DWORD, &dwNumber, 4);
  WriteRaw("Raw", "Short", REG_BINARY, "\x01\x02", 2);
  // Nine bytes include the terminating zero, so this is a proper string, used below as the wrong
  // type for a DWORD read.
  WriteRaw("Raw", "Text", REG_SZ, "12345678", 9);
  std::string full(2048, 'z');  // fills a 2048-byte buffer exactly, with no zero after it
  WriteRaw("Raw", "Full", REG_SZ, full.data(), 2048);

  VXRegistry reader;
  ASSERT_TRUE(reader.Connect(HKEY_CURRENT_USER));
  ASSERT_TRUE(reader.Open(Path("Raw")));

  CString strValue;
  EXPECT_TRUE(reader.GetStringValue("NoZero", strValue));
  EXPECT_EQ(strValue.str(), std::string("abc"));
  EXPECT_TRUE(reader.GetStringValue("Full", strValue));
  EXPECT_EQ(strValue.str(), full);

  for (LPCSTR lpszName : {"ListNoEnd", "ListOneEnd"}) {
    CStringList strings;
    EXPECT_TRUE(reader.GetStringArrayValue(lpszName, strings)) << lpszName;
    ASSERT_EQ(strings.GetCount(), 2) << lpszName;
    EXPECT_EQ(strings.GetHead().str(), std::string("one"));
    EXPECT_EQ(strings.GetTail().str(), std::string("two"));
  }

  // A DWORD is not a string, and neither text nor two bytes are a DWORD.
  strValue = "old";
  EXPECT_FALSE(reader.GetStringValue("Number", strValue));
  EXPECT_EQ(reader.GetErrorCode(), ERROR_DATATYPE_MISMATCH);
  // A string read of the wrong type empties its output, while the DWORD and list reads below leave
  // theirs as they were.
  EXPECT_TRUE(strValue.IsEmpty());
  DWORD dwValue = 7;
  EXPECT_FALSE(reader.GetDoubleWordValue("Text", dwValue));
  // Two bytes of binary are too short for a DWORD, so this read is refused too.
  EXPECT_FALSE(reader.GetDoubleWordValue("Short", dwValue));
  EXPECT_EQ(dwValue, 7u);
  CStringList strings;
  strings.AddTail("kept");
  EXPECT_FALSE(reader.GetStringArrayValue("Text", strings));
  EXPECT_EQ(strings.GetCount(), 1);

  EXPECT_FALSE(reader.GetStringValue("Missing", strValue));
  EXPECT_EQ(reader.GetErrorCode(), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, ValuesLargerThanTheReadLimitAreRefusedWhole)
{
  // One byte over the limit, so the read must refuse the whole value rather than return a
  // truncated part.
  std::string huge((size_t)VXRegistry::kMaxValueBytes + 1, 'q');
  WriteRaw("Big", "Text", REG_SZ, huge.data(), (DWORD)huge.size());
  WriteRaw("Big", "Bytes", REG_BINARY, huge.data(), (DWORD)huge.size());
  VXRegistry reader;
  ASSERT_TRUE(reader.Connect(HKEY_CURRENT_USER));
  ASSERT_TRUE(reader.Open(Path("Big")));
  CString strValue("old");
  EXPECT_FALSE(reader.GetStringValue("Text", strValue));
  // The refusal reports ERROR_MORE_DATA and the string output is emptied.
  EXPECT_EQ(reader.GetErrorCode(), ERROR_MORE_DATA);
  EXPECT_TRUE(strValue.IsEmpty());
  CByteArray bytes;
  bytes.Add(7);
  EXPECT_FALSE(reader.GetBinaryValue("Bytes", bytes));
  EXPECT_EQ(bytes.GetSize(), 1);  // other reads leave their output as it was
}

TEST_F(RegistryTest, EnumeratesKeysAndValuesAndReportsKeyInformation)
{
  VXRegistry registry;
  ASSERT_TRUE(registry.Connect(HKEY_CURRENT_USER));
  // Sub1 is given a class name so that key enumeration can be checked to return it.
  ASSERT_TRUE(registry.CreateKey(Path("Enum\\Sub1"), "MyClass"));
  ASSERT_TRUE(registry.CreateKey(Path("Enum\\Sub2")));
  // Creating Enum last makes it the current key, so the two values below land on Enum, not on
  // Sub2.
  ASSERT_TRUE(registry.CreateKey(Path("Enum")));
  ASSERT_TRUE(registry.SetStringValue("Name", "0123456789"));
  ASSERT_TRUE(registry.SetDoubleWordValue("Count", 3));

  ASSERT_TRUE(registry.Open(Path("Enum")));
  EXPECT_EQ(registry.GetNumberOfSubkeys(), 2u);
  EXPECT_EQ(registry.GetNumberOfValues(), 2u);
  // Both subkey names, "Sub1" and "Sub2", are four characters long.
  EXPECT_EQ(registry.GetLongestSubkeyNameLength(), 4u);
  EXPECT_GE(registry.GetLongestValueDataLength(), 11u);  // the platform may count its own wide form
  // Any time after the epoch shows the last write time was filled in.
  EXPECT_GE(registry.GetLastWriteTime().GetTime(), (time_t)1);

  std::vector<std::string> keys;
  CString strName, strClass;
  // The loop ends at the first failed call; the check after it shows that failure was running out
  // of keys, not an error.
  for (DWORD i = 0; registry.EnumerateKeys(i, strName, strClass); ++i) {
    keys.push_back(strName.str());
    if (strName == "Sub1") {
      EXPECT_STREQ(strClass, "MyClass");
    }
  }
  EXPECT_EQ(registry.GetErrorCode(), ERROR_NO_MORE_ITEMS);
  ASSERT_EQ(keys.size(), 2u);

  std::vector<std::string> values;
  DWORD dwType = 0;
  for (DWORD i = 0; registry.EnumerateValues(i, strName, dwType); ++i) {
    values.push_back(strName.str());
    EXPECT_EQ(dwType, strName == "Name" ? (DWORD)REG_SZ : (DWORD)REG_DWORD);
  }
  EXPECT_EQ(values.size(), 2u);

  // A data buffer too small for the value: the size needed comes back and the read is not a success.
  BYTE small[4];
  DWORD dwSize = sizeof(small);
  // The test does not rely on enumeration order, so the index of "Name" is taken from the pass
  // above.
  DWORD dwIndex = values[0] == "Name" ? 0 : 1;
  EXPECT_FALSE(registry.EnumerateValues(dwIndex, strName, dwType, small, dwSize));
  EXPECT_EQ(registry.GetErrorCode(), ERROR_MORE_DATA);
  // 11 is the ten digits plus the terminating zero.
  EXPECT_EQ(dwSize, 11u);
  BYTE big[32];
  dwSize = sizeof(big);
  EXPECT_TRUE(registry.EnumerateValues(dwIndex, strName, dwType, big, dwSize));
  EXPECT_STREQ(reinterpret_cast<const char*>(big), "0123456789");

  char szName[8];
  DWORD dwNameSize = sizeof(szName);
  // This overload returns the platform status itself rather than a BOOL; index 5 lies past the two
  // subkeys.
  EXPECT_EQ(registry.EnumerateKeys(5, szName, &dwNameSize), ERROR_NO_MORE_ITEMS);

  EXPECT_TRUE(registry.DeleteValue("Count"));
  // Deleting a value that is already gone fails.
  EXPECT_FALSE(registry.DeleteValue("Count"));
  EXPECT_TRUE(registry.Flush());
}

TEST_F(RegistryTest, RecursiveDeleteRemovesTheWholeSubtreeRelativeToTheCurrentKey)
{
  VXRegistry registry;
  ASSERT_TRUE(registry.Connect(HKEY_CURRENT_USER));
  // Each CreateKey makes its new key current, so the value "v" lands in the key just made.
  for (LPCSTR lpszKey : {"Tree\\A\\B\\C", "Tree\\A\\D", "Tree\\E", "Keep"}) {
    ASSERT_TRUE(registry.CreateKey(Path(lpszKey)));
    ASSERT_TRUE(registry.SetStringValue("v", lpszKey));
  }
  // With Tree current, the names passed to DeleteKey below are resolved under it.
  ASSERT_TRUE(registry.Open(Path("Tree")));

  EXPECT_FALSE(registry.DeleteKey("A", FALSE));  // a key with subkeys is not deleted without recursion
  EXPECT_TRUE(KeyExists("Tree\\A\\B\\C"));

  EXPECT_TRUE(registry.DeleteKey("A", TRUE));
  EXPECT_EQ(registry.GetErrorCode(), 0);
  EXPECT_FALSE(KeyExists("Tree\\A"));
  EXPECT_TRUE(KeyExists("Tree\\E"));
  EXPECT_TRUE(KeyExists("Keep"));

  // A second recursive delete of the same key reports ERROR_FILE_NOT_FOUND.
  EXPECT_FALSE(registry.DeleteKey("A", TRUE));
  EXPECT_EQ(registry.GetErrorCode(), ERROR_FILE_NOT_FOUND);

  // Connected only: the current key is the root, and a name without a leading backslash is relative to it.
  VXRegistry rootOnly;
  ASSERT_TRUE(rootOnly.Connect(HKEY_CURRENT_USER));
  EXPECT_TRUE(rootOnly.DeleteKey(Path("Tree"), TRUE));
  EXPECT_FALSE(KeyExists("Tree"));
  EXPECT_TRUE(KeyExists("Keep"));
}

TEST_F(RegistryTest, RecursiveDeleteOfAFullPathWithTrailingBackslashLeavesNothingBehind)
{
  VXRegistry registry;
  ASSERT_TRUE(registry.Connect(HKEY_CURRENT_USER));
  ASSERT_TRUE(registry.CreateKey(Path("Root\\Child\\Grandchild")));
  ASSERT_TRUE(registry.SetStringValue("x", "1"));
  ASSERT_TRUE(registry.CreateKey(Path("Root\\Other")));
  ASSERT_TRUE(registry.CreateKey(Path("RootSibling")));

  // As the persistent tree does it: open the node's key, then delete it by its full path.
  CString strNode = Path("Root\\");
  // The key being deleted is the object's own current key, named by its full path with a trailing
  // backslash.
  ASSERT_TRUE(registry.Open(strNode, KEY_ALL_ACCESS));
  EXPECT_TRUE(registry.DeleteKey(strNode, TRUE));
  EXPECT_FALSE(KeyExists("Root"));
  EXPECT_TRUE(KeyExists("RootSibling"));
  // The object moved to the deleted key's parent and still works there.
  EXPECT_STREQ(registry.GetKeyName(), m_strBase);
  EXPECT_TRUE(registry.SetStringValue("after", "delete"));

  // An absolute path (leading backslash) from the root.
  ASSERT_TRUE(registry.CreateKey(Path("Abs\\Deep")));
  VXRegistry other;
  ASSERT_TRUE(other.Connect(HKEY_CURRENT_USER));
  // The leading backslash makes the path absolute from the root the object connected to.
  EXPECT_TRUE(other.DeleteKey("\\" + Path("Abs"), TRUE));
  EXPECT_FALSE(KeyExists("Abs"));
}

TEST_F(RegistryTest, RefusesToEmptyARootAndMissingArguments)
{
  VXRegistry registry;
  ASSERT_TRUE(registry.Connect(HKEY_CURRENT_USER));
  ASSERT_TRUE(registry.Open(m_strBase, KEY_ALL_ACCESS));
  ASSERT_TRUE(registry.CreateKey(Path("Still")));

  // The counter is cleared and the hook installed so that each refused call below can be checked
  // to raise exactly one assertion.
  g_nAssertions = 0;
  CAssertHookScope hook(CountingAssertHook);
  // An empty name with recursion would empty the current key itself; the call is refused with
  // ERROR_INVALID_PARAMETER and the subkey survives.
  EXPECT_FALSE(registry.DeleteKey("", TRUE));
  EXPECT_EQ(registry.GetErrorCode(), ERROR_INVALID_PARAMETER);
  EXPECT_TRUE(KeyExists("Still"));
  EXPECT_FALSE(registry.DeleteKey(NULL, FALSE));
  EXPECT_EQ(registry.GetErrorCode(), ERROR_INVALID_PARAMETER);

  // Captureless lambdas convert to plain function pointers, so every refused call fits one table.
  struct Case {
    const char* what;
    BOOL (*call)(VXRegistry&);
  } cases[] = {
      {"CreateKey", [](VXRegistry& r) { return r.CreateKey(NULL); }},
      {"SetValue raw", [](VXRegistry& r) { return r.SetValue("x", REG_BINARY, NULL, 0); }},
      {"SetValue string", [](VXRegistry& r) { return r.SetValue(NULL, "x"); }},
      {"QueryValue dword", [](VXRegistry& r) { DWORD d; return r.QueryValue((LPCSTR)NULL, d); }},
      {"LoadKey", [](VXRegistry& r) { return r.LoadKey("x", NULL); }},
      {"UnLoadKey", [](VXRegistry& r) { return r.UnLoadKey(NULL); }},
      {"SaveKey", [](VXRegistry& r) { return r.SaveKey(NULL); }},
      {"RestoreKey", [](VXRegistry& r) { return r.RestoreKey(NULL); }},
      {"ReplaceKey", [](VXRegistry& r) { return r.ReplaceKey("x", "y", NULL); }},
      {"SetSecurity", [](VXRegistry& r) { return r.SetSecurity(DACL_SECURITY_INFORMATION, NULL); }},
  };
  for (const Case& c : cases) {
    int nBefore = g_nAssertions;
    EXPECT_FALSE(c.call(registry)) << c.what;
    EXPECT_EQ(registry.GetErrorCode(), ERROR_INVALID_PARAMETER) << c.what;
    // Each missing argument gives a failed call, ERROR_INVALID_PARAMETER and exactly one
    // assertion.
    EXPECT_EQ(g_nAssertions, nBefore + 1) << c.what;
  }
}

TEST_F(RegistryTest, NotificationAndSecurityCallsPassThrough)
{
  VXRegistry registry;
  ASSERT_TRUE(registry.Connect(HKEY_CURRENT_USER));
  ASSERT_TRUE(registry.CreateKey(Path("Watched"), NULL, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS));
  // A manual-reset event, created unsignalled, so a signal stays visible to the later wait.
  HANDLE hEvent = ::CreateEventA(NULL, TRUE, FALSE, NULL);
  ASSERT_TRUE(registry.NotifyChange(hEvent, REG_NOTIFY_CHANGE_LAST_SET, TRUE, TRUE));
  // The event is still unsignalled right after registering, so NotifyChange returned without
  // waiting for a change.
  EXPECT_EQ(::WaitForSingleObject(hEvent, 0), (DWORD)WAIT_TIMEOUT);
  // A second object makes the change, so the notification must come through the registry rather
  // than the watching object.
  VXRegistry writer;
  ASSERT_TRUE(writer.Connect(HKEY_CURRENT_USER));
  ASSERT_TRUE(writer.CreateKey(Path("Watched")));
  ASSERT_TRUE(writer.SetDoubleWordValue("Changed", 1));
  // harness::kWaitMs bounds the wait, so a lost notification fails the test instead of hanging it.
  EXPECT_EQ(::WaitForSingleObject(hEvent, harness::kWaitMs), (DWORD)WAIT_OBJECT_0);
  ::CloseHandle(hEvent);

  // 4096 bytes are taken as enough for an owner-only security descriptor.
  std::vector<BYTE> descriptor(4096);
  DWORD dwSize = (DWORD)descriptor.size();
  EXPECT_TRUE(registry.GetSecurity(OWNER_SECURITY_INFORMATION, descriptor.data(), &dwSize))
      << registry.GetErrorCode();
  // Writing back the owner just read changes nothing but proves SetSecurity passes the descriptor
  // through.
  EXPECT_TRUE(registry.SetSecurity(OWNER_SECURITY_INFORMATION, descriptor.data())) << registry.GetErrorCode();
  dwSize = 4;  // too small: the size needed comes back
  EXPECT_FALSE(registry.GetSecurity(OWNER_SECURITY_INFORMATION, descriptor.data(), &dwSize));
  // Security reads report ERROR_INSUFFICIENT_BUFFER, whereas too-small value reads report
  // ERROR_MORE_DATA.
  EXPECT_EQ(registry.GetErrorCode(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_GT(dwSize, 4u);
}

}  // namespace
