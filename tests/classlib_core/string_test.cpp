// CString: construction, searching, cutting, formatting, trimming, replacing and buffers.
#include <gtest/gtest.h>

#include <cstring>

#include "TestSupport.h"

namespace {

TEST(CStringTest, ConstructsFromCharactersPointersAndRepeats) {
  EXPECT_EQ(CString().GetLength(), 0);
  EXPECT_TRUE(CString().IsEmpty());
  EXPECT_STREQ(CString("abc"), "abc");
  // A null pointer gives an empty string.
  EXPECT_STREQ(CString((LPCSTR)NULL), "");
  EXPECT_STREQ(CString('x', 3), "xxx");
  EXPECT_STREQ(CString('x', 0), "");
  // A zero or negative repeat count gives an empty string.
  EXPECT_STREQ(CString('x', -2), "");
  // The length form copies only the first 3 characters.
  EXPECT_STREQ(CString("abcdef", 3), "abc");
  const unsigned char bytes[] = {'h', 'i', 0};
  // An unsigned char pointer is accepted as text up to its terminator.
  EXPECT_STREQ(CString(bytes), "hi");
}

TEST(CStringTest, ConcatenatesAndCompares) {
  CString s("ab");
  s += "cd";
  s += 'e';
  s += CString("f");
  EXPECT_STREQ(s, "abcdef");
  EXPECT_STREQ(CString("x") + "y", "xy");
  EXPECT_STREQ("x" + CString("y"), "xy");
  EXPECT_STREQ('x' + CString("y"), "xy");
  EXPECT_STREQ(CString("x") + 'y', "xy");

  EXPECT_TRUE(CString("abc") == "abc");
  EXPECT_TRUE("abc" == CString("abc"));
  EXPECT_TRUE(CString("abc") != "abd");
  EXPECT_TRUE(CString("abc") < CString("abd"));
  EXPECT_TRUE(CString("b") > "a");
  EXPECT_TRUE(CString("a") <= "a");
  EXPECT_TRUE(CString("a") >= "a");
  // Compare returns a sign as strcmp does. CompareNoCase ignores case, so "apple" sorts before
  // "Banana" even though 'B' precedes 'a' in ASCII.
  EXPECT_LT(CString("abc").Compare("abd"), 0);
  EXPECT_EQ(CString("abc").Compare("abc"), 0);
  EXPECT_GT(CString("abd").Compare("abc"), 0);
  EXPECT_EQ(CString("Hello").CompareNoCase("hELLO"), 0);
  EXPECT_LT(CString("apple").CompareNoCase("Banana"), 0);
  // Any non-empty string compares greater than the empty string.
  EXPECT_GT(CString("abc").Compare(""), 0);
}

TEST(CStringTest, AssignsFromItsOwnCharacters) {
  CString s("hello world");
  // The source points into s's own buffer at offset 6, so the assignment has to read those
  // characters before replacing the text. Self-assignment must also leave the text intact.
  s = (LPCSTR)s + 6;
  EXPECT_STREQ(s, "world");
  s = s;
  EXPECT_STREQ(s, "world");
}

TEST(CStringTest, FindAnswersMinusOneWhenNothingIsFound) {
  struct Case {
    const char* text;
    const char* sub;
    int start;
    int expected;
  } cases[] = {
      {"hello", "l", 0, 2},      {"hello", "l", 3, 3},     {"hello", "l", 4, -1},
      {"hello", "lo", 0, 3},     {"hello", "xyz", 0, -1},  {"", "a", 0, -1},
      {"hello", "", 0, 0},       {"hello", "o", 5, -1},    {"hello", "h", -3, 0},
      {"hello", "hello!", 0, -1}, {"hello", "", 5, 5},     {"hello", "", 6, -1},
  };
  // A start past a match skips it, and a negative start counts as 0. An empty needle is found at
  // the start while start is at most the length: 5 gives 5, 6 gives -1. A needle longer than the
  // text is never found.
  for (const Case& c : cases) {
    EXPECT_EQ(CString(c.text).Find(c.sub, c.start), c.expected) << c.text << " / " << c.sub << " from " << c.start;
  }
  EXPECT_EQ(CString("hello").Find('l'), 2);
  EXPECT_EQ(CString("hello").Find('z'), -1);
  // The search for 'o' starts at index 4, where the 'o' sits. A start of 5 or more finds nothing.
  EXPECT_EQ(CString("hello").Find('o', 4), 4);
  EXPECT_EQ(CString("hello").Find('o', 5), -1);
  EXPECT_EQ(CString("hello").Find('h', 99), -1);
  EXPECT_EQ(CString("").Find('a'), -1);
  // ReverseFind returns the index of the last match: the last dot in "a.b.c" is at 3.
  EXPECT_EQ(CString("a.b.c").ReverseFind('.'), 3);
  EXPECT_EQ(CString("abc").ReverseFind('.'), -1);
  EXPECT_EQ(CString("").ReverseFind('.'), -1);
  // FindOneOf returns the first position holding any listed character: the 'o' at 4 comes before
  // the 'w' at 6. An empty set matches nothing.
  EXPECT_EQ(CString("hello world").FindOneOf("ow"), 4);
  EXPECT_EQ(CString("hello").FindOneOf("xyz"), -1);
  EXPECT_EQ(CString("hello").FindOneOf(""), -1);
}

TEST(CStringTest, LeftMidAndRightClampToTheString) {
  CString s("abcdef");
  // Counts below zero give empty results, and counts past the end stop at the end. Mid(-2, 3)
  // starts from 0 but keeps its count of 3, giving "abc".
  struct Case {
    CString actual;
    const char* expected;
  } cases[] = {
      {s.Left(3), "abc"},      {s.Left(0), ""},         {s.Left(-1), ""},        {s.Left(99), "abcdef"},
      {s.Right(2), "ef"},      {s.Right(0), ""},        {s.Right(-5), ""},       {s.Right(99), "abcdef"},
      {s.Mid(2), "cdef"},      {s.Mid(2, 2), "cd"},     {s.Mid(6), ""},          {s.Mid(7), ""},
      {s.Mid(99, 3), ""},      {s.Mid(4, 99), "ef"},    {s.Mid(-2, 3), "abc"},   {s.Mid(1, 0), ""},
      {s.Mid(1, -4), ""},      {s.Mid(0), "abcdef"},    {CString().Mid(0), ""},  {CString().Left(2), ""},
      {s.SpanIncluding("abc"), "abc"}, {s.SpanIncluding("x"), ""}, {s.SpanExcluding("d"), "abc"},
      {s.SpanExcluding("x"), "abcdef"},
  };
  // SpanIncluding returns the leading run of characters that are in the set, and SpanExcluding the
  // leading run of characters that are not.
  for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
    EXPECT_STREQ(cases[i].actual, cases[i].expected) << "case " << i;
  }
}

TEST(CStringTest, FormatFollowsPrintf) {
  CString s;
  // %5.2f pads 3.14 to width 5, %-4s left-justifies "ab" in 4 columns, and %03d pads 7 with zeros.
  s.Format("%d|%5.2f|%s|%c|%x|%-4s|%03d", 42, 3.14159, "txt", 'Z', 255, "ab", 7);
  EXPECT_STREQ(s, "42| 3.14|txt|Z|ff|ab  |007");
  s.Format("%s", "");
  EXPECT_TRUE(s.IsEmpty());
  s.Format("100%%");
  EXPECT_STREQ(s, "100%");
  s.Format("%e", 12345.678);
  EXPECT_STREQ(s, "1.234568e+04");
  s.Format("%ld %lu", (long)-5, (unsigned long)5);
  EXPECT_STREQ(s, "-5 5");
  // A long result is not cut.
  std::string longText(5000, 'q');
  s.Format("<%s>", longText.c_str());
  // 5000 characters plus the two angle brackets make 5002.
  EXPECT_EQ(s.GetLength(), 5002);
  EXPECT_EQ(s[0], '<');
  EXPECT_EQ(s[5001], '>');
  // The string itself may be an argument.
  s = "abc";
  // Both arguments point into s's own buffer, so Format must build the result before it replaces
  // the old text.
  s.Format("%s-%s", (LPCSTR)s, (LPCSTR)s);
  EXPECT_STREQ(s, "abc-abc");
}

TEST(CStringTest, ChangesCaseAndReverses) {
  CString s("Hello, World 1");
  // Only letters change case; the digit, comma and space stay as they are.
  s.MakeUpper();
  EXPECT_STREQ(s, "HELLO, WORLD 1");
  s.MakeLower();
  EXPECT_STREQ(s, "hello, world 1");
  s.MakeReverse();
  EXPECT_STREQ(s, "1 dlrow ,olleh");
}

TEST(CStringTest, TrimsWhitespaceOrGivenCharacters) {
  CString s(" \t\r\n text \n\t ");
  // The no-argument forms remove spaces, tabs, CR and LF.
  s.TrimLeft();
  EXPECT_STREQ(s, "text \n\t ");
  s.TrimRight();
  EXPECT_STREQ(s, "text");
  // A string of only whitespace trims to empty from either side.
  CString all("   ");
  all.TrimRight();
  EXPECT_STREQ(all, "");
  all.TrimLeft();
  EXPECT_STREQ(all, "");
  CString x("xxaxx");
  // The character form strips only runs of that character, stopping at the first other one.
  x.TrimLeft('x');
  EXPECT_STREQ(x, "axx");
  x.TrimRight('x');
  EXPECT_STREQ(x, "a");
  CString set("-+=value=+-");
  // The set form strips any character in the set. TrimLeft("+-") stops at '=', while
  // TrimRight("=+-") removes "=+-" and stops at 'e'.
  set.TrimLeft("+-");
  EXPECT_STREQ(set, "=value=+-");
  set.TrimRight("=+-");
  EXPECT_STREQ(set, "=value");
  CString both("  both  ");
  both.Trim();
  EXPECT_STREQ(both, "both");
}

TEST(CStringTest, ReplaceCountsItsChanges) {
  CString s("a-b-c");
  // Replace returns the number of replacements made, and 0 when nothing matches.
  EXPECT_EQ(s.Replace('-', '+'), 2);
  EXPECT_STREQ(s, "a+b+c");
  EXPECT_EQ(s.Replace('x', 'y'), 0);
  CString t("one two one two one");
  EXPECT_EQ(t.Replace("one", "1"), 3);
  EXPECT_STREQ(t, "1 two 1 two 1");
  // An empty replacement deletes each match, which here leaves double spaces.
  EXPECT_EQ(t.Replace("two", ""), 2);
  EXPECT_STREQ(t, "1  1  1");
  // An empty search string replaces nothing and returns 0.
  EXPECT_EQ(t.Replace("", "x"), 0);
  CString grow("aaa");
  // Inserted text is not searched again, so "aaa" becomes six a's with a count of 3 instead of
  // growing without end.
  EXPECT_EQ(grow.Replace("a", "aa"), 3);
  EXPECT_STREQ(grow, "aaaaaa");
  CString removed("a,b,,c");
  // Remove deletes every instance of the character and returns how many it removed: 3 commas.
  EXPECT_EQ(removed.Remove(','), 3);
  EXPECT_STREQ(removed, "abc");
}

TEST(CStringTest, InsertsAndDeletes) {
  CString s("ace");
  // Insert returns the new length.
  EXPECT_EQ(s.Insert(1, 'b'), 4);
  EXPECT_EQ(s.Insert(3, "d"), 5);
  EXPECT_STREQ(s, "abcde");
  // An index past the end appends, and a negative index inserts at the front.
  EXPECT_EQ(s.Insert(99, "!"), 6);
  EXPECT_STREQ(s, "abcde!");
  EXPECT_EQ(s.Insert(-3, '>'), 7);
  EXPECT_STREQ(s, ">abcde!");
  // Delete returns the new length. Delete(3, 99) on "abcde" stops at the end and keeps "abc". An
  // index past the end, or a count of 0, changes nothing.
  EXPECT_EQ(s.Delete(0), 6);
  EXPECT_EQ(s.Delete(3, 99), 3);
  EXPECT_STREQ(s, "abc");
  EXPECT_EQ(s.Delete(10, 2), 3);
  EXPECT_EQ(s.Delete(1, 0), 3);
  EXPECT_STREQ(s, "abc");
}

TEST(CStringTest, BufferWritesBecomeTheString) {
  CString s("abc");
  // The buffer holds the current text and has room for at least 10 characters. ReleaseBuffer
  // without a length measures up to the first terminator, giving 7.
  char* p = s.GetBuffer(10);
  EXPECT_STREQ(p, "abc");
  strcpy(p, "longer!");
  s.ReleaseBuffer();
  EXPECT_STREQ(s, "longer!");
  EXPECT_EQ(s.GetLength(), 7);

  p = s.GetBuffer(3);
  p[2] = 'X';
  // An explicit length of 3 sets the length directly, cutting the text to "loX".
  s.ReleaseBuffer(3);
  EXPECT_STREQ(s, "loX");

  // GetBufferSetLength fixes the length at 5 with a terminator after it, so copying five bytes
  // without a terminator still yields a proper string.
  p = s.GetBufferSetLength(5);
  memcpy(p, "12345", 5);
  s.ReleaseBuffer();
  EXPECT_STREQ(s, "12345");

  CString empty;
  // Even a zero-size request returns a writable pointer to a terminator.
  p = empty.GetBuffer(0);
  EXPECT_EQ(*p, '\0');
  empty.ReleaseBuffer();
  EXPECT_TRUE(empty.IsEmpty());
}

TEST(CStringTest, IndexOutsideTheStringIsAnAssertion) {
  CString s("ab");
  EXPECT_EQ(s.GetAt(1), 'b');
  s.SetAt(0, 'z');
  EXPECT_STREQ(s, "zb");
  // Index checks raise CAssertionFailure, which EXPECT_THROW can observe. Index 2 equals the
  // length and is out of range.
  EXPECT_THROW(s.GetAt(2), CAssertionFailure);
  EXPECT_THROW(s.SetAt(-1, 'x'), CAssertionFailure);
}

TEST(CStringTest, ExtractsFieldsBetweenSeparators) {
  CString field;
  // The index counts fields from zero, and newline is the default separator. Two separators in a
  // row make an empty field that still counts.
  EXPECT_TRUE(AfxExtractSubString(field, "a\nbb\n\nccc", 1));
  EXPECT_STREQ(field, "bb");
  EXPECT_TRUE(AfxExtractSubString(field, "a\nbb\n\nccc", 2));
  EXPECT_STREQ(field, "");
  EXPECT_TRUE(AfxExtractSubString(field, "a,b", 1, ','));
  EXPECT_STREQ(field, "b");
  // An index past the last field returns FALSE and empties the output.
  EXPECT_FALSE(AfxExtractSubString(field, "a,b", 2, ','));
  EXPECT_STREQ(field, "");
}

}  // namespace
