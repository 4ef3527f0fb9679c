/*
 * Builds wall and strip footing entities from short specs and appends them to a drawing's model
 * space. The entities are closed before their ids are returned, so tests can open them again
 * through those ids.
 */
#include "Walls.h"

#include <gtest/gtest.h>

#include "entities/CQdAcWall.h"

namespace cvt {

namespace {

template <typename T>
AcDbObjectId Append(AcDbDatabase* db, const LineSpec& spec) {
    auto* ent = new T(spec.begin, spec.end, spec.bulge, 0.0);
    EXPECT_EQ(ent->SetComId(spec.comId), 1) << "component " << spec.comId;
    // The component must be set first, because the entity takes its width from it, and the edges
    // come last because they are offset by that width.
    ent->UpdateFromDb();
    ent->UpdateEdgeByLCent();
    AcDbObjectId id;
    EXPECT_EQ(db->appendToModelSpace(ent, id), AcDb::eOk);
    ent->close();
    return id;
}

}  // namespace

AcDbObjectId AppendWall(AcDbDatabase* db, const LineSpec& spec) { return Append<CQdAcWall>(db, spec); }
AcDbObjectId AppendFooting(AcDbDatabase* db, const LineSpec& spec) { return Append<CQdAcTiaoJi>(db, spec); }

AcDbObjectId AppendEntity(AcDbDatabase* db, AcDbEntity* ent) {
    AcDbObjectId id;
    if (db->appendToModelSpace(ent, id) != AcDb::eOk) {
        ADD_FAILURE() << "append refused";
        // A refused entity still belongs to the caller; once appended it belongs to the database
        // and must not be deleted.
        delete ent;
        return AcDbObjectId();
    }
    ent->close();
    return id;
}

AcDbObjectIdArray AppendWalls(AcDbDatabase* db, std::initializer_list<LineSpec> specs) {
    AcDbObjectIdArray ids;
    for (const LineSpec& spec : specs) ids.append(AppendWall(db, spec));
    return ids;
}

}  // namespace cvt
