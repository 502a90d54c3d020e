// Arrays, lists and maps: growth, insertion and removal at the ends and in the middle, lookups.
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

namespace {

// Elements go through long long, so BYTE and WORD elements print as numbers rather than
// characters.
template <class ARRAY>
std::string Join(const ARRAY& a) {
  std::string s;
  for (int i = 0; i < a.GetSize(); ++i) s += (i ? "," : "") + std::to_string((long long)a[i]);
  return s;
}

std::string JoinList(const CStringList& list) {
  std::string s;
  // GetNext returns the element at pos and moves pos on, setting it to NULL after the last one.
  for (POSITION pos = list.GetHeadPosition(); pos != NULL;) {
    if (!s.empty()) s += ",";
    s += (LPCSTR)list.GetNext(pos);
  }
  return s;
}

// Growing fills new slots with zeros, even slots a shrink has just cut off. The 16 is a grow-by
// amount and does not change the size. SetSize(0) frees the buffer, so GetData is null.
TEST(ArrayTest, SetSizeGrowsWithZerosAndShrinks) {
  CWordArray a;
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.GetUpperBound(), -1);
  a.SetSize(3);
  EXPECT_EQ(Join(a), "0,0,0");
  a[1] = 5;
  a.SetSize(5, 16);
  EXPECT_EQ(Join(a), "0,5,0,0,0");
  a.SetSize(2);
  EXPECT_EQ(Join(a), "0,5");
  a.SetSize(4);
  EXPECT_EQ(Join(a), "0,5,0,0");  // a regrown slot is zero again
  a.SetSize(0);
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.GetData(), nullptr);
}

TEST(ArrayTest, AddAndSetAtGrow) {
  CDWordArray a;
  EXPECT_EQ(a.Add(10), 0);
  EXPECT_EQ(a.Add(20), 1);
  // SetAtGrow past the end fills the gap with zeros. Append returns the index of the first
  // appended element, the old size 5. Copy replaces the contents.
  a.SetAtGrow(4, 50);
  EXPECT_EQ(Join(a), "10,20,0,0,50");
  a.SetAtGrow(0, 11);
  EXPECT_EQ(Join(a), "11,20,0,0,50");
  EXPECT_EQ(a.GetCount(), 5);
  EXPECT_EQ(a.GetUpperBound(), 4);
  CDWordArray b;
  b.Add(1);
  b.Add(2);
  EXPECT_EQ(a.Append(b), 5);
  EXPECT_EQ(Join(a), "11,20,0,0,50,1,2");
  a.Copy(b);
  EXPECT_EQ(Join(a), "1,2");
}

TEST(ArrayTest, InsertAtTheStartMiddleEndAndPastTheEnd) {
  CUIntArray a;
  a.InsertAt(0, 3);         // into an empty array
  a.InsertAt(0, 1);         // at the start
  a.InsertAt(1, 2);         // in the middle
  a.InsertAt(3, 4);         // at the end
  EXPECT_EQ(Join(a), "1,2,3,4");
  a.InsertAt(2, 9, 3);      // several copies
  EXPECT_EQ(Join(a), "1,2,9,9,9,3,4");
  // The array has 7 elements, so index 9 leaves slots 7 and 8 zero before the two 7s.
  a.InsertAt(9, 7, 2);      // past the end: zeros fill the gap
  EXPECT_EQ(Join(a), "1,2,9,9,9,3,4,0,0,7,7");
  CUIntArray b;
  b.Add(100);
  b.Add(200);
  a.InsertAt(1, &b);
  EXPECT_EQ(Join(a), "1,100,200,2,9,9,9,3,4,0,0,7,7");
}

TEST(ArrayTest, InsertingAnElementOfTheSameArrayCopiesItFirst) {
  CStringArray a;
  a.Add("first");
  a.Add("second");
  // a[1] is a reference into the array, which is reallocated to hold 52 strings. The result shows
  // the value was copied before the elements moved.
  a.InsertAt(0, a[1], 50);  // the array moves while the element is copied in
  EXPECT_EQ(a.GetSize(), 52);
  EXPECT_STREQ(a[0], "second");
  EXPECT_STREQ(a[49], "second");
  EXPECT_STREQ(a[50], "first");
  // The same holds for SetAtGrow, and the gap from 52 to 99 fills with empty strings.
  a.SetAtGrow(100, a[50]);
  EXPECT_STREQ(a[100], "first");
  EXPECT_STREQ(a[99], "");
}

TEST(ArrayTest, RemoveAtTheStartMiddleAndEnd) {
  CByteArray a;
  for (int i = 0; i < 8; ++i) a.Add((BYTE)i);
  a.RemoveAt(0);
  EXPECT_EQ(Join(a), "1,2,3,4,5,6,7");
  a.RemoveAt(2, 3);
  EXPECT_EQ(Join(a), "1,2,6,7");
  a.RemoveAt(3);
  EXPECT_EQ(Join(a), "1,2,6");
  // A count of 0 removes nothing.
  a.RemoveAt(1, 0);
  EXPECT_EQ(Join(a), "1,2,6");
  a.RemoveAt(0, 3);
  EXPECT_TRUE(a.IsEmpty());
}

TEST(ArrayTest, IndexesOutsideTheArrayAreAssertionsAndTouchNothing) {
  CWordArray a;
  a.Add(1);
  a.Add(2);
  // Out-of-range indexes go through the assertion hook, which throws here, and the array is left
  // as it was.
  EXPECT_THROW(a.GetAt(2), CAssertionFailure);
  EXPECT_THROW(a[-1], CAssertionFailure);
  EXPECT_THROW(a.SetAt(5, 1), CAssertionFailure);
  EXPECT_THROW(a.RemoveAt(1, 2), CAssertionFailure);
  EXPECT_THROW(a.InsertAt(-1, 3), CAssertionFailure);
  EXPECT_THROW(a.SetAtGrow(-1, 3), CAssertionFailure);
  EXPECT_EQ(Join(a), "1,2");
  // Without a throwing hook the error still cannot reach memory.
  CAssertHookScope quiet([](LPCSTR, int, LPCSTR) {});
  try {
    a.RemoveAt(0, 3);
    ADD_FAILURE() << "no exception";
  } catch (CInvalidArgException* e) {
    e->Delete();
  }
  EXPECT_EQ(Join(a), "1,2");
}

TEST(ArrayTest, PointerArraysHoldSmallIntegersIntact) {
  CPtrArray a;
  // The last value is 0x123456789 where pointers are wider than 4 bytes, and 0 otherwise.
  const INT_PTR values[] = {0, 1, -1, 0x7FFFFFFF, -0x7FFFFFFF - 1, (INT_PTR)0x123456789LL * (sizeof(void*) > 4)};
  for (INT_PTR v : values) a.Add((void*)v);
  for (int i = 0; i < a.GetSize(); ++i) EXPECT_EQ((INT_PTR)a[i], values[i]);
  DWORD_PTR big = ~(DWORD_PTR)0;
  // Index 10 of a six-element array leaves slots 6 to 9 null.
  a.SetAtGrow(10, (void*)big);
  EXPECT_EQ((DWORD_PTR)a[10], big);
  EXPECT_EQ(a[9], nullptr);
}

TEST(ArrayTest, TypedPointerArraysCastTheirElements) {
  int x = 1, y = 2;
  CTypedPtrArray<CPtrArray, int*> a;
  a.Add(&x);
  a.Add(&y);
  int* p = a[1];
  EXPECT_EQ(*p, 2);
  EXPECT_EQ(a.GetAt(0), &x);
  a.InsertAt(0, &y);
  EXPECT_EQ(*a.GetAt(0), 2);
}

TEST(ListTest, AddsFindsInsertsAndRemoves) {
  CStringList list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetHeadPosition(), nullptr);
  list.AddTail("b");
  list.AddTail("c");
  POSITION posA = list.AddHead("a");
  EXPECT_EQ(JoinList(list), "a,b,c");
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_STREQ(list.GetHead(), "a");
  EXPECT_STREQ(list.GetTail(), "c");
  POSITION posB = list.Find("b");
  ASSERT_NE(posB, nullptr);
  list.InsertBefore(posB, "ab");
  list.InsertAfter(posB, "bc");
  EXPECT_EQ(JoinList(list), "a,ab,b,bc,c");
  // A NULL position puts InsertBefore at the head and InsertAfter at the tail.
  list.InsertBefore(NULL, "start");
  list.InsertAfter(NULL, "end");
  EXPECT_EQ(JoinList(list), "start,a,ab,b,bc,c,end");
  EXPECT_EQ(list.Find("zz"), nullptr);
  list.AddTail("b");
  // The search starts after posB, so it finds the "b" just added at the tail.
  POSITION second = list.Find("b", posB);
  EXPECT_NE(second, nullptr);
  EXPECT_NE(second, posB);
  list.RemoveAt(second);
  list.RemoveAt(posA);
  EXPECT_STREQ(list.RemoveHead(), "start");
  EXPECT_STREQ(list.RemoveTail(), "end");
  EXPECT_EQ(JoinList(list), "ab,b,bc,c");
  POSITION pos2 = list.FindIndex(2);
  EXPECT_STREQ(list.GetAt(pos2), "bc");
  list.SetAt(pos2, "BC");
  EXPECT_EQ(list.FindIndex(4), nullptr);
  EXPECT_EQ(list.FindIndex(-1), nullptr);
  EXPECT_EQ(JoinList(list), "ab,b,BC,c");
  list.RemoveAll();
  EXPECT_TRUE(list.IsEmpty());
}

TEST(ListTest, WalksBackwardsAndAppendsLists) {
  CStringList list, other;
  list.AddTail("1");
  list.AddTail("2");
  other.AddTail("x");
  other.AddTail("y");
  list.AddHead(&other);
  list.AddTail(&other);
  EXPECT_EQ(JoinList(list), "x,y,1,2,x,y");
  std::string backwards;
  for (POSITION pos = list.GetTailPosition(); pos != NULL;) backwards += (LPCSTR)list.GetPrev(pos);
  EXPECT_EQ(backwards, "yx21yx");
  // Appending a list to itself copies only its original 6 elements, giving 12.
  list.AddTail(&list);
  EXPECT_EQ(list.GetCount(), 12);
}

TEST(ListTest, EmptyListHeadIsAnAssertion) {
  // 10 is the block size. Reading from an empty list, or with a NULL position, asserts.
  CPtrList list(10);
  EXPECT_THROW(list.GetHead(), CAssertionFailure);
  EXPECT_THROW(list.RemoveTail(), CAssertionFailure);
  POSITION pos = NULL;
  EXPECT_THROW(list.GetNext(pos), CAssertionFailure);
  list.AddTail((void*)(INT_PTR)5);
  EXPECT_EQ((INT_PTR)list.GetHead(), 5);
  EXPECT_NE(list.Find((void*)(INT_PTR)5), nullptr);
}

TEST(ListTest, TypedPointerListOwnsNothing) {
  CObList* pOwned = new CObList;
  {
    CTypedPtrList<CPtrList, CObList*> list;
    list.AddTail(pOwned);
    CObList* p = list.GetHead();
    EXPECT_EQ(p, pOwned);
    POSITION pos = list.GetHeadPosition();
    EXPECT_EQ(list.GetNext(pos), pOwned);
  }
  // The typed list is gone by now and deleted nothing, so pOwned is freed here.
  delete pOwned;
}

TEST(MapTest, SetsLooksUpAndRemovesStringKeys) {
  CMapStringToString map;
  map.SetAt("key", "value");
  map["other"] = "second";
  CString value;
  EXPECT_TRUE(map.Lookup("key", value));
  EXPECT_STREQ(value, "value");
  // Lookups are case-sensitive. Setting an existing key replaces its value without adding an
  // entry.
  EXPECT_FALSE(map.Lookup("KEY", value));
  EXPECT_EQ(map.GetCount(), 2);
  map.SetAt("key", "replaced");
  EXPECT_EQ(map.GetCount(), 2);
  EXPECT_TRUE(map.Lookup("key", value));
  EXPECT_STREQ(value, "replaced");
  // Keys compare as text, whatever buffer holds them.
  char szKey[] = {'k', 'e', 'y', 0};
  EXPECT_TRUE(map.Lookup(szKey, value));
  EXPECT_TRUE(map.RemoveKey("key"));
  EXPECT_FALSE(map.RemoveKey("key"));
  EXPECT_FALSE(map.Lookup("key", value));
  EXPECT_EQ(map.GetCount(), 1);
  map.RemoveAll();
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(MapTest, IteratesOverEveryAssociationOnce) {
  CMapWordToPtr map;
  // With 50 keys in 7 buckets, several keys share each bucket, yet iteration still returns each
  // association exactly once.
  map.InitHashTable(7);
  EXPECT_EQ(map.GetHashTableSize(), 7u);
  for (WORD w = 0; w < 50; ++w) map.SetAt((WORD)(w * 3), (void*)(INT_PTR)(w + 1000));
  int nSeen = 0;
  long long nSum = 0;
  for (POSITION pos = map.GetStartPosition(); pos != NULL;) {
    WORD key;
    void* value;
    map.GetNextAssoc(pos, key, value);
    EXPECT_EQ((INT_PTR)value, key / 3 + 1000);
    ++nSeen;
    nSum += key;
  }
  EXPECT_EQ(nSeen, 50);
  // The keys are 3 × 0 to 3 × 49, so their sum is 3 × 1225 = 3675.
  EXPECT_EQ(nSum, 3 * 49 * 50 / 2);
}

TEST(MapTest, PointerAndObjectMaps) {
  int a = 0, b = 0;
  CMapPtrToPtr map;
  map[&a] = &b;
  void* p = NULL;
  EXPECT_TRUE(map.Lookup(&a, p));
  EXPECT_EQ(p, &b);
  EXPECT_FALSE(map.Lookup(&b, p));
  CMapPtrToWord words;
  words[&a] = 7;
  WORD w = 0;
  EXPECT_TRUE(words.Lookup(&a, w));
  EXPECT_EQ(w, 7);
  CTypedPtrMap<CMapStringToPtr, CString, int*> typed;
  typed.SetAt("a", &a);
  int* pInt = NULL;
  EXPECT_TRUE(typed.Lookup("a", pInt));
  EXPECT_EQ(pInt, &a);
  POSITION pos = typed.GetStartPosition();
  CString key;
  typed.GetNextAssoc(pos, key, pInt);
  EXPECT_STREQ(key, "a");
  // After the single association, GetNextAssoc sets pos to NULL.
  EXPECT_EQ(pos, nullptr);
}

}  // namespace
