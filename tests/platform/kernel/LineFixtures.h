/*
 * Builds flat plan borders for the line tests and checks results by their end points. Seg makes
 * one border, Borders gathers several into a CArray, and Runs compares a border with expected
 * coordinates in their order, so a border running the other way does not match. Opr shortens
 * access to the shared CGeLineOpr instance.
 */
#pragma once

#include <gtest/gtest.h>

#include "geometry/CGeBorder.h"
#include "host/AcDbObjectId.h"
#include "kernel/CGeLineOpr.h"

// Plan borders with a fake attached id and a tag, and comparisons by end points.
inline AcDbObjectId FakeId(std::intptr_t n) { return AcDbObjectId(reinterpret_cast<AcDbStub*>(n * 16)); }

inline CGeBorder Seg(double x1, double y1, double x2, double y2, std::intptr_t id = 0, double bulge = 0.0) {
    CGeBorder b(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0), bulge);
    // With id 0 no attached object is set and the tag is 0; id 3 gives tag 30.
    if (id) b.SetAttachObj(FakeId(id));
    b.SetTag1(id * 10);
    return b;
}

inline ::testing::AssertionResult Runs(const CGeBorder& b, double x1, double y1, double x2, double y2) {
    const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
    if (!b.IsNull() && p.distanceTo({x1, y1, 0}) < 1e-6 && q.distanceTo({x2, y2, 0}) < 1e-6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (b.IsNull() ? "null" : "") << " (" << p.x << "," << p.y << ")-(" << q.x
                                         << "," << q.y << ")";
}

inline CArray<CGeBorder> Borders(std::initializer_list<CGeBorder> list) {
    CArray<CGeBorder> out;
    for (const CGeBorder& b : list) out.Add(b);
    return out;
}

inline const CGeLineOpr& Opr() { return *CGeLineOpr::Instance(); }
