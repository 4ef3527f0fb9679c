#pragma once

// A plan polyline as a value: vertices with the bulge of the segment that starts at each,
// and a closed flag (a closed polyline also runs from its last vertex back to its first).

#include <vector>

#include "host/AcGe.h"

class CGePolyline {
public:
    struct Vertex {
        AcGePoint2d pt;
        double bulge = 0.0;
    };

    CGePolyline() = default;
    explicit CGePolyline(std::vector<Vertex> vertices, bool closed = false)
        : m_vertices(std::move(vertices)), m_closed(closed) {}

    int numVerts() const { return static_cast<int>(m_vertices.size()); }
    bool isClosed() const { return m_closed; }
    void setClosed(bool closed) { m_closed = closed; }
    void addVertex(const AcGePoint2d& p, double bulge = 0.0) { m_vertices.push_back({p, bulge}); }
    void addVertex(const AcGePoint3d& p, double bulge = 0.0) { addVertex(p.convert2d(), bulge); }
    const Vertex& vertex(int i) const { return m_vertices.at(static_cast<size_t>(i)); }
    Vertex& vertex(int i) { return m_vertices.at(static_cast<size_t>(i)); }
    AcGePoint2d pointAt(int i) const { return vertex(i).pt; }
    double bulgeAt(int i) const { return vertex(i).bulge; }
    void removeVertex(int i) { m_vertices.erase(m_vertices.begin() + i); }
    void clear() { m_vertices.clear(); }
    // Segments: numVerts() - 1, one more when closed; segment i runs from vertex i to the next.
    int numSegments() const {
        const int n = numVerts();
        return n < 2 ? 0 : (m_closed ? n : n - 1);
    }
    const std::vector<Vertex>& vertices() const { return m_vertices; }

private:
    std::vector<Vertex> m_vertices;
    bool m_closed = false;
};
