/*
 * Narrows the shared line operation to walls and to strip footings, by entity class, component
 * type and selection filter, while outline and erasing stay inherited.
 */
#include "framework/CWallOp.h"

#include "dbaccess/QdFun.h"
#include "entities/CQdAcWall.h"

int CWallOp::IsMyEntity(const AcDbObjectId& id) { return QdFun::ent::IsKindOf(id, CQdAcWall::desc()) ? 1 : 0; }

int CWallOp::IsMyComType(int comType) {
    // 305 and 307 answer 1, and 306 between them answers 0.
    return ((comType >= 301 && comType <= 305) || (comType >= 307 && comType <= 309)) ? 1 : 0;
}

int CWallOp::GetFilter(resbuf*& filter) {
    CQdAcWall::GetFilterForWall(filter);
    return 1;
}

int CTJOp::IsMyEntity(const AcDbObjectId& id) { return QdFun::ent::IsKindOf(id, CQdAcTiaoJi::desc()) ? 1 : 0; }

int CTJOp::IsMyComType(int comType) { return (comType == 501 || comType == 502) ? 1 : 0; }

int CTJOp::GetFilter(resbuf*& filter) {
    CQdAcTiaoJi::GetFilterForTiaoJi(filter);
    return 1;
}
