/*
 * Pins down the text rules of CString and its helpers: formatting, UTF-8 conversion, slicing,
 * searching, editing, comparison, raw buffer access and reading numbers. The tests share no state.
 * Edits change the string in place, and several tests run a chain of them on one string, so an
 * expected value there depends on the steps before it. Narrow literals are taken as UTF-8.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "mfc/CString.h"
#include "mfc/Utf8.h"

namespace {

// Here %s and %c take wide arguments and %S and %C narrow ones, while the prefixes h and l force
// narrow or wide. A CString or std::wstring may be passed to %s as an object, a null text prints
// as (null), and an unknown or unfinished directive is copied as it stands. A star takes its width
// or precision from the arguments: %.*f with 1 and 2.25 gives 2.2, the tie going to the even
// digit.
TEST(CStringFormat, WideConventionTable) {
    struct Case { CString got; const wchar_t* want; };
    const Case cases[] = {
        {[] { CString s; s.Format(L"墙体%s宽%d", L"QD_墙", 240); return s; }(), L"墙体QD_墙宽240"},
        {[] { CString s; s.Format(L"%S|%hs|%ls", "窄字", "ab", L"宽"); return s; }(), L"窄字|ab|宽"},
        {[] { CString s; s.Format(L"%c%C%lc", L'墙', 'x', L'体'); return s; }(), L"墙x体"},
        {[] { CString s; s.Format(L"[%-6s][%6s][%.2s]", L"墙体", L"ab", L"abcdef"); return s; }(),
         L"[墙体    ][    ab][ab]"},
        {[] { CString s; s.Format(L"%d %i %u %x %X %o", -7, 8, 4000000000u, 255, 255, 8); return s; }(),
         L"-7 8 4000000000 ff FF 10"},
        {[] { CString s; s.Format(L"%ld %lld %I64d %I64u", -5L, -6LL, 1LL << 40, 7ULL); return s; }(),
         L"-5 -6 1099511627776 7"},
        {[] { CString s; s.Format(L"%.3f|%5.2f|%-8.1f|%g|%e", 1.23456, 3.14159, 2.0, 0.5, 1234.5); return s; }(),
         L"1.235| 3.14|2.0     |0.5|1.234500e+03"},
        {[] { CString s; s.Format(L"%05d|%+d|%*d|%.*f", 42, 3, 4, 7, 1, 2.25); return s; }(),
         L"00042|+3|   7|2.2"},
        {[] { CString s; s.Format(L"100%% %s", static_cast<const wchar_t*>(nullptr)); return s; }(),
         L"100% (null)"},
        {[] { CString a(L"嵌套"); std::wstring b = L"std"; CString s; s.Format(L"%s-%s", a, b); return s; }(),
         L"嵌套-std"},
        {[] { CString s(L"x="); s.AppendFormat(L"%d,%s", 1, L"墙"); return s; }(), L"x=1,墙"},
        {[] { CString s; s.Format(L"%q %"); return s; }(), L"%q %"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.want;
}

TEST(CStringFormat, FreeFormatterIsTheSame) {
    EXPECT_EQ(cvFormat(L"\n %s,<file:%s>,<Line:%d>", L"错误", L"WallComn.cpp", 12),
              L"\n 错误,<file:WallComn.cpp>,<Line:12>");
}

// The bad input below is split into two literals before the b, because b is a hexadecimal digit
// and would otherwise be read as part of the \x80 escape.
TEST(CStringConversion, Utf8RoundTripAndBadBytes) {
    const CString chinese("墙体QD_墙 ok");
    EXPECT_EQ(chinese, L"墙体QD_墙 ok");
    EXPECT_EQ(chinese.ToUtf8(), "墙体QD_墙 ok");
    EXPECT_EQ(CString::FromUtf8(chinese.ToUtf8()), chinese);
    EXPECT_EQ(cvToUtf8(L"\U0001F600"), "\xF0\x9F\x98\x80");
    // A stray continuation byte, a cut sequence and an overlong form each give U+FFFD.
    EXPECT_EQ(cvFromUtf8("a\x80" "b"), L"a\uFFFDb");
    // E5 announces a three-byte character, but only two bytes are there. Each of them gives its
    // own U+FFFD, rather than one for the whole cut sequence.
    EXPECT_EQ(cvFromUtf8("\xE5\xA2"), L"\uFFFD\uFFFD");
    EXPECT_EQ(cvFromUtf8("\xC0\xAF"), L"\uFFFD\uFFFD");
}

// Out-of-range positions and counts are clamped and never throw, unlike indexing. A negative start
// becomes 0 without shortening the count: Mid(-3, 2) still gives two characters.
TEST(CStringPieces, ClampAtTheEdges) {
    const CString s(L"墙体ABC");
    EXPECT_EQ(s.Left(2), L"墙体");
    EXPECT_EQ(s.Left(-1), L"");
    EXPECT_EQ(s.Left(99), s);
    EXPECT_EQ(s.Right(3), L"ABC");
    EXPECT_EQ(s.Right(99), s);
    EXPECT_EQ(s.Mid(2), L"ABC");
    EXPECT_EQ(s.Mid(-3, 2), L"墙体");
    EXPECT_EQ(s.Mid(4, 10), L"C");
    EXPECT_EQ(s.Mid(9), L"");
    EXPECT_EQ(s.Mid(1, -1), L"");
}

// The commas stand at 1, 3, 4 and 6, and the length is 7. An empty text is found at a start up to
// and including the length, so 7 succeeds and 8 fails. A negative start finds nothing instead of
// being clamped.
TEST(CStringSearch, FindWithStartAndReverse) {
    const CString s(L"a,b,,墙,");
    EXPECT_EQ(s.Find(L','), 1);
    EXPECT_EQ(s.Find(L',', 2), 3);
    EXPECT_EQ(s.Find(L"墙"), 5);
    EXPECT_EQ(s.Find(L",,"), 3);
    EXPECT_EQ(s.Find(L"", 7), 7);
    EXPECT_EQ(s.Find(L"", 8), -1);
    EXPECT_EQ(s.Find(L',', 7), -1);
    EXPECT_EQ(s.Find(L',', -1), -1);
    EXPECT_EQ(s.Find(L"x"), -1);
    EXPECT_EQ(s.ReverseFind(L','), 6);
    EXPECT_EQ(s.ReverseFind(L'z'), -1);
    EXPECT_EQ(s.FindOneOf(L"b墙"), 2);
}

TEST(CStringIndex, OutOfRangeThrowsTheStaticException) {
    CString s(L"ab");
    // Reading at the length gives the terminator, but writing there throws, as the SetAt(2) check
    // at the end shows.
    EXPECT_EQ(s[2], L'\0');
    s.SetAt(1, L'墙');
    EXPECT_EQ(s, L"a墙");
    for (int bad : {-1, 3}) {
        try {
            (void)s.GetAt(bad);
            ADD_FAILURE() << "no exception at " << bad;
        } catch (CException* e) {
            EXPECT_NE(dynamic_cast<CInvalidArgException*>(e), nullptr);
            // The exception is thrown as a pointer, as in MFC, so the handler calls its Delete()
            // instead of using the delete operator.
            e->Delete();
        }
    }
    EXPECT_THROW(s.SetAt(2, L'x'), CException*);
}

TEST(CStringEdit, ReplaceRemoveInsertDelete) {
    CString s(L"墙-墙-板");
    EXPECT_EQ(s.Replace(L"墙", L"QD_墙"), 2);
    EXPECT_EQ(s, L"QD_墙-QD_墙-板");
    // An empty search text matches nothing and leaves the string alone.
    EXPECT_EQ(s.Replace(L"", L"x"), 0);
    EXPECT_EQ(s.Replace(L'-', L'+'), 2);
    EXPECT_EQ(s.Remove(L'+'), 2);
    EXPECT_EQ(s, L"QD_墙QD_墙板");
    // Insert and Delete return the new length: nine characters become 10 here. An insert position
    // past the end appends, a count past the end is cut, and a negative delete position means 0,
    // so Delete(-2, 1) removes the leading bracket.
    EXPECT_EQ(s.Insert(0, L'<'), 10);
    EXPECT_EQ(s.Insert(99, L">"), 11);
    EXPECT_EQ(s, L"<QD_墙QD_墙板>");
    EXPECT_EQ(s.Delete(1, 3), 8);
    EXPECT_EQ(s.Delete(7, 50), 7);
    EXPECT_EQ(s.Delete(-2, 1), 6);
    EXPECT_EQ(s, L"墙QD_墙板");
}

TEST(CStringEdit, TrimAndCase) {
    CString s(L" \t墙 体\r\n");
    // Trimming changes the string itself, so the one-sided trims work on copies to leave s whole
    // for the Trim below.
    EXPECT_EQ(CString(s).TrimLeft(), L"墙 体\r\n");
    EXPECT_EQ(CString(s).TrimRight(), L" \t墙 体");
    EXPECT_EQ(s.Trim(), L"墙 体");
    // Trimming stops at the first character not in the set: the x before y stays because y shields
    // it.
    EXPECT_EQ(CString(L"xx墙xyx").Trim(L'x'), L"墙xy");
    // Trimming zeros and then the point tidies a decimal. For 0.500 the second trim finds nothing
    // to do, while 2.00 would pass through 2. to 2.
    EXPECT_EQ(CString(L"0.500").TrimRight(L"0").TrimRight(L"."), L"0.5");
    EXPECT_EQ(CString(L"   ").Trim(), L"");
    EXPECT_EQ(CString(L"Qd_墙").MakeUpper(), L"QD_墙");
    EXPECT_EQ(CString(L"Qd_墙").MakeLower(), L"qd_墙");
}

TEST(CStringCompare, OrdinalAndNoCase) {
    const CString s(L"Wall");
    EXPECT_EQ(s.Compare(L"Wall"), 0);
    EXPECT_LT(s.Compare(L"Walls"), 0);
    EXPECT_GT(s.Compare(L"Wal"), 0);
    EXPECT_EQ(s.CompareNoCase(L"wALL"), 0);
    EXPECT_LT(s.CompareNoCase(L"WALLS"), 0);
    EXPECT_TRUE(s == L"Wall" && L"Wall" == s && s != CString(L"wall"));
    EXPECT_TRUE(CString(L"A") < CString(L"B") && CString(L"墙") > L"A");
    // Equal texts must hash alike for the set to merge the two equal entries.
    std::unordered_set<CString> set{CString(L"墙"), CString(L"墙"), CString(L"板")};
    EXPECT_EQ(set.size(), 2u);
}

TEST(CStringPieces, SpanAndTokenize) {
    EXPECT_EQ(CString(L"123.5mm").SpanIncluding(L"0123456789."), L"123.5");
    EXPECT_EQ(CString(L"ab;cd").SpanExcluding(L";"), L"ab");
    const CString list(L";;240,墙体;; 12,");
    CString got;
    int pos = 0;
    // Tokenize advances pos past each token and sets it to -1 only when no token is left, so the
    // loop tests pos after the call and does not lose the last one. Runs of separators count as
    // one and give no empty tokens; the space is not a separator here and stays in the last token.
    for (CString t = list.Tokenize(L";,", pos); pos != -1; t = list.Tokenize(L";,", pos))
        got += L"[" + t + L"]";
    EXPECT_EQ(got, L"[240][墙体][ 12]");
    EXPECT_EQ(pos, -1);
}

TEST(CStringBuffer, WriteThroughAndRelease) {
    CString s(L"ab");
    wchar_t* p = s.GetBuffer(10);
    wcscpy(p, L"墙体宽度");
    // Without an argument the length is measured again up to the terminator that wcscpy wrote. A
    // direct write through the pointer does not update the length by itself.
    s.ReleaseBuffer();
    EXPECT_EQ(s, L"墙体宽度");
    p = s.GetBuffer();
    p[1] = L'x';
    // An explicit length cuts the text: of the four characters, the first two remain.
    s.ReleaseBuffer(2);
    EXPECT_EQ(s, L"墙x");
}

TEST(CStringJoin, OperatorsAndArray) {
    const CString a(L"墙");
    EXPECT_EQ(a + L"体" + CString(L"QD") + L'_' + "窄", L"墙体QD_窄");
    EXPECT_EQ(L'<' + a, L"<墙");
    CStringArray names;
    names.Add(a);
    names.Add(L"板");
    EXPECT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[1], L"板");
    EXPECT_THROW(names.GetAt(2), CException*);
}

TEST(CrtConversions, NumbersFromText) {
    struct Case { const wchar_t* text; double real; int integer; };
    const Case cases[] = {
        {L"  240", 240, 240}, {L"-12.5mm", -12.5, -12}, {L"1e3", 1000, 1}, {L"3.", 3, 3},
        {L".5", 0.5, 0}, {L"abc", 0, 0}, {L"", 0, 0}, {L"0x10", 0, 0}, {L"inf", 0, 0},
        {L"99999999999", 99999999999.0, 2147483647}, {L"+7e", 7, 7},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(_wtof(c.text), c.real) << c.text;
        EXPECT_EQ(_wtoi(c.text), c.integer) << c.text;
    }
    EXPECT_EQ(_ttoi(L"-3"), -3);
    EXPECT_EQ(_wtof(nullptr), 0.0);
}

}  // namespace
