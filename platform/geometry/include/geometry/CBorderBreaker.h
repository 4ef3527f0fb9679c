#pragma once

// Breaks a set of borders at each other: at crossings and where an end of one lies on
// another (a T or an overlap). Every piece keeps its parent's attached id and tags.

#include "corvane_export.h"
#include "geometry/CGeBorder.h"

class CV_EXPORT CBorderBreaker {
public:
    explicit CBorderBreaker(double tol = 1e-6) : m_tol(tol) {}
    void append(const CGeBorder& border) { m_borders.Add(border); }
    void append(const CArray<CGeBorder>& borders) { m_borders.Append(borders); }
    void clear() { m_borders.RemoveAll(); }
    // The pieces of every border in append order, each border's pieces in running order;
    // null borders give none. Answers the number of pieces.
    int BreakAll(CArray<CGeBorder>& pieces) const;

private:
    CArray<CGeBorder> m_borders;
    double m_tol;
};
