#pragma once

#include <bit>
#include <cstdint>

#include "host/AcGe.h"

// Whether the points are the same in every bit, a zero's sign and a NaN included: then any
// computation gives both the same answer.
inline bool SameBits(const AcGePoint3d& p, const AcGePoint3d& q) {
    return std::bit_cast<std::uint64_t>(p.x) == std::bit_cast<std::uint64_t>(q.x) &&
           std::bit_cast<std::uint64_t>(p.y) == std::bit_cast<std::uint64_t>(q.y) &&
           std::bit_cast<std::uint64_t>(p.z) == std::bit_cast<std::uint64_t>(q.z);
}
