// The portable side of CDocument as the host build has it: title and path, the modified flag, the
// list of view pointers, and reading and writing its file through Serialize without losing the old
// file when a save fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Document.h"
#include "TestSupport.h"

using classlib_test::ReadAll;
using classlib_test::TempDir;
using classlib_test::WriteAll;

namespace {

class CNumberDoc : public CDocument {
 public:
  LONG m_value = 0;
  int m_deletes = 0;
  bool m_failStoring = false;
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << m_value;
      if (m_failStoring)
        AfxThrowArchiveException(CArchiveException::generic);
      ar << m_value;
    } else {
      ar >> m_value;
      LONG check = 0;
      ar >> check;
    }
  }
  void DeleteContents() override {
    m_value = 0;
    ++m_deletes;
  }
};

TEST(DocumentTest, PathNameGivesTheTitleAndNewDocumentForgetsThePath) {
  CNumberDoc doc;
  doc.m_bAutoDelete = FALSE;
  doc.SetPathName("/cars/mid-ohio.cvn", FALSE);
  EXPECT_STREQ("/cars/mid-ohio.cvn", doc.GetPathName());
  EXPECT_STREQ("mid-ohio.cvn", doc.GetTitle());
  doc.SetPathName("C:\\cars\\imola.cvn", FALSE);
  EXPECT_STREQ("imola.cvn", doc.GetTitle());
  doc.m_value = 5;
  doc.SetModifiedFlag();
  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_TRUE(doc.GetPathName().IsEmpty());
  EXPECT_EQ(0, doc.m_value);
  EXPECT_FALSE(doc.IsModified());
}

TEST(DocumentTest, ViewsAreKeptAsPointersInTheOrderAdded) {
  CNumberDoc doc;
  int a = 0, b = 0;
  CView* viewA = reinterpret_cast<CView*>(&a);
  CView* viewB = reinterpret_cast<CView*>(&b);
  doc.AddView(viewA);
  doc.AddView(viewB);
  std::vector<CView*> seen;
  for (POSITION pos = doc.GetFirstViewPosition(); pos;)
    seen.push_back(doc.GetNextView(pos));
  EXPECT_EQ((std::vector<CView*>{viewA, viewB}), seen);
  doc.RemoveView(viewA);
  doc.RemoveView(viewB);
  EXPECT_EQ(nullptr, doc.GetFirstViewPosition());
  doc.UpdateAllViews(nullptr, 1);  // no views: nothing to reach
}

TEST(DocumentTest, SavedFileOpensWithTheSameContents) {
  TempDir dir;
  std::string path = dir.Path("car.cvn");
  CNumberDoc doc;
  doc.m_value = 4711;
  doc.SetModifiedFlag();
  ASSERT_TRUE(doc.DoSave(path.c_str()));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_STREQ("car.cvn", doc.GetTitle());
  EXPECT_EQ(8u, ReadAll(path).size());
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

  CNumberDoc other;
  ASSERT_TRUE(other.OnOpenDocument(path.c_str()));
  EXPECT_EQ(4711, other.m_value);
  EXPECT_FALSE(other.IsModified());
  EXPECT_EQ(1, other.m_deletes);  // the old contents went before reading
}

TEST(DocumentTest, AFailedSaveKeepsTheOldFileAndTheModifiedFlag) {
  TempDir dir;
  std::string path = dir.Path("car.cvn");
  WriteAll(path, {1, 2, 3});
  CNumberDoc doc;
  doc.m_value = 9;
  doc.m_failStoring = true;
  doc.SetModifiedFlag();
  EXPECT_FALSE(doc.OnSaveDocument(path.c_str()));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ((std::vector<BYTE>{1, 2, 3}), ReadAll(path));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(DocumentTest, SavingIntoAMissingFolderFails) {
  TempDir dir;
  CNumberDoc doc;
  doc.SetModifiedFlag();
  EXPECT_FALSE(doc.OnSaveDocument(dir.Path("missing/car.cvn").c_str()));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_FALSE(doc.DoSave(NULL));  // no path and no one to ask for one
}

TEST(DocumentTest, AShortFileDoesNotOpenAndLeavesNoHalfReadContents) {
  TempDir dir;
  std::string path = dir.Path("short.cvn");
  WriteAll(path, {0x2A, 0, 0, 0, 7});  // the first number and one byte of the second
  CNumberDoc doc;
  doc.m_value = 3;
  EXPECT_FALSE(doc.OnOpenDocument(path.c_str()));
  EXPECT_EQ(0, doc.m_value);
  EXPECT_EQ(2, doc.m_deletes);
  EXPECT_FALSE(doc.OnOpenDocument(dir.Path("absent.cvn").c_str()));
}

}  // namespace
