// Result buffers and their lists.
#include "host/resbuf.h"

#include <cstdarg>
#include <cstring>
#include <cwchar>

#include "host/aced.h"

namespace {

enum class ValueKind { kNone, kText, kPoint, kReal, kShort, kLong, kName };

bool In(int code, int low, int high) { return code >= low && code <= high; }

ValueKind KindOf(int type) {
    if (In(type, 0, 9) || In(type, 100, 109) || In(type, 300, 309) || In(type, 410, 419) ||
        In(type, 1000, 1009) || type == -4 || type == RTSTR)
        return ValueKind::kText;
    if (In(type, 10, 19) || In(type, 1010, 1019) || type == RTPOINT || type == RT3DPOINT)
        return ValueKind::kPoint;
    if (In(type, 38, 59) || In(type, 140, 149) || In(type, 1040, 1042) || type == RTREAL || type == RTANG)
        return ValueKind::kReal;
    if (In(type, 60, 79) || In(type, 170, 179) || In(type, 270, 289) || type == 1070 || type == RTSHORT)
        return ValueKind::kShort;
    if (In(type, 90, 99) || type == 1071 || type == RTLONG) return ValueKind::kLong;
    if (type == RTENAME || type == RTPICKS) return ValueKind::kName;
    return ValueKind::kNone;
}

ACHAR* CopyText(const ACHAR* text) {
    const size_t length = text ? std::wcslen(text) : 0;
    auto* copy = new ACHAR[length + 1];
    if (text) std::wmemcpy(copy, text, length);
    copy[length] = L'\0';
    return copy;
}

}  // namespace

resbuf* acutNewRb(int type) {
    if (KindOf(type) == ValueKind::kNone) return nullptr;
    auto* rb = new resbuf{};
    rb->restype = static_cast<short>(type);
    return rb;
}

resbuf* acutBuildList(int rtype, ...) {
    va_list args;
    va_start(args, rtype);
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (int type = rtype; type != 0 && type != RTNONE; type = va_arg(args, int)) {
        if (type == RTDXF0) type = 0;  // group code 0, which cannot be written since 0 ends the list
        resbuf* rb = acutNewRb(type);
        if (!rb) {
            acutRelRb(head);
            head = nullptr;
            break;
        }
        switch (KindOf(type)) {
            case ValueKind::kText: rb->resval.rstring = CopyText(va_arg(args, const ACHAR*)); break;
            case ValueKind::kPoint: std::memcpy(rb->resval.rpoint, va_arg(args, const ads_real*), sizeof(ads_point)); break;
            case ValueKind::kReal: rb->resval.rreal = va_arg(args, double); break;
            case ValueKind::kShort: rb->resval.rint = static_cast<short>(va_arg(args, int)); break;
            case ValueKind::kLong: rb->resval.rlong = va_arg(args, std::int32_t); break;
            case ValueKind::kName: std::memcpy(rb->resval.rlname, va_arg(args, const std::int64_t*), sizeof(ads_name)); break;
            case ValueKind::kNone: break;
        }
        *tail = rb;
        tail = &rb->rbnext;
    }
    va_end(args);
    return head;
}

int acutRelRb(resbuf* rb) {
    while (rb) {
        resbuf* next = rb->rbnext;
        if (KindOf(rb->restype) == ValueKind::kText) delete[] rb->resval.rstring;
        delete rb;
        rb = next;
    }
    return RTNORM;
}
