#pragma once

// Object ids and handles. An id points at its database's entry for the object, which lives as
// long as the database, so ids of erased objects stay comparable and valid.

#include <cstdint>
#include <functional>
#include <string>

#include "corvane_export.h"
#include "host/AcArray.h"

class AcDbDatabase;
class AcDbStub;  // the database's entry for one object

class CV_EXPORT AcDbHandle {
public:
    AcDbHandle() = default;
    explicit AcDbHandle(std::uint64_t value) : m_value(value) {}
    std::uint64_t value() const { return m_value; }
    bool isNull() const { return m_value == 0; }
    std::string toHex() const;   // upper-case hexadecimal, as in drawing files
    static AcDbHandle fromHex(const std::string& text);  // null handle for malformed text
    bool operator==(const AcDbHandle& o) const { return m_value == o.m_value; }
    bool operator<(const AcDbHandle& o) const { return m_value < o.m_value; }

private:
    std::uint64_t m_value = 0;
};

class CV_EXPORT AcDbObjectId {
public:
    AcDbObjectId() = default;
    explicit AcDbObjectId(AcDbStub* stub) : m_stub(stub) {}

    static const AcDbObjectId kNull;

    bool isNull() const { return m_stub == nullptr; }
    // Non-null and known to its database; erased objects stay valid.
    bool isValid() const;
    bool isErased() const;
    // isValid() && !isErased(), told by one look at the database's entry.
    bool isValidUnerased() const;
    AcDbDatabase* database() const;
    AcDbHandle handle() const;
    // A 64-bit value that is unique while the process runs; used as a region key.
    std::int64_t asOldId() const { return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(m_stub)); }
    AcDbStub* stub() const { return m_stub; }
    // True when object is the object this id names now (after handOverTo, the old object no
    // longer is). Compares addresses only; object may be gone.
    bool holds(const void* object) const;

    bool operator==(const AcDbObjectId& o) const { return m_stub == o.m_stub; }
    bool operator!=(const AcDbObjectId& o) const { return m_stub != o.m_stub; }
    bool operator<(const AcDbObjectId& o) const { return std::less<AcDbStub*>()(m_stub, o.m_stub); }

private:
    AcDbStub* m_stub = nullptr;
};

using AcDbObjectIdArray = AcArray<AcDbObjectId>;

template <>
struct std::hash<AcDbObjectId> {
    size_t operator()(const AcDbObjectId& id) const noexcept { return std::hash<AcDbStub*>()(id.stub()); }
};
