// Prompts answered from script lines: points, distances, numbers, texts, keywords, empty
// input, cancel, malformed input and the end of the script.
#include <cwchar>

#include "test_input_support.h"

namespace {

using Input = ScriptedInput;

AcGePoint3d P(const ads_point p) { return {p[0], p[1], p[2]}; }

TEST_F(Input, PointLinesAbsoluteRelativeAndThreeD) {
    Script({L"10,20", L"@5,-5", L"  1,2,3  "});
    ads_point p;
    ASSERT_EQ(acedGetPoint(nullptr, L"\nFirst: ", p), RTNORM);
    EXPECT_EQ(P(p), AcGePoint3d(10, 20, 0));
    ASSERT_EQ(acedGetPoint(nullptr, L"\nNext: ", p), RTNORM);
    EXPECT_EQ(P(p), AcGePoint3d(15, 15, 0));
    ASSERT_EQ(acedGetPoint(nullptr, L"\nThird: ", p), RTNORM);
    EXPECT_EQ(P(p), AcGePoint3d(1, 2, 3));
    EXPECT_NE(Log().find(L"\nFirst: 10,20\nNext: @5,-5"), std::wstring::npos) << "prompts and answers go to the log";
}

TEST_F(Input, EmptyCancelAndEndOfScript) {
    Script({L"", L"^C"});
    ads_point p;
    EXPECT_EQ(acedGetPoint(nullptr, L"\nA: ", p), RTNONE);
    EXPECT_EQ(acedGetPoint(nullptr, L"\nB: ", p), RTCAN);
    EXPECT_FALSE(Ended());
    EXPECT_EQ(acedGetPoint(nullptr, L"\nC: ", p), RTCAN);
    EXPECT_TRUE(Ended());
}

TEST_F(Input, NoNullBitPromptsAgainAfterEmptyLine) {
    Script({L"", L"3,4"});
    acedInitGet(RSG_NONULL, nullptr);
    ads_point p;
    ASSERT_EQ(acedGetPoint(nullptr, L"\nPoint: ", p), RTNORM);
    EXPECT_EQ(P(p), AcGePoint3d(3, 4, 0));
    // The bits apply to one call only.
    Script({L""});
    EXPECT_EQ(acedGetPoint(nullptr, L"\nPoint: ", p), RTNONE);
}

TEST_F(Input, MalformedLinesAreExplainedAndAskedAgain) {
    struct Case {
        const wchar_t* bad;
        const wchar_t* message;
    };
    const Case cases[] = {{L"abc", L"Point or option keyword required."}, {L"1,2,3,4", L"Point or option keyword required."},
                          {L"1,,2", L"Point or option keyword required."}};
    for (const Case& c : cases) {
        cvhost::ClearCommandLog();
        Script({c.bad, L"7,8"});
        ads_point p;
        ASSERT_EQ(acedGetPoint(nullptr, L"\nPoint: ", p), RTNORM) << c.bad;
        EXPECT_EQ(P(p), AcGePoint3d(7, 8, 0));
        EXPECT_NE(Log().find(c.message), std::wstring::npos) << c.bad;
    }
}

TEST_F(Input, KeywordsMatchPrefixesWithoutCaseAndAnswerGlobalNames) {
    struct Case {
        const wchar_t* list;
        const wchar_t* typed;
        const wchar_t* answer;
    };
    const Case cases[] = {{L"Reverse Undo", L"r", L"Reverse"}, {L"Reverse Undo", L"UNDO", L"Undo"},
                          {L"Yes No _ Y N", L"no", L"N"},       {L"A B", L"b", L"B"},
                          {L"LAst List", L"la", L"LAst"},       {L"LAst List", L"li", L"List"}};
    for (const Case& c : cases) {
        Script({c.typed});
        acedInitGet(0, c.list);
        ads_point p;
        ASSERT_EQ(acedGetPoint(nullptr, L"\nPoint or keyword: ", p), RTKWORD) << c.typed;
        ACHAR keyword[32];
        ASSERT_EQ(acedGetInput(keyword), RTNORM);
        EXPECT_STREQ(keyword, c.answer) << c.typed;
    }
}

TEST_F(Input, OtherBitTurnsAnyTextIntoKeywordInput) {
    Script({L"whatever it is"});
    acedInitGet(RSG_OTHER, nullptr);
    double d = 0;
    ASSERT_EQ(acedGetReal(L"\nValue: ", &d), RTKWORD);
    ACHAR text[32];
    ASSERT_EQ(acedGetInput(text), RTNORM);
    EXPECT_STREQ(text, L"whatever it is");
    EXPECT_EQ(Log().find(L"Requires numeric value"), std::wstring::npos);
}

TEST_F(Input, DistanceFromNumberOrPoints) {
    const ads_point base = {1, 1, 0};
    Script({L"2.5", L"4,5", L"-1", L"3", L"0,0", L"6,8"});
    double d = 0;
    ASSERT_EQ(acedGetDist(base, L"\nDistance: ", &d), RTNORM);
    EXPECT_DOUBLE_EQ(d, 2.5);
    ASSERT_EQ(acedGetDist(base, L"\nDistance: ", &d), RTNORM);
    EXPECT_DOUBLE_EQ(d, 5.0) << "a point answers with its distance from the base point";
    acedInitGet(RSG_NONEG, nullptr);
    ASSERT_EQ(acedGetDist(base, L"\nDistance: ", &d), RTNORM);
    EXPECT_DOUBLE_EQ(d, 3.0) << "a negative distance is refused under the no-negative bit";
    ASSERT_EQ(acedGetDist(nullptr, L"\nDistance: ", &d), RTNORM);
    EXPECT_DOUBLE_EQ(d, 10.0) << "without a base point a second point is asked for";
}

TEST_F(Input, IntegersAndReals) {
    Script({L"12", L"1.5", L"0", L"4", L"-2.25e1"});
    int i = 0;
    ASSERT_EQ(acedGetInt(L"\nCount: ", &i), RTNORM);
    EXPECT_EQ(i, 12);
    acedInitGet(RSG_NOZERO, nullptr);
    ASSERT_EQ(acedGetInt(L"\nCount: ", &i), RTNORM);
    EXPECT_EQ(i, 4) << "1.5 is no integer, 0 is refused under the no-zero bit";
    EXPECT_NE(Log().find(L"Requires an integer value."), std::wstring::npos);
    EXPECT_NE(Log().find(L"Value must be nonzero."), std::wstring::npos);
    double r = 0;
    ASSERT_EQ(acedGetReal(L"\nValue: ", &r), RTNORM);
    EXPECT_DOUBLE_EQ(r, -22.5);
}

TEST_F(Input, StringsKeepInnerBlanksAndMayBeEmpty) {
    Script({L"  wall  type A ", L""});
    ACHAR text[64];
    ASSERT_EQ(acedGetString(1, L"\nName: ", text), RTNORM);
    EXPECT_STREQ(text, L"wall  type A");
    ASSERT_EQ(acedGetString(0, L"\nName: ", text), RTNORM);
    EXPECT_STREQ(text, L"");
    Script({L"far too long for this buffer", L"ok"});
    ACHAR small[8];
    ASSERT_EQ(acedGetString(1, L"\nName: ", small), RTNORM);
    EXPECT_STREQ(small, L"ok");
}

TEST_F(Input, KwordAcceptsOnlyListedKeywords) {
    Script({L"x", L"a", L""});
    ACHAR kw[16];
    acedInitGet(0, L"A B");
    ASSERT_EQ(acedGetKword(L"\nMode [A/B]<B>: ", kw), RTNORM);
    EXPECT_STREQ(kw, L"A");
    EXPECT_NE(Log().find(L"Invalid option keyword."), std::wstring::npos);
    acedInitGet(0, L"A B");
    EXPECT_EQ(acedGetKword(L"\nMode [A/B]<B>: ", kw), RTNONE);
}

TEST_F(Input, CornerNeedsBasePoint) {
    Script({L"5,5"});
    ads_point p;
    EXPECT_EQ(acedGetCorner(nullptr, L"\nCorner: ", p), RTERROR);
    const ads_point base = {0, 0, 0};
    ASSERT_EQ(acedGetCorner(base, L"\nCorner: ", p), RTNORM);
    EXPECT_EQ(P(p), AcGePoint3d(5, 5, 0));
}

TEST_F(Input, CommentsDialogAndMessageBoxLinesNeverAnswerPrompts) {
    std::wstring atOnce;
    cvhost::SetModelessHandler(207, [&](const std::wstring& rest) {
        atOnce = rest;
        return true;
    });
    Script({L"; a comment", L"dialog 202 set 1001 靠右", L"msgbox 6", L"dialog 207 press 203", L"dialog x y", L"5"});
    int i = 0;
    ASSERT_EQ(acedGetInt(L"\nCount: ", &i), RTNORM);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(atOnce, L"press 203") << "a shown modeless dialog gets its line at once";
    std::wstring rest;
    ASSERT_TRUE(cvhost::TakeDialogLine(202, rest));
    EXPECT_EQ(rest, L"set 1001 靠右");
    EXPECT_FALSE(cvhost::TakeDialogLine(207, rest));
    ASSERT_TRUE(cvhost::TakeMessageBoxAnswer(rest));
    EXPECT_EQ(rest, L"6");
    EXPECT_NE(Log().find(L"Ignored dialog line without a dialog id"), std::wstring::npos);
    cvhost::SetModelessHandler(207, nullptr);
}

TEST_F(Input, InputPendingIsSetByTheHost) {
    EXPECT_FALSE(acedIsInputPending());
    cvhost::SetInputPending(true);
    EXPECT_TRUE(acedIsInputPending());
    cvhost::SetInputPending(false);
}

TEST(ResultBuffers, BuildListTakesTypedValuesAndFreesTexts) {
    const ads_point pt = {1, 2, 3};
    resbuf* list = acutBuildList(RTDXF0, L"LINE", 8, L"QD_墙", 10, pt, 40, 1.5, 62, 3, 90, 70000, 0);
    ASSERT_NE(list, nullptr);
    const resbuf* rb = list;
    EXPECT_EQ(rb->restype, 0);
    EXPECT_STREQ(rb->resval.rstring, L"LINE");
    rb = rb->rbnext;
    EXPECT_STREQ(rb->resval.rstring, L"QD_墙");
    rb = rb->rbnext;
    EXPECT_EQ(rb->resval.rpoint[2], 3.0);
    rb = rb->rbnext;
    EXPECT_EQ(rb->resval.rreal, 1.5);
    rb = rb->rbnext;
    EXPECT_EQ(rb->resval.rint, 3);
    rb = rb->rbnext;
    EXPECT_EQ(rb->resval.rlong, 70000);
    EXPECT_EQ(rb->rbnext, nullptr);
    EXPECT_EQ(acutRelRb(list), RTNORM);
    EXPECT_EQ(acutBuildList(12345, 1.0, 0), nullptr) << "an unknown type builds nothing";
}

}  // namespace
