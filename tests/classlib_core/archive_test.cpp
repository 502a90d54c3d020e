// CArchive: byte images of every stored type checked against hand-computed bytes and read back,
// object and class records with back-references, and the errors of damaged archives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"

using classlib_test::Bytes;
using classlib_test::MemFileBytes;

namespace {

// A serial class with two LONG members.
class CDot : public CObject {
  // Paired with IMPLEMENT_SERIAL below, this gives CDot the runtime class whose name and schema 2
  // the archive writes into each new class record. The byte images in the tests expect exactly
  // that record.
  DECLARE_SERIAL(CDot)
 public:
  // Loading builds a blank CDot through its runtime class before Serialize fills it in, so a
  // default constructor is required.
  CDot() = default;
  CDot(LONG x, LONG y) : m_x(x), m_y(y) {}
  // Each LONG takes four little-endian bytes, m_x first. Loading must read in the same order as
  // storing, or the two fields come back swapped.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << m_x << m_y;
    } else {
      ar >> m_x >> m_y;
    }
  }
  LONG m_x = 0;
  LONG m_y = 0;
};
// The schema 2 is written as the WORD right after the 0xFFFF new-class tag.
// ABadSchemaRaisesTheArchiveException overwrites it with 3 to get badSchema.
IMPLEMENT_SERIAL(CDot, CObject, 2)

// A serial class whose objects point at other objects (possibly themselves).
class CLink : public CObject {
  DECLARE_SERIAL(CLink)
 public:
  // The pointer is written before the tag, and writing a new object runs that object's Serialize
  // at once. So the whole of the pointed-to object's bytes come before this object's m_wTag in the
  // image.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << m_pNext << m_wTag;
    } else {
      ar >> m_pNext >> m_wTag;
    }
  }
  // Not owned: loaded CLink objects are deleted one by one by the tests, never through this
  // pointer.
  CObject* m_pNext = NULL;
  WORD m_wTag = 0;
};
IMPLEMENT_SERIAL(CLink, CObject, 1)

// Accepts every stored schema and remembers the one it read.
class CVersioned : public CObject {
  DECLARE_SERIAL(CVersioned)
 public:
  void Serialize(CArchive& ar) override {
    // Only loading asks for the schema, and it gets the one read from the class record. Storing
    // writes no data bytes for this class, so a stored CVersioned is only its class record.
    if (ar.IsLoading()) m_nLoadedSchema = ar.GetObjectSchema();
  }
  UINT m_nLoadedSchema = 0;
};
// The flag lets loading accept a stored schema other than 5 instead of raising badSchema. Only the
// 5 is written, as the test at the end of VersionableSchemaAcceptsOtherSchemasAndTellsWhich
// checks.
IMPLEMENT_SERIAL(CVersioned, CObject, VERSIONABLE_SCHEMA | 5)

class CEmpty : public CObject {
  DECLARE_SERIAL(CEmpty)
 public:
  // Counts live instances, so ManyObjectsSwitchToBigIndexes can tell how many objects loading
  // created.
  static int s_nAlive;
  CEmpty() { ++s_nAlive; }
  ~CEmpty() override { --s_nAlive; }
};
int CEmpty::s_nAlive = 0;
IMPLEMENT_SERIAL(CEmpty, CObject, 0)

// Reads more than it stores, so loading it meets the end of the archive.
class CGreedy : public CObject {
  DECLARE_SERIAL(CGreedy)
 public:
  // Lets AnObjectThatFailsToLoadIsFreed see whether the object made for a failed load was
  // destroyed.
  static int s_nAlive;
  CGreedy() { ++s_nAlive; }
  ~CGreedy() override { --s_nAlive; }
  // Storing writes nothing, but loading reads a DWORD, so loading a stored CGreedy always runs
  // past the last byte.
  void Serialize(CArchive& ar) override {
    DWORD dw = 0;
    if (ar.IsLoading()) ar >> dw;
  }
};
int CGreedy::s_nAlive = 0;
IMPLEMENT_SERIAL(CGreedy, CObject, 0)

class CNotSerial : public CObject {
  // Dynamic creation only, with no schema. Storing such an object raises CNotSupportedException,
  // and naming its class in an archive gives badClass.
  DECLARE_DYNCREATE(CNotSerial)
};
IMPLEMENT_DYNCREATE(CNotSerial, CObject)

// Stores with fnStore into a memory file and answers the bytes.
template <class FN>
std::vector<BYTE> Store(FN fnStore) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    fnStore(ar);
    ar.Close();
  }
  return MemFileBytes(file);
}

// Loads bytes with fnLoad; the cause of a CArchiveException it raises, -1 for none.
template <class FN>
int Load(const std::vector<BYTE>& bytes, FN fnLoad) {
  CMemFile file;
  // An empty vector skips the Write, leaving a zero-length file, which is how the empty-archive
  // cases reach endOfFile.
  if (!bytes.empty()) file.Write(bytes.data(), (UINT)bytes.size());
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  try {
    fnLoad(ar);
  } catch (CArchiveException* e) {
    int nCause = e->m_cause;
    e->Delete();
    return nCause;
  }
  return -1;
}

// Takes a by value, so the caller's vector is left as it was.
std::vector<BYTE> Concat(std::vector<BYTE> a, const std::vector<BYTE>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Only the characters are copied; no terminating zero is added, matching archives that store text
// without one.
std::vector<BYTE> Text(const std::string& s) { return std::vector<BYTE>(s.begin(), s.end()); }

// Widths are BYTE and char 1; WORD and short 2; DWORD, LONG, int, unsigned and float 4; double,
// LONGLONG and ULONGLONG 8. That is 50 bytes in all, each value least significant byte first, e.g.
// 0x3456 becomes 0x56, 0x34.
TEST(ArchiveTest, NumbersAreStoredLittleEndianByteForByte) {
  std::vector<BYTE> bytes = Store([](CArchive& ar) {
    ar << (BYTE)0x12;
    ar << (WORD)0x3456;
    ar << (DWORD)0x789ABCDE;
    ar << (LONG)-2;
    ar << (int)-3;
    ar << (unsigned)7;
    ar << (short)-1;
    ar << 'A';
    ar << 1.0f;
    ar << -2.5;
    ar << (LONGLONG)-1;
    ar << (ULONGLONG)0x0102030405060708ULL;
  });
  EXPECT_EQ(bytes, Bytes({0x12,                                             // BYTE
                          0x56, 0x34,                                       // WORD
                          0xDE, 0xBC, 0x9A, 0x78,                           // DWORD
                          0xFE, 0xFF, 0xFF, 0xFF,                           // LONG -2
                          0xFD, 0xFF, 0xFF, 0xFF,                           // int -3
                          0x07, 0x00, 0x00, 0x00,                           // unsigned 7
                          0xFF, 0xFF,                                       // short -1
                          0x41,                                             // char
                          0x00, 0x00, 0x80, 0x3F,                           // float 1.0
                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0,   // double -2.5
                          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,   // LONGLONG -1
                          0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));

  // These are left uninitialised, so the checks below pass only if every extraction really assigns
  // its variable.
  BYTE by;
  WORD w;
  DWORD dw;
  LONG l;
  int i;
  unsigned u;
  short sh;
  char ch;
  float f;
  double d;
  LONGLONG ll;
  ULONGLONG ull;
  // The extraction order must match the insertion order; -1 shows that no archive exception was
  // raised.
  EXPECT_EQ(Load(bytes, [&](CArchive& ar) { ar >> by >> w >> dw >> l >> i >> u >> sh >> ch >> f >> d >> ll >> ull; }), -1);
  EXPECT_EQ(by, 0x12);
  EXPECT_EQ(w, 0x3456);
  EXPECT_EQ(dw, 0x789ABCDEu);
  EXPECT_EQ(l, -2);
  EXPECT_EQ(i, -3);
  EXPECT_EQ(u, 7u);
  EXPECT_EQ(sh, -1);
  EXPECT_EQ(ch, 'A');
  EXPECT_EQ(f, 1.0f);
  EXPECT_EQ(d, -2.5);
  EXPECT_EQ(ll, -1);
  EXPECT_EQ(ull, 0x0102030405060708ULL);
}

// Lengths 0 to 254 take one byte. From 255 up, the byte 0xFF leads a WORD length, because 0xFF is
// itself the escape. The WORD values 0xFFFE and 0xFFFF are also reserved (0xFFFE begins the
// wide-string form read below), so those lengths and longer ones take 0xFF 0xFFFF and a DWORD.
// Example: 70000 is 0x11170, stored as 70 11 01 00.
TEST(ArchiveTest, StringLengthPrefixTakesOneThreeOrSevenBytes) {
  struct Case {
    size_t nLength;
    std::vector<BYTE> prefix;
  } cases[] = {
      {0, Bytes({0x00})},
      {3, Bytes({0x03})},
      {254, Bytes({0xFE})},
      {255, Bytes({0xFF, 0xFF, 0x00})},
      {256, Bytes({0xFF, 0x00, 0x01})},
      {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
      {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
      {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
  };
  for (const Case& c : cases) {
    std::string text(c.nLength, 'x');
    // Cycling through the alphabet means a byte lost or shifted shows up in the text comparison.
    for (size_t i = 0; i < c.nLength; ++i) text[i] = (char)('a' + i % 26);
    std::vector<BYTE> bytes = Store([&](CArchive& ar) { ar << CString(text.c_str()); });
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.nLength) << c.nLength;
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + c.prefix.size()), c.prefix) << c.nLength;
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + c.prefix.size(), bytes.end()), Text(text));
    // Starting from "old" shows that loading replaces the string rather than appending to it.
    CString loaded("old");
    EXPECT_EQ(Load(bytes, [&](CArchive& ar) { ar >> loaded; }), -1);
    EXPECT_EQ(std::string((LPCSTR)loaded, loaded.GetLength()), text) << c.nLength;
  }
}

TEST(ArchiveTest, StringsKeepEmbeddedZerosAndHighCharacters) {
  // The explicit length keeps the embedded zero. The stored prefix 0x04 counts all four bytes, not
  // the characters up to the first zero.
  CString s("a\0b", 3);
  s += (char)0xE9;
  std::vector<BYTE> bytes = Store([&](CArchive& ar) { ar << s; });
  EXPECT_EQ(bytes, Bytes({0x04, 'a', 0x00, 'b', 0xE9}));
  CString loaded;
  Load(bytes, [&](CArchive& ar) { ar >> loaded; });
  EXPECT_EQ(loaded.GetLength(), 4);
  EXPECT_TRUE(loaded == s);
}

TEST(ArchiveTest, ReadsStringsStoredAsWideCharacters) {
  // 0xFF 0xFFFE marks 16-bit characters; its own length prefix follows.
  std::vector<BYTE> bytes = Bytes({0xFF, 0xFE, 0xFF, 0x03, 'h', 0, 'i', 0, 0x3A, 0x04});
  // The length 3 counts 16-bit characters, so six bytes follow. The test expects the third,
  // 0x043A, to come back as '?'.
  CString loaded;
  EXPECT_EQ(Load(bytes, [&](CArchive& ar) { ar >> loaded; }), -1);
  EXPECT_STREQ(loaded, "hi?");
}

TEST(ArchiveTest, ACorruptStringLengthEndsAtTheEndOfTheFile) {
  CString loaded;
  EXPECT_EQ(Load(Bytes({0x05, 'a', 'b'}), [&](CArchive& ar) { ar >> loaded; }), CArchiveException::endOfFile);
  // A length of nearly 4 GB in a 9-byte file: refused without reserving the memory.
  EXPECT_EQ(Load(Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 'a', 'b'}), [&](CArchive& ar) { ar >> loaded; }),
            CArchiveException::endOfFile);
  // The 0xFF escape is followed by only one of the two WORD length bytes.
  EXPECT_EQ(Load(Bytes({0xFF, 0x10}), [&](CArchive& ar) { ar >> loaded; }), CArchiveException::endOfFile);
}

// The >> operators raise endOfFile when fewer bytes remain than the type's width (3 for a DWORD, 7
// for a double, none for a WORD).
TEST(ArchiveTest, NumbersCutShortRaiseEndOfFile) {
  DWORD dw;
  double d;
  WORD w;
  EXPECT_EQ(Load(Bytes({1, 2, 3}), [&](CArchive& ar) { ar >> dw; }), CArchiveException::endOfFile);
  EXPECT_EQ(Load(Bytes({1, 2, 3, 4, 5, 6, 7}), [&](CArchive& ar) { ar >> d; }), CArchiveException::endOfFile);
  EXPECT_EQ(Load(Bytes({}), [&](CArchive& ar) { ar >> w; }), CArchiveException::endOfFile);
  // Raw reads answer what they got.
  EXPECT_EQ(Load(Bytes({1, 2}), [&](CArchive& ar) {
              BYTE buffer[8];
              // A raw Read raises nothing: it returns the 2 bytes that were there, then 0 at the
              // end.
              EXPECT_EQ(ar.Read(buffer, 8), 2u);
              EXPECT_EQ(ar.Read(buffer, 8), 0u);
            }),
            -1);
}

// A count below 0xFFFF is a single WORD, so 0xFFFE still fits. 0xFFFF and above are written as the
// escape 0xFFFF followed by a DWORD, e.g. 0x12345 becomes FF FF 45 23 01 00.
TEST(ArchiveTest, CountsAreAWordOrAnEscapedDword) {
  EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(5); }), Bytes({0x05, 0x00}));
  EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(0xFFFE); }), Bytes({0xFE, 0xFF}));
  EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(0xFFFF); }), Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
  EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(0x12345); }), Bytes({0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}));
  DWORD_PTR n = 0;
  Load(Bytes({0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}), [&](CArchive& ar) { n = ar.ReadCount(); });
  EXPECT_EQ(n, 0x12345u);
}

// Record indexes start at 1 and each new class or object takes the next one. So CDot is class 1,
// dot1 is object 2, and dot2 is object 3. A WORD with 0x8000 set names a known class (0x8001 is
// stored 01 80); a plain nonzero WORD refers back to an object already written.
TEST(ArchiveTest, ObjectsAreStoredAsClassRecordsAndBackReferences) {
  CDot dot1(1, -1), dot2(0x01020304, 0);
  std::vector<BYTE> bytes = Store([&](CArchive& ar) {
    ar << &dot1;                   // new class (index 1) and new object (index 2)
    ar << &dot1;                   // the same object again
    ar << (CObject*)NULL;
    ar << &dot2;                   // known class, new object (index 3)
    ar << &dot2;
  });
  std::vector<BYTE> expected = Bytes({0xFF, 0xFF,                // new-class tag
                                      0x02, 0x00,                // schema
                                      0x04, 0x00, 'C', 'D', 'o', 't',
                                      0x01, 0x00, 0x00, 0x00,    // dot1.m_x
                                      0xFF, 0xFF, 0xFF, 0xFF,    // dot1.m_y
                                      0x02, 0x00,                // object 2
                                      0x00, 0x00,                // NULL
                                      0x01, 0x80,                // class 1
                                      0x04, 0x03, 0x02, 0x01,
                                      0x00, 0x00, 0x00, 0x00,
                                      0x03, 0x00});              // object 3
  EXPECT_EQ(bytes, expected);

  // All five pointers start null, and the five extractions mirror the five insertions above.
  CObject* p[5] = {};
  EXPECT_EQ(Load(bytes, [&](CArchive& ar) {
              for (CObject*& pOb : p) ar >> pOb;
            }),
            -1);
  ASSERT_NE(p[0], nullptr);
  EXPECT_EQ(p[0]->GetRuntimeClass(), RUNTIME_CLASS(CDot));
  // A back-reference yields the very same pointer, so only p[0] and p[3] are owned and deleted.
  EXPECT_EQ(p[1], p[0]);
  EXPECT_EQ(p[2], nullptr);
  ASSERT_NE(p[3], nullptr);
  EXPECT_NE(p[3], p[0]);
  EXPECT_EQ(p[4], p[3]);
  EXPECT_EQ(static_cast<CDot*>(p[0])->m_y, -1);
  EXPECT_EQ(static_cast<CDot*>(p[3])->m_x, 0x01020304);
  delete p[0];
  delete p[3];
}

TEST(ArchiveTest, TypedExtractionChecksTheClass) {
  CDot dot(5, 6);
  std::vector<BYTE> bytes = Store([&](CArchive& ar) { ar << &dot; });
  CDot* pDot = NULL;
  // A typed extraction compares the record's class with CDot. The same bytes read into a CLink
  // pointer raise badClass and leave the pointer null.
  EXPECT_EQ(Load(bytes, [&](CArchive& ar) { ar >> pDot; }), -1);
  ASSERT_NE(pDot, nullptr);
  EXPECT_EQ(pDot->m_x, 5);
  delete pDot;
  CLink* pLink = NULL;
  EXPECT_EQ(Load(bytes, [&](CArchive& ar) { ar >> pLink; }), CArchiveException::badClass);
  EXPECT_EQ(pLink, nullptr);
}

TEST(ArchiveTest, ObjectsMayReferToThemselves) {
  CLink a, b;
  a.m_pNext = &b;
  b.m_pNext = &a;
  a.m_wTag = 1;
  b.m_wTag = 2;
  // Object a gets index 2 before its Serialize runs. When b's pointer leads back to a, a two-byte
  // back-reference is written instead of storing a again. That is why the image ends with b.m_wTag
  // and then a.m_wTag.
  std::vector<BYTE> bytes = Store([&](CArchive& ar) { ar << &a; });
  EXPECT_EQ(bytes, Bytes({0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'C', 'L', 'i', 'n', 'k',  // a: class 1, object 2
                          0x01, 0x80,                                                   // a.m_pNext = b: object 3
                          0x02, 0x00,                                                   // b.m_pNext = a
                          0x02, 0x00,                                                   // b.m_wTag
                          0x01, 0x00}));                                                // a.m_wTag
  CLink* pA = NULL;
  Load(bytes, [&](CArchive& ar) { ar >> pA; });
  ASSERT_NE(pA, nullptr);
  // b is reachable only through pA, and neither object owns the other, so both are deleted by
  // hand.
  CLink* pB = static_cast<CLink*>(pA->m_pNext);
  ASSERT_NE(pB, nullptr);
  EXPECT_EQ(pB->m_pNext, pA);
  EXPECT_EQ(pA->m_wTag, 1);
  EXPECT_EQ(pB->m_wTag, 2);
  delete pA;
  delete pB;
}

TEST(ArchiveTest, ABadSchemaRaisesTheArchiveException) {
  CDot dot(1, 2);
  std::vector<BYTE> bytes = Store([&](CArchive& ar) { ar << &dot; });
  // Byte 2 is the low byte of the schema WORD that follows the 0xFFFF tag.
  bytes[2] = 0x03;  // schema 3 where the program has 2
  CObject* pOb = NULL;
  EXPECT_EQ(Load(bytes, [&](CArchive& ar) { ar >> pOb; }), CArchiveException::badSchema);
  EXPECT_EQ(pOb, nullptr);
  CArchiveException* pCaught = NULL;
  CMemFile file;
  file.Write(bytes.data(), (UINT)bytes.size());
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  // The file name set here is the one the exception's message names.
  ar.m_strFileName = "layout.arc";
  try {
    ar >> pOb;
  } catch (CArchiveException* e) {
    pCaught = e;
  }
  ASSERT_NE(pCaught, nullptr);
  char szMessage[128];
  pCaught->GetErrorMessage(szMessage, sizeof(szMessage));
  EXPECT_STREQ(szMessage, "layout.arc contains an incorrect schema.");
  pCaught->Delete();
}

// This is a hand-built class record with schema 3, then 0x8001, a reference to class 1 that
// creates a second object. The schema read for the class is reported for both objects.
TEST(ArchiveTest, VersionableSchemaAcceptsOtherSchemasAndTellsWhich) {
  std::vector<BYTE> bytes = Bytes({0xFF, 0xFF, 0x03, 0x00, 0x0A, 0x00, 'C', 'V', 'e', 'r', 's', 'i', 'o', 'n', 'e', 'd',
                                   0x01, 0x80});
  CObject* p1 = NULL;
  CObject* p2 = NULL;
  EXPECT_EQ(Load(bytes, [&](CArchive& ar) { ar >> p1 >> p2; }), -1);
  ASSERT_NE(p1, nullptr);
  ASSERT_NE(p2, nullptr);
  EXPECT_EQ(static_cast<CVersioned*>(p1)->m_nLoadedSchema, 3u);
  EXPECT_EQ(static_cast<CVersioned*>(p2)->m_nLoadedSchema, 3u);
  delete p1;
  delete p2;
  CVersioned current;
  std::vector<BYTE> stored = Store([&](CArchive& ar) { ar << &current; });
  // Bytes 2 and 3 are the schema WORD: 5 alone, without the versionable flag.
  EXPECT_EQ(stored[2], 0x05);  // the flag is not stored
  EXPECT_EQ(stored[3], 0x00);
}

// The cases are: a name that matches no class; a 64-byte name refused as badClass; a name shorter
// than its length, also badClass rather than endOfFile; references to object 5, class 7 and class
// 0, none of which were ever given; the 0x7FFF escape with a DWORD index never given; a class made
// only for dynamic creation; a CDot cut off inside its data; and an empty file.
TEST(ArchiveTest, DamagedRecordsRaiseArchiveExceptions) {
  struct Case {
    const char* what;
    std::vector<BYTE> bytes;
    int nCause;
  } cases[] = {
      {"unknown class name", Bytes({0xFF, 0xFF, 0x00, 0x00, 0x03, 0x00, 'C', 'N', 'o'}), CArchiveException::badClass},
      {"class name too long", Concat(Bytes({0xFF, 0xFF, 0x00, 0x00, 0x40, 0x00}), std::vector<BYTE>(64, 'A')),
       CArchiveException::badClass},
      {"class name cut short", Bytes({0xFF, 0xFF, 0x02, 0x00, 0x04, 0x00, 'C', 'D'}), CArchiveException::badClass},
      {"object index never given", Bytes({0x05, 0x00}), CArchiveException::badIndex},
      {"class index never given", Bytes({0x07, 0x80}), CArchiveException::badIndex},
      {"class index 0", Bytes({0x00, 0x80}), CArchiveException::badIndex},
      {"big object index never given", Bytes({0xFF, 0x7F, 0x00, 0x00, 0x01, 0x00}), CArchiveException::badIndex},
      {"not a serial class", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0A, 0x00, 'C', 'N', 'o', 't', 'S', 'e', 'r', 'i', 'a', 'l'}),
       CArchiveException::badClass},
      {"data cut short", Bytes({0xFF, 0xFF, 0x02, 0x00, 0x04, 0x00, 'C', 'D', 'o', 't', 0x01, 0x00}),
       CArchiveException::endOfFile},
      {"empty archive", Bytes({}), CArchiveException::endOfFile},
  };
  for (const Case& c : cases) {
    CObject* pOb = NULL;
    EXPECT_EQ(Load(c.bytes, [&](CArchive& ar) { ar >> pOb; }), c.nCause) << c.what;
    // No failed load hands back an object.
    EXPECT_EQ(pOb, nullptr) << c.what;
  }
}

TEST(ArchiveTest, ReferencesMustNameTheRightKindOfRecord) {
  CDot dot(1, 2);
  std::vector<BYTE> bytes = Store([&](CArchive& ar) { ar << &dot; });
  // Index 1 is the class record, not an object.
  std::vector<BYTE> classAsObject = Concat(bytes, Bytes({0x01, 0x00}));
  // Index 2 is an object, not a class record.
  std::vector<BYTE> objectAsClass = Concat(bytes, Bytes({0x02, 0x80}));
  CObject* p1 = NULL;
  CObject* p2 = NULL;
  // After dot loads as object 2, the WORD 0x0001 names the class record as if it were an object.
  // The first extraction succeeds, so p1 is deleted and reset before the second load, where 0x8002
  // names an object as a class.
  EXPECT_EQ(Load(classAsObject, [&](CArchive& ar) { ar >> p1 >> p2; }), CArchiveException::badIndex);
  delete p1;
  p1 = NULL;
  EXPECT_EQ(Load(objectAsClass, [&](CArchive& ar) { ar >> p1 >> p2; }), CArchiveException::badIndex);
  delete p1;
  EXPECT_EQ(p2, nullptr);
}

TEST(ArchiveTest, AnObjectThatFailsToLoadIsFreed) {
  CGreedy greedy;
  std::vector<BYTE> bytes = Store([&](CArchive& ar) { ar << &greedy; });
  // The only live CGreedy is the stack one. After the failed load the count is still 1, so the
  // object created for loading was destroyed when endOfFile was raised.
  ASSERT_EQ(CGreedy::s_nAlive, 1);
  CObject* pOb = NULL;
  EXPECT_EQ(Load(bytes, [&](CArchive& ar) { ar >> pOb; }), CArchiveException::endOfFile);
  EXPECT_EQ(CGreedy::s_nAlive, 1);
}

TEST(ArchiveTest, NonSerialClassesCannotBeStored) {
  CNotSerial object;
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  try {
    ar << &object;
    // Reached only if storing a class without a schema does not raise CNotSupportedException.
    FAIL() << "stored";
  } catch (CNotSupportedException* e) {
    e->Delete();
  }
}

TEST(ArchiveTest, ManyObjectsSwitchToBigIndexes) {
  // Class 1, objects 2 to 0x8000: the object at 0x7FFF and every later class need the escape.
  const int nObjects = 0x7FFF;
  std::vector<std::unique_ptr<CEmpty>> objects;
  // 0x7FFF CEmpty objects take indexes 2 to 0x8000. So objects[0x7FFD] has index 0x7FFF and
  // objects[0x7FFE] has index 0x8000.
  for (int i = 0; i < nObjects; ++i) objects.emplace_back(new CEmpty);
  CDot dot(7, 8);
  std::vector<BYTE> bytes = Store([&](CArchive& ar) {
    for (auto& p : objects) ar << p.get();
    ar << objects[0x7FFD].get();  // index 0x7FFF
    ar << objects[0x7FFE].get();  // index 0x8000
    ar << &dot;                   // class 0x8001, object 0x8002
    ar << &dot;
  });
  // The last 36 bytes hold 6 + 6 for the two escaped back-references, 10 for the CDot class
  // record, 8 for its data, and 6 for the escaped reference to object 0x8002.
  std::vector<BYTE> tail(bytes.end() - 36, bytes.end());
  EXPECT_EQ(tail, Bytes({0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00,                         // object 0x7FFF
                         0xFF, 0x7F, 0x00, 0x80, 0x00, 0x00,                         // object 0x8000
                         0xFF, 0xFF, 0x02, 0x00, 0x04, 0x00, 'C', 'D', 'o', 't',     // new class
                         0x07, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00,
                         0xFF, 0x7F, 0x02, 0x80, 0x00, 0x00}));                      // object 0x8002
  // The first object is a new class record, the rest refer to class 1.
  EXPECT_EQ(bytes.size(), 2 + 2 + 2 + 6 + (size_t)(nObjects - 1) * 2 + 36);
  // Loading gives the same structure back.
  std::vector<CObject*> loaded(nObjects + 4);
  int nAliveBefore = CEmpty::s_nAlive;
  EXPECT_EQ(Load(bytes, [&](CArchive& ar) {
              for (CObject*& p : loaded) ar >> p;
            }),
            -1);
  // Back-references create nothing, so loading makes exactly one CEmpty per stored object.
  EXPECT_EQ(CEmpty::s_nAlive, nAliveBefore + nObjects);
  EXPECT_EQ(loaded[nObjects], loaded[0x7FFD]);
  EXPECT_EQ(loaded[nObjects + 1], loaded[0x7FFE]);
  EXPECT_EQ(loaded[nObjects + 3], loaded[nObjects + 2]);
  EXPECT_EQ(static_cast<CDot*>(loaded[nObjects + 2])->m_y, 8);
  // Entries nObjects, nObjects + 1 and nObjects + 3 repeat earlier pointers, so only the distinct
  // objects are deleted.
  for (int i = 0; i < nObjects; ++i) delete loaded[i];
  delete loaded[nObjects + 2];
}

TEST(ArchiveTest, ClassRecordsAloneAndMappedObjects) {
  CDot dot;
  std::vector<BYTE> bytes = Store([&](CArchive& ar) {
    // A class record is written with no object after it. The second call is already known, so it
    // writes only 01 80.
    ar.WriteClass(RUNTIME_CLASS(CDot));
    ar.WriteClass(RUNTIME_CLASS(CDot));
    // MapObject takes index 2 without writing any bytes, so storing &dot writes just the
    // back-reference 02 00.
    ar.MapObject(&dot);   // index 2, never written
    ar << &dot;
  });
  EXPECT_EQ(bytes, Bytes({0xFF, 0xFF, 0x02, 0x00, 0x04, 0x00, 'C', 'D', 'o', 't', 0x01, 0x80, 0x02, 0x00}));
  CDot known;
  CRuntimeClass* pFirst = NULL;
  CRuntimeClass* pSecond = NULL;
  CObject* pOb = NULL;
  EXPECT_EQ(Load(bytes, [&](CArchive& ar) {
              pFirst = ar.ReadClass(RUNTIME_CLASS(CDot));
              // The schema read with the class is handed out once; the next call answers (UINT)-1.
              EXPECT_EQ(ar.GetObjectSchema(), 2u);
              EXPECT_EQ(ar.GetObjectSchema(), (UINT)-1);
              pSecond = ar.ReadClass();
              // Mapping at the same point as the store did gives known index 2, so the
              // back-reference loads as &known and creates no object.
              ar.MapObject(&known);
              ar >> pOb;
            }),
            -1);
  EXPECT_EQ(pFirst, RUNTIME_CLASS(CDot));
  EXPECT_EQ(pSecond, RUNTIME_CLASS(CDot));
  EXPECT_EQ(pOb, &known);
}

TEST(ArchiveTest, DirectionErrors) {
  CMemFile file;
  // Both archives work over the same empty memory file. Only the direction checks are exercised
  // here.
  CArchive loading(&file, CArchive::load);
  EXPECT_TRUE(loading.IsLoading());
  try {
    loading << (DWORD)1;
    FAIL() << "stored into a loading archive";
  } catch (CArchiveException* e) {
    EXPECT_EQ(e->m_cause, CArchiveException::readOnly);
    e->Delete();
  }
  CArchive storing(&file, CArchive::store);
  EXPECT_TRUE(storing.IsStoring());
  DWORD dw;
  try {
    storing >> dw;
    FAIL() << "loaded from a storing archive";
  } catch (CArchiveException* e) {
    EXPECT_EQ(e->m_cause, CArchiveException::writeOnly);
    e->Delete();
  }
  storing.Abort();
}

TEST(ArchiveTest, WorksOverDiskFilesWithBuffering) {
  classlib_test::TempDir dir;
  std::string path = dir.Path("big.arc");
  {
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    // With a 128-byte buffer, the 40000 bytes of DWORDs and the 1000-byte raw block pass through
    // many buffer flushes and refills.
    CArchive ar(&file, CArchive::store, 128);
    EXPECT_STREQ(ar.m_strFileName, file.GetFilePath());
    for (DWORD i = 0; i < 10000; ++i) ar << i;
    std::vector<BYTE> block(1000, 0x5A);
    ar.Write(block.data(), (UINT)block.size());
    ar << CString("end");
    // Not closed: the archive's destructor flushes.
  }
  // 10000 DWORDs take 40000 bytes, the raw block 1000, and "end" 4 (a one-byte length and three
  // characters).
  EXPECT_EQ(classlib_test::ReadAll(path).size(), 40000u + 1000u + 4u);
  CFile file(path.c_str(), CFile::modeRead);
  CArchive ar(&file, CArchive::load, 128);
  for (DWORD i = 0; i < 10000; ++i) {
    DWORD dw;
    ar >> dw;
    ASSERT_EQ(dw, i);
  }
  std::vector<BYTE> block(1000);
  EXPECT_EQ(ar.Read(block.data(), 1000), 1000u);
  EXPECT_EQ(block[999], 0x5A);
  CString end;
  ar >> end;
  EXPECT_STREQ(end, "end");
}

TEST(ArchiveTest, FlushOfALoadingArchiveLeavesTheFileWhereReadingStopped) {
  CMemFile file;
  file.Write("abcdefgh", 8);
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  BYTE by;
  ar >> by >> by;
  // Whatever the buffer read from the file, Flush on a loading archive puts the file just past the
  // 2 bytes consumed.
  ar.Flush();
  EXPECT_EQ(file.GetPosition(), 2u);
}

TEST(ArchiveTest, TextLinesThroughTheArchive) {
  // WriteString stores the raw text with no length prefix and no terminator.
  std::vector<BYTE> bytes = Store([](CArchive& ar) {
    ar.WriteString("line one\r\n");
    ar.WriteString("two\n");
    ar.WriteString("three");
  });
  EXPECT_EQ(bytes, Text("line one\r\ntwo\nthree"));
  Load(bytes, [](CArchive& ar) {
    CString line;
    // The CString overload drops the line's ending, "\r\n" here, while the char-buffer overload
    // keeps the "\n". A last line without an ending is still returned, and then false signals the
    // end.
    EXPECT_TRUE(ar.ReadString(line));
    EXPECT_STREQ(line, "line one");
    char sz[16];
    EXPECT_STREQ(ar.ReadString(sz, sizeof(sz)), "two\n");
    EXPECT_TRUE(ar.ReadString(line));
    EXPECT_STREQ(line, "three");
    EXPECT_FALSE(ar.ReadString(line));
  });
}

TEST(ArchiveTest, CollectionsStoreACountAndTheirElements) {
  CStringArray strings;
  strings.Add("a");
  strings.Add("bc");
  // Each collection writes its count with WriteCount, then its elements in their own formats:
  // strings with length prefixes, DWORDs in 4 bytes, and a map as key, value pairs.
  EXPECT_EQ(Store([&](CArchive& ar) { strings.Serialize(ar); }), Bytes({0x02, 0x00, 0x01, 'a', 0x02, 'b', 'c'}));
  CDWordArray dwords;
  dwords.Add(1);
  dwords.Add(0x01020304);
  std::vector<BYTE> dwordBytes = Store([&](CArchive& ar) { dwords.Serialize(ar); });
  EXPECT_EQ(dwordBytes, Bytes({0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x03, 0x02, 0x01}));
  CWordArray words;
  words.Add(0xABCD);
  EXPECT_EQ(Store([&](CArchive& ar) { words.Serialize(ar); }), Bytes({0x01, 0x00, 0xCD, 0xAB}));
  CByteArray bytes;
  bytes.Add(9);
  EXPECT_EQ(Store([&](CArchive& ar) { bytes.Serialize(ar); }), Bytes({0x01, 0x00, 0x09}));
  CStringList list;
  list.AddTail("x");
  EXPECT_EQ(Store([&](CArchive& ar) { list.Serialize(ar); }), Bytes({0x01, 0x00, 0x01, 'x'}));
  CMapStringToString map;
  map["k"] = "v";
  EXPECT_EQ(Store([&](CArchive& ar) { map.Serialize(ar); }), Bytes({0x01, 0x00, 0x01, 'k', 0x01, 'v'}));

  CDWordArray loadedDwords;
  // The 99 put in first is gone after loading: the array comes back with exactly the two stored
  // elements.
  loadedDwords.Add(99);
  EXPECT_EQ(Load(dwordBytes, [&](CArchive& ar) { loadedDwords.Serialize(ar); }), -1);
  EXPECT_EQ(loadedDwords.GetSize(), 2);
  EXPECT_EQ(loadedDwords[1], 0x01020304u);
  CStringList loadedList;
  // The count is 2, and the second string has length 0.
  Load(Bytes({0x02, 0x00, 0x01, 'p', 0x00}), [&](CArchive& ar) { loadedList.Serialize(ar); });
  EXPECT_EQ(loadedList.GetCount(), 2);
  EXPECT_STREQ(loadedList.GetHead(), "p");
  CMapStringToString loadedMap;
  Load(Bytes({0x01, 0x00, 0x01, 'k', 0x01, 'v'}), [&](CArchive& ar) { loadedMap.Serialize(ar); });
  CString value;
  EXPECT_TRUE(loadedMap.Lookup("k", value));
  EXPECT_STREQ(value, "v");
}

TEST(ArchiveTest, ObjectCollectionsStoreObjectRecords) {
  CDot a(1, 2);
  CObArray array;
  array.Add(&a);
  array.Add(&a);
  array.Add(NULL);
  std::vector<BYTE> bytes = Store([&](CArchive& ar) { array.Serialize(ar); });
  // The first &a is a full class and object record, the second is the back-reference 02 00, and
  // NULL is 00 00.
  EXPECT_EQ(bytes, Bytes({0x03, 0x00, 0xFF, 0xFF, 0x02, 0x00, 0x04, 0x00, 'C', 'D', 'o', 't', 0x01, 0, 0, 0, 0x02, 0,
                          0, 0, 0x02, 0x00, 0x00, 0x00}));
  CObArray loaded;
  EXPECT_EQ(Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), -1);
  ASSERT_EQ(loaded.GetSize(), 3);
  // Both slots hold one loaded object, so it is deleted once.
  EXPECT_EQ(loaded[0], loaded[1]);
  EXPECT_EQ(loaded[2], nullptr);
  EXPECT_EQ(static_cast<CDot*>(loaded[0])->m_y, 2);
  delete loaded[0];
  CObList list;
  list.AddTail(&a);
  std::vector<BYTE> listBytes = Store([&](CArchive& ar) { list.Serialize(ar); });
  CObList loadedList;
  EXPECT_EQ(Load(listBytes, [&](CArchive& ar) { loadedList.Serialize(ar); }), -1);
  ASSERT_EQ(loadedList.GetCount(), 1);
  EXPECT_TRUE(loadedList.GetHead()->IsKindOf(RUNTIME_CLASS(CDot)));
  delete loadedList.GetHead();
}

TEST(ArchiveTest, ACorruptArrayCountEndsAtTheEndOfTheFile) {
  CDWordArray dwords;
  // A count of 0x7FFFFFFF behind the 0xFFFF escape, with one element present, ends in endOfFile
  // once the data runs out. The string array's count 0x40000000 does the same.
  EXPECT_EQ(Load(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}), [&](CArchive& ar) { dwords.Serialize(ar); }),
            CArchiveException::endOfFile);
  CStringArray strings;
  EXPECT_EQ(Load(Bytes({0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40, 0x01, 'a'}), [&](CArchive& ar) { strings.Serialize(ar); }),
            CArchiveException::endOfFile);
}

TEST(ArchiveTest, TimesAreStoredAsDwordSeconds) {
  CTime time((time_t)0x5F5E1000);
  CTimeSpan span(0, 1, 0, 0);
  std::vector<BYTE> bytes = Store([&](CArchive& ar) { ar << time << span; });
  // Both values are DWORD seconds: 0x5F5E1000 for the time, and one hour, 3600 = 0x0E10, for the
  // span.
  EXPECT_EQ(bytes, Bytes({0x00, 0x10, 0x5E, 0x5F, 0x10, 0x0E, 0x00, 0x00}));
  CTime loadedTime;
  CTimeSpan loadedSpan;
  Load(bytes, [&](CArchive& ar) { ar >> loadedTime >> loadedSpan; });
  EXPECT_EQ(loadedTime, time);
  EXPECT_EQ(loadedSpan, span);
}

}  // namespace
