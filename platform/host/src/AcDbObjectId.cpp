/*
 * Answers queries about an object id through its stub and converts handles to and from hexadecimal
 * text. The queries go through isValid, which asks whether the stub is live before reading it, so
 * a null or dead id gives false, null or a default handle.
 */
#include "host/AcDbObjectId.h"

#include <cstdio>

#include "AcDbStub.h"
#include "host/AcDbDatabase.h"

namespace {
const AcDbStub* liveStub(const AcDbStub* stub) { return AcDbStub::isLive(stub) ? stub : nullptr; }
}  // namespace

const AcDbObjectId AcDbObjectId::kNull;

bool AcDbObjectId::isValid() const {
    const AcDbStub* s = liveStub(m_stub);
    return s != nullptr && s->object != nullptr;
}

bool AcDbObjectId::isErased() const { return isValid() && m_stub->erased; }

bool AcDbObjectId::isValidUnerased() const { return isValid() && !m_stub->erased; }

AcDbDatabase* AcDbObjectId::database() const { return isValid() ? m_stub->database : nullptr; }

AcDbHandle AcDbObjectId::handle() const { return isValid() ? m_stub->handle : AcDbHandle(); }

bool AcDbObjectId::holds(const void* object) const {
    return object != nullptr && isValid() && m_stub->object.get() == object;
}

std::string AcDbHandle::toHex() const {
    char text[20];
    std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(m_value));
    return text;
}

AcDbHandle AcDbHandle::fromHex(const std::string& text) {
    // Sixteen hex digits fill 64 bits, so longer text is refused before it can overflow. For "1F"
    // the value goes from 1 to 1 * 16 + 15 = 31.
    if (text.empty() || text.size() > 16) return {};
    std::uint64_t v = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else return {};
        v = v * 16 + static_cast<std::uint64_t>(digit);
    }
    return AcDbHandle(v);
}
