#pragma once

// Integer conversions that never wrap: values outside the target range are clamped and
// non-finite floating values give 0.

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace QdCast {

template <typename To, typename From>
To ToIntegral(From v) {
    using Lim = std::numeric_limits<To>;
    if constexpr (std::floating_point<From>) {
        if (!std::isfinite(v)) return To{0};
        if (v <= static_cast<From>(Lim::min())) return Lim::min();
        if (v >= static_cast<From>(Lim::max())) return Lim::max();
        return static_cast<To>(v);  // truncates toward zero
    } else {
        if (std::cmp_less(v, Lim::min())) return Lim::min();
        if (std::cmp_greater(v, Lim::max())) return Lim::max();
        return static_cast<To>(v);
    }
}

template <typename From>
int ToInt(From v) { return ToIntegral<int>(v); }

template <typename From>
long long ToInt64(From v) { return ToIntegral<long long>(v); }

template <typename From>
unsigned ToUInt(From v) { return ToIntegral<unsigned>(v); }

}  // namespace QdCast
