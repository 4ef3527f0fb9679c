#pragma once

// The operations of walls (kind 0) and strip footings (kind 3).

#include "framework/CObjTrimableOp.h"

class CWallOp : public CObjTrimableOp {
public:
    int IsMyEntity(const AcDbObjectId& id) override;  // walls
    // Wall types 301 to 305 and 307 to 309; infill walls (306) have their own kind.
    int IsMyComType(int comType) override;
    int GetFilter(resbuf*& filter) override;
};

class CTJOp : public CObjTrimableOp {
public:
    int IsMyEntity(const AcDbObjectId& id) override;  // strip footings
    int IsMyComType(int comType) override;            // 501 and 502
    int GetFilter(resbuf*& filter) override;
};
