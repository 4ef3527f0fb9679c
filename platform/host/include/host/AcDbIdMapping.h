#pragma once

// Pairs of ids, source to copy, handed out after a copy of several objects.

#include <map>

#include "corvane_export.h"
#include "host/AcDbObjectId.h"

class CV_EXPORT AcDbIdMapping {
public:
    void assign(const AcDbObjectId& key, const AcDbObjectId& value) { m_pairs[key] = value; }
    // False when the key was not copied.
    bool compute(const AcDbObjectId& key, AcDbObjectId& value) const {
        const auto it = m_pairs.find(key);
        if (it == m_pairs.end()) return false;
        value = it->second;
        return true;
    }
    int numPairs() const { return static_cast<int>(m_pairs.size()); }
    const std::map<AcDbObjectId, AcDbObjectId>& pairs() const { return m_pairs; }

private:
    std::map<AcDbObjectId, AcDbObjectId> m_pairs;
};
