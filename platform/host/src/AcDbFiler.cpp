/*
 * Implements the filers that carry object data: a tagged byte buffer in memory for the binary
 * form, and an item list for DXF. In the byte buffer each value is preceded by a tag, or belongs
 * to a run of zeros stored as a tag and a count, and reading checks the tag against the type asked
 * for. The first failure sticks in the filer status and stops later reads. The buffer can hold
 * addresses of names and object stubs, so its bytes mean something only within the running
 * process.
 */
#include "host/AcDbFiler.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "AcDbStub.h"
#include "FilingHelpers.h"
#include "host/AcDbDatabase.h"
#include "mfc/WideFormat.h"

AcDb::ErrorStatus AcDbDwgFiler::writeTypedValues(const AcDbTypedValueList& values) {
    cvhost::detail::writeTypedValues(this, values);
    return filerStatus();
}

AcDb::ErrorStatus AcDbDwgFiler::readTypedValues(AcDbTypedValueList* values) {
    std::int32_t n = 0;
    if (readInt32(&n) != AcDb::eOk) return filerStatus();
    // A negative count can only come from damaged data, so it is turned into a filer error.
    if (n < 0) return fail(AcDb::eFilerError);
    // Values gather here and reach the caller only after a complete read.
    AcDbTypedValueList out;
    for (std::int32_t i = 0; i < n && filerStatus() == AcDb::eOk; ++i) {
        std::int32_t code = 0;
        std::int16_t kind = 0;
        readInt32(&code);
        readInt16(&kind);
        switch (static_cast<AcDbTypedValue::Kind>(kind)) {
        case AcDbTypedValue::Kind::kNone: out.emplace_back(); break;
        case AcDbTypedValue::Kind::kInt: { std::int64_t v = 0; readInt64(&v); out.emplace_back(code, v); break; }
        case AcDbTypedValue::Kind::kDouble: { double v = 0; readDouble(&v); out.emplace_back(code, v); break; }
        case AcDbTypedValue::Kind::kPoint2d: { AcGePoint2d v; readPoint2d(&v); out.emplace_back(code, v); break; }
        case AcDbTypedValue::Kind::kPoint3d: { AcGePoint3d v; readPoint3d(&v); out.emplace_back(code, v); break; }
        case AcDbTypedValue::Kind::kString: { std::wstring v; readString(&v); out.emplace_back(code, v); break; }
        case AcDbTypedValue::Kind::kHandle: { AcDbHandle v; readHandle(&v); out.emplace_back(code, v); break; }
        // The size of an unknown kind's data is not known, so it cannot be skipped and reading has
        // to stop.
        default: return fail(AcDb::eFilerError);
        }
    }
    if (filerStatus() == AcDb::eOk) *values = std::move(out);
    return filerStatus();
}

namespace {
// The most a filer keeping records makes room for at once, unless one record needs more.
constexpr size_t kRecordRoom = size_t{1} << 14;
}  // namespace

void AcDbMemoryFiler::setBuffer(std::span<const std::uint8_t> bytes) {
    m_store = std::make_unique_for_overwrite<std::uint8_t[]>(bytes.size());
    if (!bytes.empty()) std::memcpy(m_store.get(), bytes.data(), bytes.size());
    // The limit equals the end, leaving no spare room.
    m_end = m_limit = m_store.get() + bytes.size();
    m_pos = 0;
    m_zerosLeft = 0;
    m_keepsRecords = false;
    m_recordStart = 0;
    m_earlierRooms.clear();
}

std::vector<std::uint8_t> AcDbMemoryFiler::takeBuffer() {
    // The bytes are copied out before the store is released below.
    std::vector<std::uint8_t> out = buffer();
    m_store.reset();
    m_end = m_limit = nullptr;
    m_pos = m_recordStart = 0;
    m_zerosLeft = 0;
    m_keepsRecords = false;
    m_earlierRooms.clear();
    return out;
}

void AcDbMemoryFiler::clear() {
    // Resets the end but keeps the allocated room, so refilling the filer need not allocate again.
    m_end = m_store.get();
    m_recordStart = 0;
    m_keepsRecords = false;
    m_earlierRooms.clear();
    rewind();
}

// The room doubles. Of a filer keeping records only the record being filed moves, and the room
// doubles up to kRecordRoom; the room it leaves stays with the records filed before it.
void AcDbMemoryFiler::grow(size_t n) {
    // When records are kept, bytes before m_recordStart belong to finished records and stay where
    // they are; otherwise everything written so far moves.
    const size_t from = m_keepsRecords ? m_recordStart : 0;
    const size_t kept = used() - from;
    const size_t present = static_cast<size_t>(m_limit - m_store.get());
    const size_t doubled = m_keepsRecords ? std::min(2 * present, kRecordRoom) : 2 * present;
    // The first term guarantees that the pending write fits, and 256 is the floor for a first
    // allocation. Without records, 200 bytes used of 256 and a write of 100 give max(300, 400,
    // 512, 256) = 512.
    const size_t room = std::max({kept + n, 2 * kept, doubled, size_t{256}});
    auto fresh = std::make_unique_for_overwrite<std::uint8_t[]>(room);
    if (kept != 0) std::memcpy(fresh.get(), m_store.get() + from, kept);
    // The old room is handed over before m_store is replaced, or finished records would be freed
    // with it. With from at 0 it holds nothing but bytes already copied, so it can go.
    if (from != 0) m_earlierRooms.push_back(std::move(m_store));
    m_store = std::move(fresh);
    m_end = m_store.get() + kept;
    m_limit = m_store.get() + room;
    // The record in progress now begins at the front of the new room.
    m_recordStart = 0;
}

// Reads one value of the given type. A tag that differs from the one expected means that reader
// and writer disagree on field order, and becomes an error instead of misread data.
AcDb::ErrorStatus AcDbMemoryFiler::take(Tag tag, void* data, size_t size) {
    if (filerStatus() != AcDb::eOk) return filerStatus();
    // A run is two bytes, tag and count, and can serve values of different types: a count of 3 can
    // satisfy a bool, an int and a double in turn. m_zerosLeft carries the remainder over to later
    // calls.
    if (m_zerosLeft == 0 && m_pos + 2 <= used() && m_store[m_pos] == static_cast<std::uint8_t>(Tag::kZeros)) {
        m_zerosLeft = m_store[m_pos + 1];
        m_pos += 2;
        if (m_zerosLeft == 0) return fail(AcDb::eFilerError);
    }
    if (m_zerosLeft != 0) {  // a value of a zero run, which never holds a text
        if (tag == Tag::kString) return fail(AcDb::eFilerError);
        --m_zerosLeft;
        std::memset(data, 0, size);
        return AcDb::eOk;
    }
    if (m_pos + 1 + size > used()) return fail(AcDb::eEndOfFile);
    if (m_store[m_pos] != static_cast<std::uint8_t>(tag)) return fail(AcDb::eFilerError);
    // Values follow one-byte tags and are therefore unaligned, so they must be copied and not read
    // through a cast pointer.
    std::memcpy(data, m_store.get() + m_pos + 1, size);
    m_pos += 1 + size;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbMemoryFiler::takeDoubles(double* out, int n) {
    // A failure on a later coordinate leaves out untouched. The array limits n to 3.
    double tmp[3] = {};
    for (int i = 0; i < n; ++i)
        if (take(Tag::kDouble, &tmp[i], sizeof(double)) != AcDb::eOk) return filerStatus();
    std::memcpy(out, tmp, sizeof(double) * static_cast<size_t>(n));
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbMemoryFiler::readBool(bool* v) {
    // Read as a byte first, since writing an arbitrary byte straight into a bool would be invalid.
    std::uint8_t b = 0;
    if (take(Tag::kBool, &b, 1) == AcDb::eOk) *v = b != 0;
    return filerStatus();
}
AcDb::ErrorStatus AcDbMemoryFiler::readInt16(std::int16_t* v) { take(Tag::kInt16, v, sizeof *v); return filerStatus(); }
AcDb::ErrorStatus AcDbMemoryFiler::readInt32(std::int32_t* v) { take(Tag::kInt32, v, sizeof *v); return filerStatus(); }
AcDb::ErrorStatus AcDbMemoryFiler::readInt64(std::int64_t* v) { take(Tag::kInt64, v, sizeof *v); return filerStatus(); }
AcDb::ErrorStatus AcDbMemoryFiler::readDouble(double* v) { takeDoubles(v, 1); return filerStatus(); }
AcDb::ErrorStatus AcDbMemoryFiler::readPoint2d(AcGePoint2d* p) {
    double v[2] = {};
    if (takeDoubles(v, 2) == AcDb::eOk) *p = {v[0], v[1]};
    return filerStatus();
}
AcDb::ErrorStatus AcDbMemoryFiler::readPoint3d(AcGePoint3d* p) {
    double v[3] = {};
    if (takeDoubles(v, 3) == AcDb::eOk) *p = {v[0], v[1], v[2]};
    return filerStatus();
}
AcDb::ErrorStatus AcDbMemoryFiler::readVector3d(AcGeVector3d* p) {
    double v[3] = {};
    if (takeDoubles(v, 3) == AcDb::eOk) *p = {v[0], v[1], v[2]};
    return filerStatus();
}
AcDb::ErrorStatus AcDbMemoryFiler::readString(std::wstring* s) {
    // Looks at the next tag without consuming it, because a text may be filed as characters or as
    // the address of a lasting name. Inside a zero run the byte at m_pos belongs to a later value,
    // so the test is skipped.
    if (filerStatus() == AcDb::eOk && m_zerosLeft == 0 && m_pos < used() &&
        m_store[m_pos] == static_cast<std::uint8_t>(Tag::kLastingText)) {
        const std::wstring* lasting = nullptr;
        if (take(Tag::kLastingText, &lasting, sizeof lasting) == AcDb::eOk) *s = *lasting;
        return filerStatus();
    }
    std::uint64_t n = 0;
    if (take(Tag::kString, &n, sizeof n) != AcDb::eOk) return filerStatus();
    // Dividing the remaining bytes avoids the overflow that multiplying a huge n would risk. The
    // count is in characters, not bytes.
    if (n > (used() - m_pos) / sizeof(wchar_t)) return fail(AcDb::eEndOfFile);
    std::wstring text(static_cast<size_t>(n), L'\0');
    std::memcpy(text.data(), m_store.get() + m_pos, static_cast<size_t>(n) * sizeof(wchar_t));
    m_pos += static_cast<size_t>(n) * sizeof(wchar_t);
    *s = std::move(text);
    return AcDb::eOk;
}
AcDb::ErrorStatus AcDbMemoryFiler::readHandle(AcDbHandle* h) {
    std::uint64_t v = 0;
    if (take(Tag::kHandle, &v, sizeof v) == AcDb::eOk) *h = AcDbHandle(v);
    return filerStatus();
}
AcDb::ErrorStatus AcDbMemoryFiler::readObjectId(AcDbObjectId* id) {
    // Ids are filed as stub addresses, and the stub may have gone since, so it is checked for life
    // and replaced by the null id if dead.
    AcDbStub* stub = nullptr;
    if (take(Tag::kId, &stub, sizeof stub) == AcDb::eOk)
        *id = AcDbStub::isLive(stub) ? AcDbObjectId(stub) : AcDbObjectId::kNull;
    return filerStatus();
}

AcDbObjectId AcDbDxfFiler::idForHandle(AcDbHandle h) const {
    AcDbObjectId id;
    // Without a database the handle cannot be resolved, and a default-constructed id is returned.
    if (database() != nullptr) database()->getAcDbObjectId(id, h);
    return id;
}

void AcDbDxfFiler::setError(AcDb::ErrorStatus status, const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    // A null format gives an empty message; the status is set either way.
    m_error = cvFormatV(format ? format : L"", args);
    va_end(args);
    m_status = status;
}

bool AcDbDxfFiler::atSubclassData(const wchar_t* name) {
    AcDbTypedValue item;
    if (readItem(item) != AcDb::eOk) return false;
    if (item.code() == 100 && item.asString() == (name ? name : L"")) return true;
    // An item that is not the wanted marker is put back, so the caller can read it again or test
    // for another name.
    pushBackItem();
    return false;
}

AcDb::ErrorStatus AcDbDxfMemoryFiler::writeItem(const AcDbTypedValue& item) {
    m_items.push_back(item);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbDxfMemoryFiler::readItem(AcDbTypedValue& item) {
    if (m_pos >= m_items.size()) {
        // A read at the end does not advance m_pos, so a push-back after it would wrongly return
        // the last item again.
        m_canPushBack = false;
        return AcDb::eEndOfFile;
    }
    item = m_items[m_pos++];
    m_canPushBack = true;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbDxfMemoryFiler::pushBackItem() {
    // Just one item can be put back, and only straight after a successful read.
    if (!m_canPushBack) return AcDb::eInvalidInput;
    --m_pos;
    m_canPushBack = false;
    return AcDb::eOk;
}
