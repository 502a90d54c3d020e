// The persistent tree: node codes, typed values, byte blocks and their chunks, the node pool, and round
// trips through an INI file in a temporary folder and a scratch key under HKEY_CURRENT_USER.
#include "utility/VXPersistentStrategy.h"
#include "AssertCounting.h"
#include "utility/VXPersistentTree.h"
#include "utility/VXRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Walks the list from head to tail, so comparing the resulting vectors checks the order of the
// names as well as the names themselves.
std::vector<std::string> TreeToVector(const CStringList& list)
{
  std::vector<std::string> result;
  for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
    result.push_back(list.GetNext(pos).str());
  return result;
}

// Returns the names in the node's own iteration order. The overwrite and layout tests rely on this
// to show that replacing a value keeps its place. strValue is filled on each step but never used.
std::vector<std::string> ValueNames(const VXPersistentTreeNode& node)
{
  std::vector<std::string> names;
  CString strName, strValue;
  for (POSITION pos = node.GetFirstValuePosition(); pos != NULL;) {
    node.GetNextValue(pos, strName, strValue);
    names.push_back(strName.str());
  }
  return names;
}

// Records a test failure naming the value when GetValue does not return 0, so a missing value
// shows up in the test that asked for it.
std::string ValueOf(const VXPersistentTreeNode& node, LPCSTR lpszName)
{
  CString strValue;
  EXPECT_EQ(node.GetValue(lpszName, strValue), 0u) << lpszName;
  return strValue.str();
}

// Fills the block with i * 37 + 11, kept to its low byte: byte 0 is 11 and byte 7 is 270 - 256 =
// 14. Because 37 and 256 share no factor, the first 256 bytes are all different. A piece that goes
// missing, is shifted or is stale therefore cannot read back equal to the original.
std::vector<BYTE> ByteRun(size_t nCount)
{
  std::vector<BYTE> bytes(nCount);
  for (size_t i = 0; i < nCount; ++i)
    bytes[i] = (BYTE)(i * 37 + 11);
  return bytes;
}

// Reads a byte block back and frees it.
UINT ReadBytes(const VXPersistentTreeNode& node, LPCSTR lpszName, std::vector<BYTE>& bytes)
{
  BYTE* pData = NULL;
  // This odd starting length is never a real result, so a successful call that left the length
  // unset would show up as a size mismatch.
  UINT nLength = 12345;
  UINT nResult = node.GetBinaryValue(lpszName, &pData, nLength);
  bytes.clear();
  // On success the caller owns the array the node allocated and frees it with delete[]. On failure
  // the node is expected to leave the pointer NULL, so nothing leaks and nothing is freed twice.
  if (nResult == 0) {
    bytes.assign(pData, pData + nLength);
    delete[] pData;
  } else {
    EXPECT_EQ(pData, (BYTE*)NULL);
  }
  return nResult;
}

// ---- nodes ----

TEST(PersistentTreeNode, CreateReportsEveryReasonAtOnceAndOnlyOnce)
{
  VXPersistentTreeNode root;
  // An empty name and a NULL name give the same code, and neither call creates the node.
  EXPECT_EQ(root.Create("", NULL), 0x4u);
  EXPECT_EQ(root.Create(NULL, NULL), 0x4u);
  EXPECT_FALSE(root.IsCreated());
  EXPECT_EQ(root.Create("Root", NULL), 0u);
  // A second Create on a created node is refused and leaves the first name in place, as GetName
  // shows below.
  EXPECT_EQ(root.Create("Again", NULL), 0x1u);
  EXPECT_EQ(root.Create("", NULL), 0x5u);
  EXPECT_STREQ(root.GetName(), "Root");

  VXPersistentTreeNode uncreatedParent;
  VXPersistentTreeNode child;
  // A parent that was never created rejects the child. The child stays uncreated, yet it keeps the
  // name and parent it was given.
  EXPECT_EQ(child.Create("Child", &uncreatedParent), 0xFFFFu);  // the parent refused it (not created)
  EXPECT_FALSE(child.IsCreated());
  EXPECT_STREQ(child.GetName(), "Child");  // name and parent stay stored
  EXPECT_EQ(child.GetParent(), &uncreatedParent);

  // A NULL child gives the same code as an empty name does in Create.
  EXPECT_EQ(root.AddChildNode(NULL), 0x4u);
  // An uncreated parent rejects any child with 0x2, even though root itself is created.
  EXPECT_EQ(uncreatedParent.AddChildNode(&root), 0x2u);
}

TEST(PersistentTreeNode, TwoChildrenOfOneNameCannotExist)
{
  VXPersistentTreeNode root;
  ASSERT_EQ(root.Create("Root", NULL), 0u);
  VXPersistentNodePool& pool = root.GetChildPool();
  // AddNode creates the node, links it under root and keeps it in root's pool, so the pool count
  // and root's child count move together.
  VXPersistentTreeNode* pFirst = pool.AddNode("Bar", &root);
  ASSERT_NE(pFirst, (VXPersistentTreeNode*)NULL);
  // A second "Bar" under the same parent is refused with NULL, and the pool is left unchanged.
  EXPECT_EQ(pool.AddNode("Bar", &root), (VXPersistentTreeNode*)NULL);
  EXPECT_EQ(pool.GetCount(), 1);
  EXPECT_EQ(root.GetChildCount(), 1);
  EXPECT_NE(pool.AddNode("bar", &root), (VXPersistentTreeNode*)NULL);  // names are case-sensitive
  EXPECT_EQ(root.FindChild("Bar"), pFirst);
  EXPECT_EQ(root.FindChild(""), (VXPersistentTreeNode*)NULL);

  VXPersistentTreeNode outsider;
  ASSERT_EQ(outsider.Create("Bar", NULL), 0u);
  // The same name clash gives 0x20 whether the node comes in through AddChildNode or through
  // Create with a parent.
  EXPECT_EQ(root.AddChildNode(&outsider), 0x20u);
  VXPersistentTreeNode late;
  EXPECT_EQ(late.Create("Bar", &root), 0x20u);

  // RemoveNode returns FALSE for a node this pool does not hold and for NULL, and removes nothing
  // in either case.
  EXPECT_FALSE(pool.RemoveNode(&outsider));
  EXPECT_FALSE(pool.RemoveNode(NULL));
  // Removing the node also unlinks it from root. Of "Bar" and "bar", only "bar" remains, so the
  // count drops from 2 to 1.
  EXPECT_TRUE(pool.RemoveNode(pFirst));
  EXPECT_EQ(root.FindChild("Bar"), (VXPersistentTreeNode*)NULL);  // a deleted child leaves its parent
  EXPECT_EQ(root.GetChildCount(), 1);
}

TEST(PersistentTreeNode, NodesOfEitherLifetimeNeverLeaveDanglingLinks)
{
  // The pool is declared before the parent, so it is destroyed after it. This lets the child be
  // checked after its parent is gone.
  VXPersistentNodePool callerPool;
  auto parent = std::make_unique<VXPersistentTreeNode>();
  ASSERT_EQ(parent->Create("Parent", NULL), 0u);
  VXPersistentTreeNode* pChild = callerPool.AddNode("Child", parent.get());
  ASSERT_NE(pChild, (VXPersistentTreeNode*)NULL);
  // Destroying the parent clears the child's link to it, so the child's GetParent returns NULL
  // rather than a pointer to freed memory.
  parent.reset();  // the child, owned elsewhere, outlives its parent
  EXPECT_EQ(pChild->GetParent(), (VXPersistentTreeNode*)NULL);
  CStringList path;
  // With no parent left, the path holds only the child's own name.
  pChild->GetPath(path);
  EXPECT_EQ(TreeToVector(path), std::vector<std::string>({"Child"}));
}

TEST(PersistentTreeNode, PoolCreatesOnlyNodeClasses)
{
  VXPersistentNodePool pool;
  // With no argument, CreateNode makes a plain node. The pool keeps it, but it is not created
  // until Create is called on it.
  VXPersistentTreeNode* pNode = pool.CreateNode();
  ASSERT_NE(pNode, (VXPersistentTreeNode*)NULL);
  EXPECT_TRUE(pNode->IsKindOf(RUNTIME_CLASS(VXPersistentTreeNode)));
  EXPECT_FALSE(pNode->IsCreated());

  // The hook counts assertions instead of stopping the run. Both bad calls below must assert once
  // each, return NULL and leave the pool at the one node made above.
  g_nAssertions = 0;
  CAssertHookScope hook(CountingAssertHook);
  EXPECT_EQ(pool.CreateNode(RUNTIME_CLASS(CStringList)), (VXPersistentTreeNode*)NULL);
  EXPECT_EQ(pool.CreateNode(NULL), (VXPersistentTreeNode*)NULL);
  EXPECT_EQ(g_nAssertions, 2);
  EXPECT_EQ(pool.GetCount(), 1);
}

TEST(PersistentTreeNode, SetValueCodesAndOverwriteKeepingThePlace)
{
  VXPersistentTreeNode node;
  EXPECT_EQ(node.SetValue("", "x"), 0xAu);
  EXPECT_EQ(node.SetValue("a", "x"), 0x2u);
  ASSERT_EQ(node.Create("Node", NULL), 0u);
  EXPECT_EQ(node.SetValue("", "x"), 0x8u);
  EXPECT_EQ(node.SetValue("First", "1"), 0u);
  EXPECT_EQ(node.SetValue("Second", "2"), 0u);
  // With overwrite FALSE an existing name is refused with 0x10 and keeps its old text. With TRUE
  // the text is replaced in place, so "First" still comes before "Second".
  EXPECT_EQ(node.SetValue("First", "one", FALSE), 0x10u);
  EXPECT_EQ(ValueOf(node, "First"), "1");
  EXPECT_EQ(node.SetValue("First", "one", TRUE), 0u);
  EXPECT_EQ(ValueOf(node, "First"), "one");
  EXPECT_EQ(ValueNames(node), std::vector<std::string>({"First", "Second"}));
  // Value names are matched case-sensitively.
  EXPECT_EQ(node.FindValue("first"), (VXPersistentNodeValue*)NULL);

  CString strValue;
  // A missing value returns 0x40 and still hands back the given default.
  EXPECT_EQ(node.GetValue("Missing", strValue, "dflt"), 0x40u);
  EXPECT_STREQ(strValue, "dflt");
}

TEST(PersistentTreeNode, TypedValuesReadAsDecimalAndBooleanText)
{
  VXPersistentTreeNode node;
  ASSERT_EQ(node.Create("Node", NULL), 0u);
  struct IntCase {
    LPCSTR text;
    int expected;
  } intCases[] = {
      {"42", 42},   {"  -17xyz", -17}, {"+8", 8},          {"abc", 0},          {"", 0},
      {"3.9", 3},   {"2147483647", INT_MAX}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
  };
  // The cases show how text is read as an int. Leading blanks are skipped, a sign is allowed and
  // reading stops at the first non-digit ("  -17xyz" gives -17, "3.9" gives 3). Text with no
  // digits gives 0. Out-of-range numbers clamp to INT_MAX or INT_MIN rather than wrapping.
  for (const IntCase& c : intCases) {
    node.SetValue("n", c.text);
    int nValue = -1;
    EXPECT_EQ(node.GetIntValue("n", nValue, -1), 0u);
    EXPECT_EQ(nValue, c.expected) << c.text;
  }
  node.SetIntValue("neg", -5);
  EXPECT_EQ(ValueOf(node, "neg"), "-5");
  UINT nUnsigned = 0;
  // The stored "-5" read as an unsigned value gives 2^32 - 5 = 0xFFFFFFFB, the same bits as the
  // int. The long read keeps the sign.
  EXPECT_EQ(node.GetUIntValue("neg", nUnsigned), 0u);
  EXPECT_EQ(nUnsigned, 0xFFFFFFFBu);
  DWORD dwValue = 0;
  EXPECT_EQ(node.GetDWordValue("neg", dwValue), 0u);
  EXPECT_EQ(dwValue, 0xFFFFFFFBu);
  long lValue = 0;
  EXPECT_EQ(node.GetLongValue("neg", lValue), 0u);
  EXPECT_EQ(lValue, -5L);

  int nValue = 0;
  EXPECT_EQ(node.GetIntValue("missing", nValue, 77), 0x40u);
  EXPECT_EQ(nValue, 77);

  struct BoolCase {
    LPCSTR text;
    BOOL expected;
  } boolCases[] = {{"True", TRUE}, {"true", TRUE}, {"TRUE", TRUE}, {"1", FALSE}, {"False", FALSE}, {" True", FALSE}};
  // Only the exact word "true", in any case, reads as TRUE. "1", other text and " True" with a
  // leading blank all read as FALSE. Every case still returns 0, because the value exists.
  for (const BoolCase& c : boolCases) {
    node.SetValue("b", c.text);
    BOOL bValue = 2;
    EXPECT_EQ(node.GetBoolValue("b", bValue), 0u);
    EXPECT_EQ(bValue, c.expected) << c.text;
  }
  // Any nonzero BOOL is written as "True", not just TRUE itself.
  node.SetBoolValue("t", 5);
  node.SetBoolValue("f", FALSE);
  EXPECT_EQ(ValueOf(node, "t"), "True");
  EXPECT_EQ(ValueOf(node, "f"), "False");
}

// ---- byte blocks ----

TEST(PersistentTreeBinary, EncodesLowNibbleFirstAsLettersAToP)
{
  // Each byte becomes two letters, low nibble first, each as 'A' plus the nibble. 0x4D gives
  // 'A'+13 = 'N' and then 'A'+4 = 'E', 0x00 gives "AA", 0xFF gives "PP", and 0x10 gives "AB".
  const BYTE bytes[] = {0x4D, 0x00, 0xFF, 0x10};
  CString strText;
  EXPECT_TRUE(VXPersistentTreeNode::EncodeBinary(strText, bytes, 4));
  EXPECT_STREQ(strText, "NEAAPPAB");

  BYTE* pData = NULL;
  UINT nLength = 0;
  ASSERT_TRUE(VXPersistentTreeNode::DecodeBinary("NEAAPPAB", &pData, nLength));
  ASSERT_EQ(nLength, 4u);
  EXPECT_EQ(memcmp(pData, bytes, 4), 0);
  delete[] pData;
}

TEST(PersistentTreeBinary, RejectsTextThatIsNotAByteBlock)
{
  // The rejected texts cover an odd letter count, a letter past 'P', lowercase letters, blanks, a
  // digit, and letters far out of range. A rejected decode must leave both the pointer and the
  // length untouched.
  for (LPCSTR lpszText : {"ABC", "AQ", "aa", "A A ", "NE1A", "ZZ"}) {
    BYTE* pData = NULL;
    UINT nLength = 99;
    EXPECT_FALSE(VXPersistentTreeNode::DecodeBinary(lpszText, &pData, nLength)) << lpszText;
    EXPECT_EQ(pData, (BYTE*)NULL);
    EXPECT_EQ(nLength, 99u);
  }

  VXPersistentTreeNode node;
  ASSERT_EQ(node.Create("Node", NULL), 0u);
  node.SetValue("Odd", "NEA");
  node.SetValue("Foreign", "NEXX");
  std::vector<BYTE> bytes;
  // A stored value that does not decode gives 0xFFFF, the same generic failure code Create gave
  // for a refused parent. A missing name gives 0x40 instead.
  EXPECT_EQ(ReadBytes(node, "Odd", bytes), 0xFFFFu);
  EXPECT_EQ(ReadBytes(node, "Foreign", bytes), 0xFFFFu);
  EXPECT_EQ(ReadBytes(node, "Missing", bytes), 0x40u);
  UINT nLength = 0;
  // A NULL output pointer on a read, or NULL data on a write, gives 0x80 before anything is looked
  // up or stored.
  EXPECT_EQ(node.GetBinaryValue("Odd", NULL, nLength), 0x80u);
  EXPECT_EQ(node.SetBinaryValue("x", NULL, 3), 0x80u);
}

TEST(PersistentTreeBinary, AnEmptyBlockRoundTripsAsLengthZero)
{
  VXPersistentTreeNode node;
  ASSERT_EQ(node.Create("Node", NULL), 0u);
  const BYTE unused = 0;
  // With length 0 the data pointer is never read, but it is not NULL, which avoids the 0x80
  // refusal. The block is stored as an empty string.
  EXPECT_EQ(node.SetBinaryValue("Empty", &unused, 0), 0u);
  EXPECT_EQ(ValueOf(node, "Empty"), "");
  std::vector<BYTE> bytes(3);
  // The vector starts with three elements, so an empty result shows that the read produced zero
  // bytes.
  EXPECT_EQ(ReadBytes(node, "Empty", bytes), 0u);
  EXPECT_TRUE(bytes.empty());
}

TEST(PersistentTreeBinary, LongBlocksAreStoredInPiecesOf250Letters)
{
  VXPersistentTreeNode node;
  ASSERT_EQ(node.Create("Node", NULL), 0u);
  std::vector<BYTE> b125 = ByteRun(125), b126 = ByteRun(126), b250 = ByteRun(250), back;

  // 125 bytes make 250 letters, which still fits one plain value, so no count entry is written.
  EXPECT_EQ(node.SetBinaryValue("Plain", b125.data(), 125), 0u);
  EXPECT_EQ(ValueOf(node, "Plain").size(), 250u);
  EXPECT_EQ(node.FindValue("Plain_BinCount"), (VXPersistentNodeValue*)NULL);

  // 126 bytes make 252 letters, one over the limit. The block is then stored as name_BinCount =
  // "2" plus pieces name_BinVal0 (250 letters) and name_BinVal1 (2 letters), and no plain value of
  // the bare name exists.
  EXPECT_EQ(node.SetBinaryValue("Buttons", b126.data(), 126), 0u);
  EXPECT_EQ(node.FindValue("Buttons"), (VXPersistentNodeValue*)NULL);
  EXPECT_EQ(ValueOf(node, "Buttons_BinCount"), "2");
  EXPECT_EQ(ValueOf(node, "Buttons_BinVal0").size(), 250u);
  EXPECT_EQ(ValueOf(node, "Buttons_BinVal1").size(), 2u);
  EXPECT_EQ(ReadBytes(node, "Buttons", back), 0u);
  EXPECT_EQ(back, b126);

  EXPECT_EQ(node.SetBinaryValue("Exact", b250.data(), 250), 0u);  // 500 letters: two full pieces
  EXPECT_EQ(ValueOf(node, "Exact_BinCount"), "2");
  EXPECT_EQ(ValueOf(node, "Exact_BinVal1").size(), 250u);
  EXPECT_EQ(ReadBytes(node, "Exact", back), 0u);
  EXPECT_EQ(back, b250);

  // The chunked form wins over a plain value of the same name.
  node.SetValue("Buttons", "AAAA");
  EXPECT_EQ(ReadBytes(node, "Buttons", back), 0u);
  EXPECT_EQ(back, b126);
}

TEST(PersistentTreeBinary, AMissingOrUnusablePieceIsRejectedNotShifted)
{
  VXPersistentTreeNode node;
  ASSERT_EQ(node.Create("Node", NULL), 0u);
  std::vector<BYTE> b300 = ByteRun(300), back;
  // 300 bytes make 600 letters, stored as three pieces of 250, 250 and 100 letters.
  ASSERT_EQ(node.SetBinaryValue("Blob", b300.data(), 300), 0u);
  ASSERT_EQ(ValueOf(node, "Blob_BinCount"), "3");

  // Without its middle piece the first and last would join into a block of the wrong bytes.
  VXPersistentTreeNode copy;
  ASSERT_EQ(copy.Create("Copy", NULL), 0u);
  CString strName, strValue;
  // Copies every value except the middle piece, leaving a count of 3 with only pieces 0 and 2
  // present.
  for (POSITION pos = node.GetFirstValuePosition(); pos != NULL;) {
    node.GetNextValue(pos, strName, strValue);
    if (strName != "Blob_BinVal1")
      copy.SetValue(strName, strValue);
  }
  EXPECT_EQ(ReadBytes(copy, "Blob", back), 0xFFFFu);

  // A count that is zero, negative, not a number, or far more than the pieces present makes the
  // read fail rather than return a partial block.
  for (LPCSTR lpszCount : {"0", "-1", "x", "2000000000"}) {
    node.SetValue("Blob_BinCount", lpszCount);
    EXPECT_EQ(ReadBytes(node, "Blob", back), 0xFFFFu) << lpszCount;
  }
}

TEST(PersistentTreeBinary, SettingABlockAgainNeverReadsBackTheOldOne)
{
  VXPersistentTreeNode node;
  ASSERT_EQ(node.Create("Node", NULL), 0u);
  std::vector<BYTE> b3 = ByteRun(3), b300 = ByteRun(300), b600 = ByteRun(600), back;
  struct Step {
    const std::vector<BYTE>* block;
    int pieces;  // 0: one plain value
  } steps[] = {{&b300, 3}, {&b3, 0}, {&b600, 5}, {&b300, 3}, {&b3, 0}, {&b600, 5}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.block->size());
    ASSERT_EQ(node.SetBinaryValue("Blob", step.block->data(), (UINT)step.block->size()), 0u);
    EXPECT_EQ(ReadBytes(node, "Blob", back), 0u);
    EXPECT_EQ(back, *step.block);
    // Only the current form is kept: no stale plain value, count or pieces to be saved with it.
    std::vector<std::string> expected;
    if (step.pieces == 0) {
      expected.push_back("Blob");
    } else {
      expected.push_back("Blob_BinCount");
      for (int i = 0; i < step.pieces; ++i)
        expected.push_back("Blob_BinVal" + std::to_string(i));
    }
    std::vector<std::string> names = ValueNames(node);
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
  }

  // Without overwriting, a block kept in pieces counts as an existing value.
  EXPECT_EQ(node.SetBinaryValue("Blob", b3.data(), 3, FALSE), 0x10u);
  EXPECT_EQ(ReadBytes(node, "Blob", back), 0u);
  EXPECT_EQ(back, b600);
}

// ---- storage ----

class TempFolder {
 public:
  // The folder name includes the process id, so test processes running at the same time get
  // separate folders. Errors from the calls here are not checked.
  TempFolder()
  {
    char szTemp[MAX_PATH] = {0};
    ::GetTempPathA(MAX_PATH, szTemp);
    m_strPath.Format("%sCorvanePtn%lu", szTemp, (unsigned long)::GetCurrentProcessId());
    ::CreateDirectoryA(m_strPath, NULL);
  }
  // Deletes only the files directly inside the folder. RemoveDirectoryA removes only an empty
  // folder, so a subfolder left behind would keep the folder on disk.
  ~TempFolder()
  {
    WIN32_FIND_DATAA data;
    HANDLE hFind = ::FindFirstFileA(m_strPath + "\\*", &data);
    if (hFind != INVALID_HANDLE_VALUE) {
      do {
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
          ::DeleteFileA(m_strPath + "\\" + data.cFileName);
      } while (::FindNextFileA(hFind, &data));
      ::FindClose(hFind);
    }
    ::RemoveDirectoryA(m_strPath);
  }
  CString File(LPCSTR lpszName) const { return m_strPath + "\\" + lpszName; }

 private:
  CString m_strPath;
};

std::string ReadTextFile(LPCSTR lpszPath)
{
  // Binary mode keeps "\r\n" as written, so the byte-order-mark test sees the exact bytes of the
  // file.
  std::ifstream file(lpszPath, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The file's lines without blank lines and line ends (the platform decides about those).
std::vector<std::string> NonBlankLines(const std::string& text)
{
  std::vector<std::string> lines;
  std::istringstream stream(text);
  std::string line;
  while (std::getline(stream, line)) {
    // getline splits only on '\n', so a trailing '\r' from a CRLF line end is removed here.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (!line.empty())
      lines.push_back(line);
  }
  return lines;
}

// A tree with every kind of value: DockState { Bar-0 { Inner }, Bar-1 }.
struct SampleTree {
  // Declared before the byte and text members, and all of them are initialised before the
  // constructor body runs, so the blocks exist when SetBinaryValue reads them.
  VXPersistentTreeNode root;
  std::vector<BYTE> small = ByteRun(3);
  // 700 bytes make 1400 letters, stored as six pieces, so each round trip also covers the chunked
  // form.
  std::vector<BYTE> big = ByteRun(700);
  std::string longText = std::string(600, 'L') + "end";

  SampleTree()
  {
    root.Create("DockState", NULL);
    root.SetIntValue("Version", 2);
    root.SetBoolValue("Visible", TRUE);
    VXPersistentTreeNode* pBar0 = root.GetChildPool().AddNode("Bar-0", &root);
    VXPersistentTreeNode* pBar1 = root.GetChildPool().AddNode("Bar-1", &root);
    pBar0->SetValue("Title", "Standard bar");
    pBar0->SetBinaryValue("Small", small.data(), (UINT)small.size());
    VXPersistentTreeNode* pInner = pBar0->GetChildPool().AddNode("Inner", pBar0);
    pInner->SetIntValue("Depth", -3);
    pBar1->SetBinaryValue("Buttons", big.data(), (UINT)big.size());
    pBar1->SetValue("Long", longText.c_str());
    // A zero-length block with a non-NULL pointer is stored as an empty string and must read back
    // as no bytes.
    pBar1->SetBinaryValue("None", small.data(), 0);
  }

  void ExpectLoaded(const VXPersistentTreeNode& loaded) const
  {
    int nValue = 0;
    BOOL bValue = FALSE;
    EXPECT_EQ(loaded.GetIntValue("Version", nValue), 0u);
    EXPECT_EQ(nValue, 2);
    EXPECT_EQ(loaded.GetBoolValue("Visible", bValue), 0u);
    EXPECT_TRUE(bValue);
    VXPersistentTreeNode* pBar0 = loaded.FindChild("Bar-0");
    VXPersistentTreeNode* pBar1 = loaded.FindChild("Bar-1");
    ASSERT_NE(pBar0, (VXPersistentTreeNode*)NULL);
    ASSERT_NE(pBar1, (VXPersistentTreeNode*)NULL);
    // Exactly two children, which shows the loader did not add stray nodes from piece or count
    // values.
    EXPECT_EQ(loaded.GetChildCount(), 2);
    EXPECT_EQ(ValueOf(*pBar0, "Title"), "Standard bar");
    std::vector<BYTE> back;
    EXPECT_EQ(ReadBytes(*pBar0, "Small", back), 0u);
    EXPECT_EQ(back, small);
    VXPersistentTreeNode* pInner = pBar0->FindChild("Inner");
    ASSERT_NE(pInner, (VXPersistentTreeNode*)NULL);
    EXPECT_EQ(pInner->GetIntValue("Depth", nValue), 0u);
    EXPECT_EQ(nValue, -3);
    EXPECT_EQ(ReadBytes(*pBar1, "Buttons", back), 0u);
    EXPECT_EQ(back, big);
    EXPECT_EQ(ValueOf(*pBar1, "Long"), longText);
    back.assign(2, 0);
    EXPECT_EQ(ReadBytes(*pBar1, "None", back), 0u);
    EXPECT_TRUE(back.empty());
  }
};

TEST(PersistentIniStrategy, WritesOneSectionPerNodeInTheDocumentedLayout)
{
  TempFolder folder;
  VXPersistentTreeNode root;
  ASSERT_EQ(root.Create("DockState", NULL), 0u);
  root.SetIntValue("Version", 2);
  root.SetBoolValue("Visible", TRUE);
  VXPersistentTreeNode* pBar0 = root.GetChildPool().AddNode("Bar-0", &root);
  VXPersistentTreeNode* pBar1 = root.GetChildPool().AddNode("Bar-1", &root);
  pBar0->SetValue("Title", "Standard");
  pBar0->GetChildPool().AddNode("Inner", pBar0)->SetValue("X", "1");
  const BYTE bytes[] = {0x4D, 0x00, 0xFF};
  pBar1->SetBinaryValue("Bits", bytes, 3);
  // Overwriting keeps "Version" in its first place, so the expected file lists it before
  // "Visible".
  root.SetValue("Version", "3");  // overwritten in place: still written once, first

  VXPersistentIniStrategy strategy(folder.File("layout.ini"));
  // Section names join the path with dots, and an empty path gives an empty name.
  EXPECT_STREQ(strategy.GetSectionName(CStringList()), "");
  CStringList path;
  pBar0->GetPath(path);
  EXPECT_STREQ(strategy.GetSectionName(path), "DockState.Bar-0");
  ASSERT_TRUE(root.Save(&strategy));

  // The expected layout has one section per node in pre-order: a node's own section comes before
  // its children's. Values come first, then ptn_ChildN keys numbered from 1 in pool order. "Bits"
  // is the 3-byte block encoded as six letters.
  std::vector<std::string> expected = {
      "[DockState]",        "Version=3",           "Visible=True",         "ptn_Child1=Bar-0",
      "ptn_Child2=Bar-1",   "[DockState.Bar-0]",   "Title=Standard",       "ptn_Child1=Inner",
      "[DockState.Bar-0.Inner]", "X=1",            "[DockState.Bar-1]",    "Bits=NEAAPP",
  };
  EXPECT_EQ(NonBlankLines(ReadTextFile(folder.File("layout.ini"))), expected);
}

TEST(PersistentIniStrategy, EveryValueKindRoundTripsIntoAFreshTree)
{
  TempFolder folder;
  SampleTree sample;
  VXPersistentIniStrategy strategy(folder.File("tree.ini"));
  ASSERT_TRUE(sample.root.Save(&strategy));

  VXPersistentTreeNode loaded;
  ASSERT_EQ(loaded.Create("DockState", NULL), 0u);
  // The loaded root must already be created under the saved name, because loading reads the
  // section that its own path names.
  ASSERT_TRUE(loaded.Load(&strategy));
  sample.ExpectLoaded(loaded);
  // Children come back in the saved order.
  CStringList names;
  loaded.GetChildNames(names);
  EXPECT_EQ(TreeToVector(names), std::vector<std::string>({"Bar-0", "Bar-1"}));
}

TEST(PersistentIniStrategy, LongValuesAndLongKeyListsAreReadWhole)
{
  TempFolder folder;
  VXPersistentTreeNode root;
  ASSERT_EQ(root.Create("Big", NULL), 0u);
  std::string longText(5000, 'v');
  longText += "tail";
  // The value is 5004 characters long, and the 400 names that follow make a large key list for one
  // section. Both must come back in full, not truncated to some default buffer.
  root.SetValue("LongValue", longText.c_str());
  // About 12 KB of key names in one section.
  for (int i = 0; i < 400; ++i) {
    CString strName;
    strName.Format("SomewhatLongValueName_%04d", i);
    root.SetIntValue(strName, i);
  }
  VXPersistentIniStrategy strategy(folder.File("big.ini"));
  ASSERT_TRUE(root.Save(&strategy));

  VXPersistentTreeNode loaded;
  ASSERT_EQ(loaded.Create("Big", NULL), 0u);
  ASSERT_TRUE(loaded.Load(&strategy));
  // 401 is the 400 numbered values plus "LongValue".
  EXPECT_EQ(loaded.GetValueCount(), 401);
  EXPECT_EQ(ValueOf(loaded, "LongValue"), longText);
  int nValue = 0;
  EXPECT_EQ(loaded.GetIntValue("SomewhatLongValueName_0399", nValue), 0u);
  EXPECT_EQ(nValue, 399);
}

// An INI strategy whose largest buffers a test can lower (the platform's profile functions do not
// handle values anywhere near the real 1 MB bound).
class SmallBufferIniStrategy : public VXPersistentIniStrategy {
 public:
  SmallBufferIniStrategy(LPCSTR lpszFile, int nMaxBuffer) : VXPersistentIniStrategy(lpszFile)
  {
    // The two protected limits are lowered so that a small test file can exceed them.
    m_nMaxSectionKeyBuffer = nMaxBuffer;
    m_nMaxValueBuffer = nMaxBuffer;
  }
};

TEST(PersistentIniStrategy, TextBeyondTheLargestBufferIsRefusedNotCut)
{
  TempFolder folder;
  CString strFile = folder.File("bounds.ini");
  // About 2 KB of key names: more than a 1 KB key-list buffer holds.
  for (int i = 0; i < 100; ++i) {
    CString strKey;
    strKey.Format("KeyNumber%04d", i);
    ::WritePrivateProfileStringA("Keys", strKey, "1", strFile);
  }
  SmallBufferIniStrategy small(strFile, 1024);
  CStringList keys;
  {
    CTraceCapture trace;
    // Reading a key list that does not fit fails, leaves the list empty and writes a trace
    // containing "ERROR:".
    EXPECT_FALSE(small.ReadSectionKeys("Keys", keys));
    EXPECT_TRUE(keys.IsEmpty());
    EXPECT_NE(trace.Text().find("ERROR:"), std::string::npos);
  }
  VXPersistentTreeNode node;
  node.Create("Keys", NULL);
  // A section whose key list cannot be read makes the whole Load fail with no values kept.
  EXPECT_FALSE(node.Load(&small));  // no node loaded with only some of its values
  EXPECT_EQ(node.GetValueCount(), 0);
  // With a 4096-byte limit the same 1400 bytes fit. The list was left empty by the failed read, so
  // the count of exactly 100 shows nothing doubled.
  SmallBufferIniStrategy enough(strFile, 4096);
  EXPECT_TRUE(enough.ReadSectionKeys("Keys", keys));
  EXPECT_EQ(keys.GetCount(), 100);

  // A value longer than the largest buffer is left out with a trace, never read cut short.
  std::string longText(3000, 'h');
  ::WritePrivateProfileStringA("Long", "Big", longText.c_str(), strFile);
  ::WritePrivateProfileStringA("Long", "Small", "s", strFile);
  VXPersistentTreeNode longNode;
  longNode.Create("Long", NULL);
  {
    CTraceCapture trace;
    // A 3000-character value over the 1024 limit is left out with an error trace, but Load still
    // succeeds and keeps the value that fits.
    ASSERT_TRUE(longNode.Load(&small));
    EXPECT_EQ(ValueNames(longNode), std::vector<std::string>({"Small"}));
    EXPECT_NE(trace.Text().find("ERROR:"), std::string::npos);
  }
  VXPersistentTreeNode wholeNode;
  wholeNode.Create("Long", NULL);
  ASSERT_TRUE(wholeNode.Load(&enough));
  EXPECT_EQ(ValueOf(wholeNode, "Big"), longText);
}

TEST(PersistentIniStrategy, LoadingNeedsTheNodesOwnSectionButNotItsChildren)
{
  TempFolder folder;
  CString strFile = folder.File("partial.ini");
  ::WritePrivateProfileStringA("Root", "ptn_Child1", "Gone", strFile);
  ::WritePrivateProfileStringA("Root", "ptn_Child2", "Here", strFile);
  ::WritePrivateProfileStringA("Root", "ptn_ChildNote", "AlsoAChild", strFile);
  ::WritePrivateProfileStringA("Root", "Ptn_Child3", "a value", strFile);
  ::WritePrivateProfileStringA("Root.Here", "v", "1", strFile);
  ::WritePrivateProfileStringA("Empty", "k", "x", strFile);
  ::WritePrivateProfileStringA("Empty", "k", NULL, strFile);

  VXPersistentIniStrategy strategy(strFile);
  VXPersistentTreeNode root;
  ASSERT_EQ(root.Create("Root", NULL), 0u);
  ASSERT_TRUE(root.Load(&strategy));
  CStringList names;
  root.GetChildNames(names);
  EXPECT_EQ(TreeToVector(names), std::vector<std::string>({"Gone", "Here", "AlsoAChild"}));
  // A child listed in its parent but with no section of its own still loads, with no values.
  EXPECT_EQ(root.FindChild("Gone")->GetValueCount(), 0);
  EXPECT_EQ(ValueOf(*root.FindChild("Here"), "v"), "1");
  EXPECT_EQ(ValueNames(root), std::vector<std::string>({"Ptn_Child3"}));

  // A node whose own section is missing or has no keys fails to load. The same holds for an
  // uncreated node and for a NULL strategy.
  for (LPCSTR lpszName : {"Missing", "Empty"}) {
    VXPersistentTreeNode node;
    ASSERT_EQ(node.Create(lpszName, NULL), 0u);
    EXPECT_FALSE(node.Load(&strategy)) << lpszName;
  }
  VXPersistentTreeNode uncreated;
  EXPECT_FALSE(uncreated.Load(&strategy));
  EXPECT_FALSE(root.Load(NULL));
}

// A workspace file an editor saved as UTF-8 starts with a byte-order mark: its first section (the root
// node's) still loads, and saving writes the file without the mark.
TEST(PersistentIniStrategy, AMarkedFileLoadsItsFirstSectionAndIsSavedWithoutTheMark)
{
  TempFolder folder;
  CString strFile = folder.File("marked.ini");
  {
    std::ofstream out(static_cast<LPCSTR>(strFile), std::ios::binary);
    // The first section header comes right after the three mark bytes, so the test shows the mark
    // does not hide the root section. CRLF line ends are written explicitly.
    out << "\xEF\xBB\xBF[Root]\r\nv=1\r\nptn_Child1=A\r\n[Root.A]\r\na=2\r\n";
  }
  VXPersistentIniStrategy strategy(strFile);
  VXPersistentTreeNode root;
  ASSERT_EQ(root.Create("Root", NULL), 0u);
  ASSERT_TRUE(root.Load(&strategy));
  EXPECT_EQ(ValueOf(root, "v"), "1");
  ASSERT_NE(root.FindChild("A"), (VXPersistentTreeNode*)NULL);
  EXPECT_EQ(ValueOf(*root.FindChild("A"), "a"), "2");

  root.SetValue("w", "3");
  ASSERT_TRUE(root.Save(&strategy));
  const std::string text = ReadTextFile(strFile);
  // rfind with start position 0 checks that the saved file begins with "[Root]", which means the
  // mark bytes are gone.
  EXPECT_EQ(text.rfind("[Root]", 0), 0u) << text;
  EXPECT_EQ(text.find("\xEF\xBB\xBF"), std::string::npos) << text;
}

TEST(PersistentIniStrategy, SavingAgainDropsTheOldKeysOfTheNode)
{
  TempFolder folder;
  CString strFile = folder.File("again.ini");
  VXPersistentIniStrategy strategy(strFile);
  {
    VXPersistentTreeNode root;
    root.Create("Root", NULL);
    root.SetValue("Old", "1");
    root.GetChildPool().AddNode("A", &root)->SetValue("a", "1");
    root.GetChildPool().AddNode("B", &root)->SetValue("b", "1");
    ASSERT_TRUE(root.Save(&strategy));
  }
  VXPersistentTreeNode root;
  root.Create("Root", NULL);
  root.SetValue("New", "2");
  root.GetChildPool().AddNode("B", &root)->SetValue("b", "2");
  // The second save holds only "New" and child "B", and the load below must not see "Old" or child
  // "A" from the first save.
  ASSERT_TRUE(root.Save(&strategy));

  VXPersistentTreeNode loaded;
  loaded.Create("Root", NULL);
  ASSERT_TRUE(loaded.Load(&strategy));
  EXPECT_EQ(ValueNames(loaded), std::vector<std::string>({"New"}));
  CStringList names;
  loaded.GetChildNames(names);
  EXPECT_EQ(TreeToVector(names), std::vector<std::string>({"B"}));
  EXPECT_EQ(ValueOf(*loaded.FindChild("B"), "b"), "2");
}

TEST(PersistentIniStrategy, AShorterByteBlockSavedOverALongerOneIsWhatLoadsBack)
{
  TempFolder folder;
  VXPersistentIniStrategy strategy(folder.File("replace.ini"));
  std::vector<BYTE> b300 = ByteRun(300), b3 = ByteRun(3), back;
  {
    VXPersistentTreeNode root;
    root.Create("Toolbar", NULL);
    root.SetBinaryValue("Buttons", b300.data(), 300);
    ASSERT_TRUE(root.Save(&strategy));
  }
  {
    // The usual cycle: load the saved tree, change a setting, save it again.
    VXPersistentTreeNode root;
    root.Create("Toolbar", NULL);
    // The first save left "Buttons_BinCount" and three pieces. Loading brings them back as plain
    // values, and SetBinaryValue must replace them so that the next save writes only the plain
    // "Buttons".
    ASSERT_TRUE(root.Load(&strategy));
    root.SetBinaryValue("Buttons", b3.data(), 3);
    ASSERT_TRUE(root.Save(&strategy));
  }
  VXPersistentTreeNode loaded;
  loaded.Create("Toolbar", NULL);
  ASSERT_TRUE(loaded.Load(&strategy));
  EXPECT_EQ(ReadBytes(loaded, "Buttons", back), 0u);
  EXPECT_EQ(back, b3);
  EXPECT_EQ(ValueNames(loaded), std::vector<std::string>({"Buttons"}));
}

TEST(PersistentIniStrategy, ASaveThatCannotWriteReportsFailure)
{
  TempFolder folder;
  // The file sits in a folder that does not exist, so writing the profile fails.
  VXPersistentIniStrategy strategy(folder.File("no such folder\\x.ini"));
  VXPersistentTreeNode root;
  root.Create("Root", NULL);
  root.SetValue("v", "1");
  CTraceCapture trace;
  EXPECT_FALSE(root.Save(&strategy));
  EXPECT_NE(trace.Text().find("ERROR:"), std::string::npos);
  EXPECT_FALSE(root.Save(NULL));
}

TEST(PersistentIniStrategy, RefusesLineBreaksThatWouldForgeOtherKeys)
{
  TempFolder folder;
  CString strFile = folder.File("breaks.ini");
  VXPersistentIniStrategy strategy(strFile);
  VXPersistentTreeNode root;
  root.Create("Root", NULL);
  root.SetValue("Safe", "ok");
  // The CR/LF text would start a forged "[Root.Forged]" section if it were written as is. The
  // child name with a line break would do the same in a key.
  root.SetValue("Title", "x\r\n[Root.Forged]\r\nv=1");
  root.GetChildPool().AddNode("Bad\nChild", &root);
  CTraceCapture trace;
  // The save reports failure with an error trace, but "Safe" is still written, as the load below
  // shows. Neither the bad value nor the child appears.
  EXPECT_FALSE(root.Save(&strategy));
  EXPECT_NE(trace.Text().find("ERROR:"), std::string::npos);

  VXPersistentTreeNode loaded;
  loaded.Create("Root", NULL);
  ASSERT_TRUE(loaded.Load(&strategy));
  EXPECT_EQ(ValueNames(loaded), std::vector<std::string>({"Safe"}));
  EXPECT_EQ(loaded.GetChildCount(), 0);
  char szText[16] = {0};
  // GetPrivateProfileStringA returns 0 copied characters with the empty default, so no forged
  // section or key exists.
  EXPECT_EQ(::GetPrivateProfileStringA("Root.Forged", "v", "", szText, sizeof(szText), strFile), 0u);
}

class PersistentRegStrategy : public testing::Test {
 protected:
  void SetUp() override
  {
    // Each process gets its own key under a shared parent, and any leftover from an earlier run is
    // removed first.
    m_strBase.Format("Software\\CorvaneTests\\Tree%lu", (unsigned long)::GetCurrentProcessId());
    ::RegDeleteTreeA(HKEY_CURRENT_USER, m_strBase);
  }
  void TearDown() override
  {
    ::RegDeleteTreeA(HKEY_CURRENT_USER, m_strBase);
    ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\CorvaneTests");
  }
  bool KeyExists(LPCSTR lpszRelative) const
  {
    HKEY hKey = NULL;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, m_strBase + "\\" + lpszRelative, 0, KEY_READ, &hKey) != 0)
      return false;
    ::RegCloseKey(hKey);
    return true;
  }
  std::string RawString(LPCSTR lpszKey, LPCSTR lpszName, DWORD* pdwType = NULL) const
  {
    char szBuffer[64] = {0};
    // One byte is held back from the zeroed buffer, so the string always ends in a NUL. A value
    // that does not fit fails the call and reads as "<missing>", like an absent value.
    DWORD dwSize = sizeof(szBuffer) - 1, dwType = 0;
    if (::RegGetValueA(HKEY_CURRENT_USER, m_strBase + "\\" + lpszKey, lpszName, RRF_RT_ANY, &dwType, szBuffer,
                       &dwSize) != 0)
      return "<missing>";
    if (pdwType)
      *pdwType = dwType;
    return std::string(szBuffer);
  }

  CString m_strBase;
};

TEST_F(PersistentRegStrategy, WritesOneKeyPerNodeWithStringValues)
{
  VXPersistentTreeNode root;
  ASSERT_EQ(root.Create("DockState", NULL), 0u);
  root.SetIntValue("Version", 2);
  VXPersistentTreeNode* pBar0 = root.GetChildPool().AddNode("Bar-0", &root);
  VXPersistentTreeNode* pEmpty = root.GetChildPool().AddNode("Empty", &root);
  pEmpty->GetChildPool().AddNode("Leaf", pEmpty)->SetValue("x", "y");
  pBar0->SetValue("Title", "Standard");
  root.GetChildPool().AddNode("Nothing", &root);

  // The base path is given without a trailing backslash, and the strategy adds one. The key path
  // it builds for a node ends with a backslash too.
  VXPersistentRegStrategy strategy(m_strBase);  // the trailing backslash is added
  EXPECT_STREQ(strategy.GetBaseKeyPath(), m_strBase + "\\");
  CStringList path;
  pBar0->GetPath(path);
  CString strKeyPath;
  strategy.BuildKeyPath(strKeyPath, path);
  EXPECT_STREQ(strKeyPath, "DockState\\Bar-0\\");
  ASSERT_TRUE(root.Save(&strategy));

  DWORD dwType = 0;
  EXPECT_EQ(RawString("DockState", "Version", &dwType), "2");
  // Integers are stored as REG_SZ text, not as REG_DWORD.
  EXPECT_EQ(dwType, (DWORD)REG_SZ);
  EXPECT_EQ(RawString("DockState\\Bar-0", "Title"), "Standard");
  EXPECT_EQ(RawString("DockState\\Empty\\Leaf", "x"), "y");
  // "Empty" has no values of its own, but its key exists because "Leaf" below it has values.
  // "Nothing" has nothing below it, so it gets no key and does not come back on load.
  EXPECT_TRUE(KeyExists("DockState\\Empty"));     // made as the key above its child
  EXPECT_FALSE(KeyExists("DockState\\Nothing"));  // no values anywhere below: no key
  // Unlike the INI form, no ptn_Child values are written: children are subkeys.
  EXPECT_EQ(RawString("DockState", "ptn_Child1"), "<missing>");

  VXPersistentTreeNode loaded;
  ASSERT_EQ(loaded.Create("DockState", NULL), 0u);
  ASSERT_TRUE(loaded.Load(&strategy));
  ASSERT_NE(loaded.FindChild("Empty"), (VXPersistentTreeNode*)NULL);
  EXPECT_EQ(loaded.FindChild("Empty")->GetValueCount(), 0);
  EXPECT_EQ(loaded.FindChild("Nothing"), (VXPersistentTreeNode*)NULL);
}

TEST_F(PersistentRegStrategy, EveryValueKindRoundTripsIntoAFreshTree)
{
  SampleTree sample;
  std::string veryLong(3000, 'w');  // longer than the old fixed read buffer
  sample.root.SetValue("VeryLong", veryLong.c_str());
  // The base here already ends in a backslash and the root key is passed explicitly. This strategy
  // must produce the same keys as the form with one argument.
  VXPersistentRegStrategy strategy(m_strBase + "\\", HKEY_CURRENT_USER);
  ASSERT_TRUE(sample.root.Save(&strategy));

  VXPersistentTreeNode loaded;
  ASSERT_EQ(loaded.Create("DockState", NULL), 0u);
  ASSERT_TRUE(loaded.Load(&strategy));
  sample.ExpectLoaded(loaded);
  EXPECT_EQ(ValueOf(loaded, "VeryLong"), veryLong);
}

TEST_F(PersistentRegStrategy, SavingAgainDeletesTheOldSubtreeFirst)
{
  VXPersistentRegStrategy strategy(m_strBase);
  {
    VXPersistentTreeNode root;
    root.Create("Root", NULL);
    root.SetValue("Old", "1");
    VXPersistentTreeNode* pA = root.GetChildPool().AddNode("A", &root);
    pA->SetValue("a", "1");
    pA->GetChildPool().AddNode("Deep", pA)->SetValue("d", "1");
    ASSERT_TRUE(root.Save(&strategy));
  }
  ASSERT_TRUE(KeyExists("Root\\A\\Deep"));

  VXPersistentTreeNode root;
  root.Create("Root", NULL);
  root.SetValue("New", "2");
  // Saving "Root" again first deletes its old subtree, so "A", "A\Deep" and "Old" are all gone
  // afterwards.
  ASSERT_TRUE(root.Save(&strategy));
  EXPECT_FALSE(KeyExists("Root\\A"));
  EXPECT_EQ(RawString("Root", "Old"), "<missing>");
  EXPECT_EQ(RawString("Root", "New"), "2");

  CStringList path;
  root.GetPath(path);
  // DeleteNode removes the node's key but never the base key. It returns FALSE when the key is
  // already gone and for an empty path.
  EXPECT_TRUE(strategy.DeleteNode(path));
  EXPECT_FALSE(KeyExists("Root"));
  EXPECT_TRUE(KeyExists(""));  // the base key itself stays
  EXPECT_FALSE(strategy.DeleteNode(path));
  EXPECT_FALSE(strategy.DeleteNode(CStringList()));
  EXPECT_TRUE(KeyExists(""));

  VXPersistentTreeNode missing;
  missing.Create("Root", NULL);
  EXPECT_FALSE(missing.Load(&strategy));
}

TEST_F(PersistentRegStrategy, LoadingSkipsValuesThatAreNotStrings)
{
  VXRegistry registry;
  ASSERT_TRUE(registry.Connect(HKEY_CURRENT_USER));
  // The values are written into the key the last CreateKey made, which is why the load below finds
  // "Text" under Root.
  ASSERT_TRUE(registry.CreateKey(m_strBase + "\\Root"));
  ASSERT_TRUE(registry.SetStringValue("Text", "t"));
  ASSERT_TRUE(registry.SetDoubleWordValue("Number", 5));
  ASSERT_TRUE(registry.CreateKey(m_strBase + "\\Root\\Child"));

  VXPersistentRegStrategy strategy(m_strBase);
  VXPersistentTreeNode root;
  root.Create("Root", NULL);
  ASSERT_TRUE(root.Load(&strategy));
  // The DWORD value "Number" is skipped when loading. The subkey with no values still becomes a
  // child.
  EXPECT_EQ(ValueNames(root), std::vector<std::string>({"Text"}));
  ASSERT_NE(root.FindChild("Child"), (VXPersistentTreeNode*)NULL);
}

}  // namespace
