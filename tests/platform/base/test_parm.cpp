/*
 * Checks how parameter numbers become text, how a parameter list is searched, changed and printed,
 * and that an exception thrown by pointer keeps its text and code.
 */
#include <gtest/gtest.h>

#include "base/CParm.h"
#include "base/CPropException.h"

TEST(CParm, NumberValueKeepsThreeDecimalsWithoutTrailingZeros) {
    // Rounding comes before the zeros are cut: 100.0004 becomes 100.000 and then 100, and -0.0001
    // must lose its minus sign too.
    const struct {
        double value;
        const wchar_t* text;
    } cases[] = {{3000.0, L"3000"}, {12.5, L"12.5"}, {-1500.25, L"-1500.25"},
                 {0.12345, L"0.123"}, {-0.0001, L"0"}, {0.0, L"0"}, {-0.0, L"0"}, {100.0005, L"100.001"},
                 {100.0004, L"100"}};
    for (int pass = 0; pass < 2; ++pass)  // the second pass is answered from the kept texts
        for (const auto& c : cases) {
            CParm parm;
            parm.SetParmValue(c.value);
            EXPECT_EQ(parm.GetParmValue(), CString(c.text)) << c.value << " pass " << pass;
        }
}

TEST(CParms, LooksUpByExactNameAndPrintsInOrder) {
    CParms parms;
    parms.Add(CParm(L"mc", L"名称", L"砼墙200"));
    parms.Add(CParm(L"dbg", L"顶标高", L"3000"));
    // With an empty second text the printed line falls back to the name, giving extra:x.
    parms.Add(CParm(L"extra", L"", L"x"));

    ASSERT_NE(parms.GetParm(L"dbg"), nullptr);
    EXPECT_EQ(parms.GetParm(L"DBG"), nullptr);
    EXPECT_EQ(parms.SetParmValue(L"dbg", L"3000~3600"), 1);
    // An unknown name returns 0 and adds no entry, as the printout below shows.
    EXPECT_EQ(parms.SetParmValue(L"missing", L"1"), 0);
    EXPECT_EQ(parms.GetParmsInfo(0), CString(L"名称:砼墙200\n顶标高:3000~3600\nextra:x"));
    EXPECT_TRUE(CParms().GetParmsInfo(0).IsEmpty());
}

TEST(CPropException, CarriesTextAndCodeThroughAPointerCatch) {
    try {
        throw new CPropException(L"尺寸过短!", 0);
    } catch (CException* e) {
        auto* prop = dynamic_cast<CPropException*>(e);
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->GetText(), CString(L"尺寸过短!"));
        EXPECT_EQ(prop->GetCode(), 0);
        // The exception was made with new, so the catcher has to release it.
        e->Delete();
    }
}
