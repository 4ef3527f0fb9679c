#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "entities/CQdAcAreaEnt.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineKinds.h"
#include "entities/CQdAcWall.h"
#include "host/AcDbDictionary.h"
#include "support/Fixture.h"

namespace {

// The binary image of an object's fields: two objects file alike when their images match.
std::vector<std::uint8_t> Image(const AcDbObject& obj) {
    AcDbMemoryFiler filer;
    EXPECT_EQ(obj.dwgOutFields(&filer), AcDb::eOk);
    return filer.buffer();
}

// A filer that is not the memory filer, passing each value to one by a virtual call: the
// fields take the general path of the filing, not the memory filer's inline one. It counts the
// values written and fails from the failAt-th on (0: never).
class ForwardingFiler : public AcDbDwgFiler {
public:
    AcDbMemoryFiler to;
    int writes = 0;
    int failAt = 0;

    AcDb::FilerType filerType() const override { return to.filerType(); }
    AcDb::ErrorStatus writeBool(bool v) override { return Wrote(to.writeBool(v)); }
    AcDb::ErrorStatus writeInt16(std::int16_t v) override { return Wrote(to.writeInt16(v)); }
    AcDb::ErrorStatus writeInt32(std::int32_t v) override { return Wrote(to.writeInt32(v)); }
    AcDb::ErrorStatus writeInt64(std::int64_t v) override { return Wrote(to.writeInt64(v)); }
    AcDb::ErrorStatus writeDouble(double v) override { return Wrote(to.writeDouble(v)); }
    AcDb::ErrorStatus writePoint2d(const AcGePoint2d& p) override { return Wrote(to.writePoint2d(p)); }
    AcDb::ErrorStatus writePoint3d(const AcGePoint3d& p) override { return Wrote(to.writePoint3d(p)); }
    AcDb::ErrorStatus writeVector3d(const AcGeVector3d& v) override { return Wrote(to.writeVector3d(v)); }
    AcDb::ErrorStatus writeString(const std::wstring& s) override { return Wrote(to.writeString(s)); }
    AcDb::ErrorStatus writeHandle(AcDbHandle h) override { return Wrote(to.writeHandle(h)); }
    AcDb::ErrorStatus writeObjectId(const AcDbObjectId& id) override { return Wrote(to.writeObjectId(id)); }
    AcDb::ErrorStatus readBool(bool* v) override { return to.readBool(v); }
    AcDb::ErrorStatus readInt16(std::int16_t* v) override { return to.readInt16(v); }
    AcDb::ErrorStatus readInt32(std::int32_t* v) override { return to.readInt32(v); }
    AcDb::ErrorStatus readInt64(std::int64_t* v) override { return to.readInt64(v); }
    AcDb::ErrorStatus readDouble(double* v) override { return to.readDouble(v); }
    AcDb::ErrorStatus readPoint2d(AcGePoint2d* p) override { return to.readPoint2d(p); }
    AcDb::ErrorStatus readPoint3d(AcGePoint3d* p) override { return to.readPoint3d(p); }
    AcDb::ErrorStatus readVector3d(AcGeVector3d* v) override { return to.readVector3d(v); }
    AcDb::ErrorStatus readString(std::wstring* s) override { return to.readString(s); }
    AcDb::ErrorStatus readHandle(AcDbHandle* h) override { return to.readHandle(h); }
    AcDb::ErrorStatus readObjectId(AcDbObjectId* id) override { return to.readObjectId(id); }

private:
    AcDb::ErrorStatus Wrote(AcDb::ErrorStatus es) {
        if (++writes == failAt) setFilerStatus(AcDb::eFilerError);
        return filerStatus();
    }
};

AcDbPolyline Square(double size) {
    AcDbPolyline pl;
    pl.addVertexAt(0, AcGePoint2d(0, 0), 0.2);
    pl.addVertexAt(1, AcGePoint2d(size, 0));
    pl.addVertexAt(2, AcGePoint2d(size, size));
    pl.addVertexAt(3, AcGePoint2d(0, size));
    pl.setClosed(true);
    return pl;
}

using Fill = std::function<void(CQdAcEntity&)>;

// Sets every field the common bases hold to a value other than its default.
void FillCommon(CQdAcEntity& e, int comId) {
    e.SetComId(comId);
    e.SetName(L"名称 1");
    e.SetMirror(1);
    e.InitTextPosition(120);
    if (auto* line = CQdAcLineEnt::cast(&e)) {
        if (!CQdAcOneLineEnt::cast(&e)) {
            line->addVertexAt(0, AcGePoint2d(1, 2), 0.3);
            line->addVertexAt(1, AcGePoint2d(500, 20));
            line->addVertexAt(2, AcGePoint2d(900, 300));
        }
        line->setWidth(250);
        line->SetLeftWidth(70);
    }
    if (auto* one = CQdAcOneLineEnt::cast(&e)) {
        one->setStartPoint(AcGePoint3d(10, 20, 0));
        one->setEndPoint(AcGePoint3d(3000, 40, 0));
        one->SetBulge(0.1);
        one->SetBGMode(3);
        one->SetDibg(-100, -200);
        one->SetDingbg(2900, 3100);
    }
    if (auto* t = CQdAcTrimableEnt::cast(&e)) {
        t->UpdateEdgeByLCent();
        t->SetBeginClose(0);
        t->SetCornerBegin(AcGePoint3d(-30, 5, 0));
        t->SetCornerEnd(AcGePoint3d(3050, 45, 0));
    }
    if (auto* d = CQdAcDotEnt::cast(&e)) {
        d->SetInsertPt(AcGePoint3d(700, 800, 0));
        d->SetVctX(AcGeVector3d(0, 1, 0));
        d->SetBGMode(1);
        d->SetDiBG(-50);
        d->SetDingBG(2950);
    }
    if (auto* p = CQdAcDotPolyEnt::cast(&e)) p->SetJmActual(Square(300), AcGePoint3d(0, 0, 0));
    if (auto* a = CQdAcAreaEnt::cast(&e)) {
        a->SetOutline(Square(4000));
        a->SetThickness(120);
        a->SetTop(3000);
        a->SetSlope(0.01, -0.02);
    }
}

struct FilingCase {
    AcRxClass* cls;
    int comId;
    Fill own;  // the class's own fields
};

std::vector<FilingCase> Cases() {
    CArray<CGeBorder> branches;
    branches.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(500, 0, 0)));
    branches.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 500, 0), 0.2));
    return {
        {CQdAcWall::desc(), 1,
         [](CQdAcEntity& e) {
             auto& w = static_cast<CQdAcWall&>(e);
             w.SetQH(240);
             w.SetTopQH(180);
             w.SetXQiang(1);
             w.SetVctDir(AcGeVector3d(100, 0, 3000));
             w.SetArrowDir(2);
             w.SetLeanAngBegin(0.3);
             w.SetLeanAngEnd(-0.2);
             w.SetBordersForLean(CGeBorder(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0)),
                                 CGeBorder(AcGePoint3d(3, 3, 0), AcGePoint3d(4, 4, 0), 0.4));
         }},
        {CQdAcTiaoJi::desc(), 12,
         [](CQdAcEntity& e) {
             static_cast<CQdAcTiaoJi&>(e).SetPianXiang(1);
             static_cast<CQdAcTiaoJi&>(e).SetOutter(1);
         }},
        {CQdAcTcq::desc(), 7, nullptr},
        {CQdAcLiang::desc(), 1, [](CQdAcEntity& e) { static_cast<CQdAcLiang&>(e).SetHeight(600); }},
        {CQdAcLiangZZ::desc(), 1, nullptr},
        {CQdAcWQWBX::desc(), 14, [](CQdAcEntity& e) { static_cast<CQdAcWQWBX&>(e).SetManPu(1); }},
        {CQdAcManPu::desc(), 15, nullptr},
        {CQdAcBwc::desc(), 1, nullptr},
        {CQdAcWallDerocate::desc(), 1, nullptr},
        {CQdAcJiaYe_QB::desc(), 17,
         [](CQdAcEntity& e) {
             auto& qb = static_cast<CQdAcJiaYe_QB&>(e);
             qb.SetBanHandle(AcDbHandle(0x2A));
             static_cast<OdBGLine_JD*>(qb.GetBGData())->SetDingBGArr(std::vector<double>{3300, 3250, 3200});
         }},
        {CQdAcJiaYe_QQ::desc(), 16,
         [](CQdAcEntity& e) {
             static_cast<CQdAcJiaYe_QQ&>(e).SetWallHandle1(AcDbHandle(0x1F));
             static_cast<CQdAcJiaYe_QQ&>(e).SetWallHandle2(AcDbHandle(0x20));
         }},
        {CQdAcPole::desc(), 19, nullptr},
        {CQdAcDwhEnt::desc(), 1, [](CQdAcEntity& e) { static_cast<CQdAcDwhEnt&>(e).SetSize(900, 240); }},
        {CQdAcMKQ::desc(), 11,
         [](CQdAcEntity& e) {
             auto& m = static_cast<CQdAcMKQ&>(e);
             m.SetLength(1500);
             m.SetThickness(300);
             m.SetJmDirc(0);
         }},
        {CQdAcQtjj_Zj::desc(), 18,
         [branches](CQdAcEntity& e) {
             auto& z = static_cast<CQdAcQtjj_Zj&>(e);
             z.SetBranch(branches, 1);
             z.SetInsectType(CQdAcQtjj_Zj::L);
         }},
        {CQdAcBan::desc(), 22, nullptr},
        {CQdAcMtjc::desc(), 23, nullptr},
    };
}

class EntityFiling : public cvt::ProjectDrawingTest {
protected:
    std::unique_ptr<CQdAcEntity> Filled(const FilingCase& c) {
        std::unique_ptr<CQdAcEntity> e(CQdAcEntity::cast(c.cls->create()));
        FillCommon(*e, c.comId);
        if (c.own) c.own(*e);
        return e;
    }
};

// Every field of every class comes back from both filers; a fresh object files differently,
// so the comparison sees the fields.
TEST_F(EntityFiling, RoundTripInBothFilers) {
    for (const FilingCase& c : Cases()) {
        SCOPED_TRACE(std::wstring(c.cls->name()));
        const std::unique_ptr<CQdAcEntity> source = Filled(c);
        EXPECT_EQ(source->GetComId(), c.comId);
        const std::vector<std::uint8_t> image = Image(*source);

        std::unique_ptr<CQdAcEntity> blank(CQdAcEntity::cast(c.cls->create()));
        EXPECT_NE(Image(*blank), image);

        AcDbMemoryFiler dwg;
        ASSERT_EQ(source->dwgOutFields(&dwg), AcDb::eOk);
        dwg.rewind();
        std::unique_ptr<CQdAcEntity> fromDwg(CQdAcEntity::cast(c.cls->create()));
        ASSERT_EQ(fromDwg->dwgInFields(&dwg), AcDb::eOk);
        EXPECT_TRUE(dwg.atEnd());
        EXPECT_EQ(Image(*fromDwg), image);

        AcDbDxfMemoryFiler dxfOut(db());
        ASSERT_EQ(source->dxfOutFields(&dxfOut), AcDb::eOk);
        AcDbDxfMemoryFiler dxfIn(db(), dxfOut.items());
        std::unique_ptr<CQdAcEntity> fromDxf(CQdAcEntity::cast(c.cls->create()));
        ASSERT_EQ(fromDxf->dxfInFields(&dxfIn), AcDb::eOk) << dxfIn.errorMessage();
        EXPECT_EQ(Image(*fromDxf), image);

        AcDbPolyline a, b;
        EXPECT_EQ(source->GetBound(a), fromDxf->GetBound(b));
        EXPECT_TRUE(source->IsSame(fromDxf.get(), 1e-9));
    }
}

// A DXF section that is cut short or holds a foreign item is reported, never read past.
TEST_F(EntityFiling, DamagedDxfSectionsAreReported) {
    const std::unique_ptr<CQdAcEntity> wall = Filled(Cases()[0]);
    AcDbDxfMemoryFiler out(db());
    ASSERT_EQ(wall->dxfOutFields(&out), AcDb::eOk);
    AcDbTypedValueList items = out.items();

    AcDbTypedValueList shortened(items.begin(), items.end() - 3);
    AcDbDxfMemoryFiler cut(db(), shortened);
    CQdAcWall a;
    EXPECT_EQ(a.dxfInFields(&cut), AcDb::eInvalidDxfCode);
    EXPECT_FALSE(cut.errorMessage().empty());

    items[items.size() - 2] = AcDbTypedValue(300, L"not a number");
    AcDbDxfMemoryFiler wrong(db(), items);
    CQdAcWall b;
    EXPECT_EQ(b.dxfInFields(&wrong), AcDb::eInvalidDxfCode);

    AcDbTypedValueList huge = out.items();
    for (size_t i = 0; i < huge.size(); ++i)
        if (huge[i] == AcDbTypedValue(100, L"CQdAcLineEnt")) huge[i + 3] = AcDbTypedValue(90, 1 << 30);
    AcDbDxfMemoryFiler absurd(db(), huge);
    CQdAcWall c;
    EXPECT_NE(c.dxfInFields(&absurd), AcDb::eOk);
}

// Straight into the memory filer or value by value through another filer, the bytes are the
// same, so copies and undo snapshots hold what any binary filer would be given.
TEST_F(EntityFiling, MemoryFilerGetsTheBytesOfTheGeneralPath) {
    for (const FilingCase& c : Cases()) {
        SCOPED_TRACE(std::wstring(c.cls->name()));
        const std::unique_ptr<CQdAcEntity> source = Filled(c);
        ForwardingFiler general;
        ASSERT_EQ(source->dwgOutFields(&general), AcDb::eOk);
        EXPECT_EQ(general.to.buffer(), Image(*source));
    }
    // A name holding a null character is filed up to it either way.
    CQdAcWall wall(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 0.0, 200.0);
    wall.SetName(CString(std::wstring(L"Q1") + L'\0' + L"kept out"));
    ForwardingFiler general;
    ASSERT_EQ(wall.dwgOutFields(&general), AcDb::eOk);
    EXPECT_EQ(general.to.buffer(), Image(wall));
    wall.SetName(L"Q1");
    EXPECT_EQ(general.to.buffer(), Image(wall));

    // Lists of ids, which the memory filer takes in a loop of its own, come out id by id in order.
    AcDbObjectIdArray ids;
    for (int i = 0; i < 3; ++i) {
        auto* dict = new AcDbDictionary();
        AcDbObjectId id;
        ASSERT_EQ(db()->addAcDbObject(dict, id), AcDb::eOk);
        dict->close();
        ids.append(id);
    }
    CQdAcWall holder(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 0.0, 200.0);
    holder.SetRelative(ids);
    holder.AppendDWH(ids[2]);
    holder.AppendDWH(ids[0]);
    ForwardingFiler withIds;
    ASSERT_EQ(holder.dwgOutFields(&withIds), AcDb::eOk);
    EXPECT_EQ(withIds.to.buffer(), Image(holder));
}

// A filer failing within a class's section ends the filing with that section, as each class's
// filing does not run after a failed parent: the values filed are those up to the end of one
// of the sections, the host's and then one per class of the walls' tree.
TEST_F(EntityFiling, FailedFilerEndsTheFilingWithItsSection) {
    CQdAcWall wall(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 0.0, 200.0);
    ForwardingFiler whole;
    ASSERT_EQ(wall.dwgOutFields(&whole), AcDb::eOk);
    std::set<int> ends;
    int last = 0;
    for (int n = 1; n <= whole.writes; ++n) {
        ForwardingFiler failing;
        failing.failAt = n;
        EXPECT_EQ(wall.dwgOutFields(&failing), AcDb::eFilerError);
        EXPECT_GE(failing.writes, std::max(n, last));
        last = failing.writes;
        ends.insert(failing.writes);
    }
    EXPECT_EQ(ends.size(), 6u);  // the host's, CQdAcEntity, line, one line, trimmable, wall
    EXPECT_EQ(*ends.rbegin(), whole.writes);
}

// A clone made through the host's filing is the same entity.
// An undo mark's filer keeps a run of fields that are all zero as one tag. Read back into an
// object that differs from the one filed, every field of every class is as filed: runs of zeros,
// filled runs, and a run holding only a negative zero or a single value.
TEST_F(EntityFiling, PackedZeroRunsReadBackAsFiled) {
    const auto packed = [](const CQdAcEntity& source) {
        AcDbMemoryFiler filer(AcDb::kUndoFiler, AcDbMemoryFiler::Form::kPacked);
        EXPECT_EQ(source.dwgOutFields(&filer), AcDb::eOk);
        return filer.buffer();
    };
    const auto expectReadBack = [&packed](const CQdAcEntity& source, CQdAcEntity& into) {
        AcDbMemoryFiler filer(AcDb::kUndoFiler);
        filer.setBuffer(packed(source));
        ASSERT_EQ(into.dwgInFields(&filer), AcDb::eOk);
        EXPECT_TRUE(filer.atEnd());
        EXPECT_EQ(Image(into), Image(source));
    };
    for (const FilingCase& c : Cases()) {
        SCOPED_TRACE(std::wstring(c.cls->name()));
        const std::unique_ptr<CQdAcEntity> filled = Filled(c);
        const std::unique_ptr<CQdAcEntity> blank(CQdAcEntity::cast(c.cls->create()));
        expectReadBack(*blank, *Filled(c));
        expectReadBack(*filled, *std::unique_ptr<CQdAcEntity>(CQdAcEntity::cast(c.cls->create())));
    }

    CQdAcWall plain(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 0.0, 200.0);
    AcDbMemoryFiler tagged(AcDb::kUndoFiler);
    ASSERT_EQ(plain.dwgOutFields(&tagged), AcDb::eOk);
    EXPECT_LT(packed(plain).size(), tagged.buffer().size());

    CQdAcWall leaned(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 0.0, 200.0);
    leaned.SetLeanAngBegin(0.25);
    leaned.SetDibg(-0.0, 0.0);
    CQdAcWall negativeZero(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 0.0, 200.0);
    negativeZero.SetLeanAngEnd(-0.0);
    for (const CQdAcWall* wall : {&leaned, &negativeZero}) {
        CQdAcWall back(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 0.0, 200.0);
        expectReadBack(*wall, back);
    }
    CQdAcWall back(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 0.0, 200.0);
    back.SetLeanAngEnd(1.0);
    expectReadBack(negativeZero, back);
    EXPECT_TRUE(std::signbit(back.GetLeanAngEnd()));
}

// An undo snapshot files the entity's name as its lasting copy and gives back the very text,
// as it also does for the layer and line type; a copy files the name up to its first null.
TEST_F(EntityFiling, PackedNamesComeBackAsTheyWere) {
    const std::wstring name = std::wstring(L"Q1") + L'\0' + L"tail";
    CQdAcWall wall(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 0.0, 200.0);
    wall.SetName(CString(name));
    ASSERT_EQ(wall.setLinetype(L"Dashed"), AcDb::eOk);
    AcDbMemoryFiler packed(AcDb::kUndoFiler, AcDbMemoryFiler::Form::kPacked);
    ASSERT_EQ(wall.dwgOutFields(&packed), AcDb::eOk);

    CQdAcWall back(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 0.0, 200.0);
    back.SetName(L"other");
    AcDbMemoryFiler reader(AcDb::kUndoFiler);
    reader.setBuffer(packed.buffer());
    ASSERT_EQ(back.dwgInFields(&reader), AcDb::eOk);
    EXPECT_EQ(back.GetName().str(), name);
    EXPECT_STREQ(back.linetype(), L"Dashed");
    EXPECT_EQ(&back.GetName(), &wall.GetName()) << "one lasting copy of a text";

    std::unique_ptr<AcRxObject> copy(wall.clone());
    EXPECT_EQ(CQdAcEntity::cast(copy.get())->GetName().str(), L"Q1");
}

TEST_F(EntityFiling, CloneKeepsEveryField) {
    for (const FilingCase& c : Cases()) {
        SCOPED_TRACE(std::wstring(c.cls->name()));
        const std::unique_ptr<CQdAcEntity> source = Filled(c);
        std::unique_ptr<AcRxObject> copy(source->clone());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->isA(), c.cls);
        EXPECT_EQ(Image(*AcDbObject::cast(copy.get())), Image(*source));
    }
}

}  // namespace
