#pragma once

// Filers: the binary filer (dwgInFields/dwgOutFields; copies, deep copies and undo snapshots)
// and the DXF filer (dxfInFields/dxfOutFields; drawing files). Every read answers a status and
// leaves its output untouched on failure, so reading past the end or reading the wrong kind of
// value is reported, never undefined.

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "corvane_export.h"
#include "host/AcDbObjectId.h"
#include "host/AcDbStatus.h"
#include "host/AcDbTypedValue.h"
#include "host/AcGe.h"

class AcDbDatabase;

class CV_EXPORT AcDbDwgFiler {
public:
    virtual ~AcDbDwgFiler() = default;

    virtual AcDb::FilerType filerType() const = 0;
    // This filer as the memory filer when it is one, so a caller may file to it without a
    // virtual call for each value.
    virtual class AcDbMemoryFiler* asMemoryFiler() { return nullptr; }
    AcDb::ErrorStatus filerStatus() const { return m_status; }
    void setFilerStatus(AcDb::ErrorStatus s) { m_status = s; }
    void resetFilerStatus() { m_status = AcDb::eOk; }

    virtual AcDb::ErrorStatus writeBool(bool v) = 0;
    virtual AcDb::ErrorStatus writeInt16(std::int16_t v) = 0;
    virtual AcDb::ErrorStatus writeInt32(std::int32_t v) = 0;
    virtual AcDb::ErrorStatus writeInt64(std::int64_t v) = 0;
    virtual AcDb::ErrorStatus writeDouble(double v) = 0;
    virtual AcDb::ErrorStatus writePoint2d(const AcGePoint2d& p) = 0;
    virtual AcDb::ErrorStatus writePoint3d(const AcGePoint3d& p) = 0;
    virtual AcDb::ErrorStatus writeVector3d(const AcGeVector3d& v) = 0;
    virtual AcDb::ErrorStatus writeString(const std::wstring& s) = 0;
    virtual AcDb::ErrorStatus writeHandle(AcDbHandle h) = 0;
    virtual AcDb::ErrorStatus writeObjectId(const AcDbObjectId& id) = 0;
    // The host's reference kinds; all file the same way here.
    AcDb::ErrorStatus writeHardOwnershipId(const AcDbObjectId& id) { return writeObjectId(id); }
    AcDb::ErrorStatus writeSoftOwnershipId(const AcDbObjectId& id) { return writeObjectId(id); }
    AcDb::ErrorStatus writeHardPointerId(const AcDbObjectId& id) { return writeObjectId(id); }
    AcDb::ErrorStatus writeSoftPointerId(const AcDbObjectId& id) { return writeObjectId(id); }

    virtual AcDb::ErrorStatus readBool(bool* v) = 0;
    virtual AcDb::ErrorStatus readInt16(std::int16_t* v) = 0;
    virtual AcDb::ErrorStatus readInt32(std::int32_t* v) = 0;
    virtual AcDb::ErrorStatus readInt64(std::int64_t* v) = 0;
    virtual AcDb::ErrorStatus readDouble(double* v) = 0;
    virtual AcDb::ErrorStatus readPoint2d(AcGePoint2d* p) = 0;
    virtual AcDb::ErrorStatus readPoint3d(AcGePoint3d* p) = 0;
    virtual AcDb::ErrorStatus readVector3d(AcGeVector3d* v) = 0;
    virtual AcDb::ErrorStatus readString(std::wstring* s) = 0;
    virtual AcDb::ErrorStatus readHandle(AcDbHandle* h) = 0;
    virtual AcDb::ErrorStatus readObjectId(AcDbObjectId* id) = 0;
    AcDb::ErrorStatus readHardOwnershipId(AcDbObjectId* id) { return readObjectId(id); }
    AcDb::ErrorStatus readSoftOwnershipId(AcDbObjectId* id) { return readObjectId(id); }
    AcDb::ErrorStatus readHardPointerId(AcDbObjectId* id) { return readObjectId(id); }
    AcDb::ErrorStatus readSoftPointerId(AcDbObjectId* id) { return readObjectId(id); }

    // A list of typed values (extended data, data records): count, then code, kind and value.
    AcDb::ErrorStatus writeTypedValues(const AcDbTypedValueList& values);
    AcDb::ErrorStatus readTypedValues(AcDbTypedValueList* values);

protected:
    // Keeps the first failure: later calls answer it too.
    AcDb::ErrorStatus fail(AcDb::ErrorStatus s) {
        if (m_status == AcDb::eOk) m_status = s;
        return s;
    }

private:
    AcDb::ErrorStatus m_status = AcDb::eOk;
};

// The binary filer over a byte buffer in memory. Each value is tagged with its kind, so a read
// of the wrong kind or past the end answers eEndOfFile/eFilerError instead of reading garbage.
// Object ids are kept as the ids themselves: a buffer is only read in the process that wrote it.
//
// A filer may also keep records written one after another (a command mark's undo snapshots):
// startRecord() begins one at the end of the bytes, record() answers the bytes filed since. A
// record stays where it was filed while the filer lives, unless cleared or given other bytes:
// when the room runs out, only the record being filed moves, whole, to new room, so no record
// needs an allocation or a copy of its own. Such a filer is for writing.
//
// A packed filer (an undo mark's) may be given a run of values whose bytes are all zero as one
// tag with the count of values (writeZeroRun); reading gives back each of them as a zero of the
// kind asked for. It files a lasting text (writeLastingText: one that is never changed or freed)
// as the text's address, values in a run that are zero (Zeros) as a zero run, and values kept at
// their defaults as a defaults mark.
class CV_EXPORT AcDbMemoryFiler final : public AcDbDwgFiler {
public:
    enum class Form : bool { kFull, kPacked };
    explicit AcDbMemoryFiler(AcDb::FilerType type = AcDb::kCopyFiler, Form form = Form::kFull)
        : m_type(type), m_packed(form == Form::kPacked) {}

    AcDb::FilerType filerType() const override { return m_type; }
    AcDbMemoryFiler* asMemoryFiler() override { return this; }
    // A copy of the bytes written or set (of a filer keeping records, those of its latest room).
    std::vector<std::uint8_t> buffer() const { return {m_store.get(), m_end}; }
    // The filer holds a copy of the bytes: reads start at the first of them, writes append to
    // them. Records kept before are dropped.
    void setBuffer(std::span<const std::uint8_t> bytes);
    // Hands the bytes over, leaving the filer empty.
    std::vector<std::uint8_t> takeBuffer();
    void rewind() { m_pos = 0; m_zerosLeft = 0; resetFilerStatus(); }
    // Empty, as if new (no records kept), but keeping its room for the next writes.
    void clear();
    bool atEnd() const { return m_pos >= used(); }

    // Begins a record at the end of the bytes, with the status reset.
    void startRecord() {
        m_keepsRecords = true;
        m_recordStart = used();
        resetFilerStatus();
    }
    // The bytes filed since the record began.
    std::span<const std::uint8_t> record() const { return {m_store.get() + m_recordStart, m_end}; }

    // The values of a fixed size are written here, so a caller holding this (final) class
    // writes them inline.
    AcDb::ErrorStatus writeBool(bool v) override { put(Tag::kBool, static_cast<std::uint8_t>(v)); return AcDb::eOk; }
    AcDb::ErrorStatus writeInt16(std::int16_t v) override { put(Tag::kInt16, v); return AcDb::eOk; }
    AcDb::ErrorStatus writeInt32(std::int32_t v) override { put(Tag::kInt32, v); return AcDb::eOk; }
    AcDb::ErrorStatus writeInt64(std::int64_t v) override { put(Tag::kInt64, v); return AcDb::eOk; }
    AcDb::ErrorStatus writeDouble(double v) override { put(Tag::kDouble, v); return AcDb::eOk; }
    AcDb::ErrorStatus writePoint2d(const AcGePoint2d& p) override {
        const double v[2] = {p.x, p.y};
        putDoubles(v);
        return AcDb::eOk;
    }
    AcDb::ErrorStatus writePoint3d(const AcGePoint3d& p) override {
        const double v[3] = {p.x, p.y, p.z};
        putDoubles(v);
        return AcDb::eOk;
    }
    AcDb::ErrorStatus writeVector3d(const AcGeVector3d& p) override {
        const double v[3] = {p.x, p.y, p.z};
        putDoubles(v);
        return AcDb::eOk;
    }
    // Doubles in a row, each filed as writeDouble files it, with one check of the room.
    template <int N>
    void writeDoubles(const double (&v)[N]) { putDoubles(v); }
    // Values in a row (bools, integers, doubles, points, arrays of doubles, ids, tuples of these,
    // the texts and id runs below and, of a packed filer, Zeros, lasting addresses and defaults
    // marks), each filed as its own write files it, with one check of the room for all of them.
    template <typename... T>
    void writeRun(const T&... values) {
        std::uint8_t* out = append((placedSize(values) + ...));
        (place(out, values), ...);
    }
    // Whether this filer files a zero run (writeZeroRun) for a run of values that are all zero,
    // and a lasting text as its address.
    bool packed() const { return m_packed; }
    // The tagged values a run's value of the kind T stands for, as a zero run counts them.
    template <typename T>
    static constexpr size_t placedCount() {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, AcGePoint3d>) return 3;
        else if constexpr (std::is_same_v<U, AcDbObjectId>) return 1;
        else if constexpr (std::is_class_v<U>) return std::tuple_size_v<U>;  // an array of doubles
        else return 1;
    }
    // Values of the kinds T that are all zero, as one tag with their count; of a packed filer only.
    template <typename... T>
    void writeZeroRun() {
        constexpr size_t count = (placedCount<T>() + ...);
        static_assert(count <= 255, "a zero run's count is one byte");
        std::uint8_t* out = append(2);
        out[0] = static_cast<std::uint8_t>(Tag::kZeros);
        out[1] = static_cast<std::uint8_t>(count);
    }
    // Whether the next value is a defaults mark (DefaultsMark), taken when it is.
    bool readDefaultsMark() {
        if (filerStatus() != AcDb::eOk || m_zerosLeft != 0 || m_pos >= used() ||
            m_store[m_pos] != static_cast<std::uint8_t>(Tag::kDefaults))
            return false;
        ++m_pos;
        return true;
    }
    // In a run, values that are all zero (a side's z, which always is), filed by a packed filer
    // as a zero run of their count; of a packed filer only.
    struct Zeros {
        std::uint8_t count = 1;
    };
    // In a run of a packed filer: doubles, each filed as writeDouble files it, or, when zero says
    // their bytes are all zero, a zero run of their count.
    template <size_t N>
    struct DoublesOrZeros {
        std::array<double, N> values;
        bool zero;
    };
    // In a run: a text filed as writeText files it; a lasting text filed by its address, as a
    // packed filer's writeLastingText files it; and ids in a row, each filed as writeObjectId
    // files it.
    struct Text {
        std::wstring_view text;
    };
    struct LastingAddress {
        const std::wstring* text;
    };
    struct IdRun {
        const AcDbObjectId* first;
        size_t count;
    };
    // In a run of a packed filer: one byte standing for values its writer keeps at their
    // defaults (an entity's look), which the reader asks for with readDefaultsMark.
    struct DefaultsMark {};
    AcDb::ErrorStatus writeString(const std::wstring& s) override {
        writeText(s);
        return AcDb::eOk;
    }
    // The text filed as writeString files a string of its characters: the length and the
    // characters in one piece of room.
    void writeText(std::wstring_view s) { writeRun(Text{s}); }
    // A text that stays as it is while the process runs, filed as writeString files it; by a
    // packed filer, as its address.
    void writeLastingText(const std::wstring& s) {
        if (m_packed) writeRun(LastingAddress{&s});
        else writeText(s);
    }
    AcDb::ErrorStatus writeHandle(AcDbHandle h) override {
        const std::uint64_t v = h.value();
        put(Tag::kHandle, v);
        return AcDb::eOk;
    }
    AcDb::ErrorStatus writeObjectId(const AcDbObjectId& id) override {
        put(Tag::kId, id.stub());
        return AcDb::eOk;
    }

    AcDb::ErrorStatus readBool(bool* v) override;
    AcDb::ErrorStatus readInt16(std::int16_t* v) override;
    AcDb::ErrorStatus readInt32(std::int32_t* v) override;
    AcDb::ErrorStatus readInt64(std::int64_t* v) override;
    AcDb::ErrorStatus readDouble(double* v) override;
    AcDb::ErrorStatus readPoint2d(AcGePoint2d* p) override;
    AcDb::ErrorStatus readPoint3d(AcGePoint3d* p) override;
    AcDb::ErrorStatus readVector3d(AcGeVector3d* v) override;
    AcDb::ErrorStatus readString(std::wstring* s) override;
    AcDb::ErrorStatus readHandle(AcDbHandle* h) override;
    AcDb::ErrorStatus readObjectId(AcDbObjectId* id) override;

private:
    enum class Tag : std::uint8_t { kBool = 1, kInt16, kInt32, kInt64, kDouble, kString, kHandle, kId, kZeros, kLastingText, kDefaults };
    // Where the next n bytes go, the end moved past them; new room is made only when the room is
    // used up, so a write is a few stores. The end and the limit are pointers, so a write reads
    // two members and stores one.
    std::uint8_t* append(size_t n) {
        if (static_cast<size_t>(m_limit - m_end) < n) grow(n);
        std::uint8_t* out = m_end;
        m_end += n;
        return out;
    }
    size_t used() const { return static_cast<size_t>(m_end - m_store.get()); }
    void grow(size_t n);
    // One tagged value of a fixed size, so its bytes are copied without a call.
    template <typename T>
    void put(Tag tag, const T& value) {
        std::uint8_t* out = append(1 + sizeof(T));
        placeTagged(out, tag, value);
    }
    // Each value tagged as put() would tag it, the room for all of them made once.
    template <int N>
    void putDoubles(const double (&v)[N]) {
        std::uint8_t* out = append(N * (1 + sizeof(double)));
        for (const double d : v) placeTagged(out, Tag::kDouble, d);
    }
    // The room and the placing of each value of a run, the end moved past it.
    static constexpr size_t placedSize(bool) { return 1 + sizeof(std::uint8_t); }
    static constexpr size_t placedSize(std::int16_t) { return 1 + sizeof(std::int16_t); }
    static constexpr size_t placedSize(std::int32_t) { return 1 + sizeof(std::int32_t); }
    static constexpr size_t placedSize(double) { return 1 + sizeof(double); }
    static constexpr size_t placedSize(const AcGePoint3d&) { return 3 * (1 + sizeof(double)); }
    template <size_t N>
    static constexpr size_t placedSize(const std::array<double, N>&) { return N * (1 + sizeof(double)); }
    static constexpr size_t placedSize(const AcDbObjectId& id) { return 1 + sizeof(id.stub()); }
    static constexpr size_t placedSize(Zeros) { return 2; }
    template <size_t N>
    static constexpr size_t placedSize(const DoublesOrZeros<N>& d) { return d.zero ? placedSize(Zeros{}) : placedSize(d.values); }
    template <typename... U>
    static constexpr size_t placedSize(const std::tuple<U...>& values) {
        return std::apply([](const U&... v) { return (placedSize(v) + ...); }, values);
    }
    static constexpr size_t placedSize(const Text& t) { return 1 + sizeof(std::uint64_t) + t.text.size() * sizeof(wchar_t); }
    static constexpr size_t placedSize(const LastingAddress& t) { return 1 + sizeof(t.text); }
    static constexpr size_t placedSize(const IdRun& ids) { return ids.count * placedSize(AcDbObjectId()); }
    static constexpr size_t placedSize(DefaultsMark) { return 1; }
    template <typename T>
    static void placeTagged(std::uint8_t*& out, Tag tag, const T& value) {
        *out = static_cast<std::uint8_t>(tag);
        std::memcpy(out + 1, &value, sizeof(T));
        out += 1 + sizeof(T);
    }
    static void place(std::uint8_t*& out, bool v) { placeTagged(out, Tag::kBool, static_cast<std::uint8_t>(v)); }
    static void place(std::uint8_t*& out, std::int16_t v) { placeTagged(out, Tag::kInt16, v); }
    static void place(std::uint8_t*& out, std::int32_t v) { placeTagged(out, Tag::kInt32, v); }
    static void place(std::uint8_t*& out, double v) { placeTagged(out, Tag::kDouble, v); }
    static void place(std::uint8_t*& out, const AcGePoint3d& p) {
        placeTagged(out, Tag::kDouble, p.x);
        placeTagged(out, Tag::kDouble, p.y);
        placeTagged(out, Tag::kDouble, p.z);
    }
    template <size_t N>
    static void place(std::uint8_t*& out, const std::array<double, N>& v) {
        for (const double d : v) placeTagged(out, Tag::kDouble, d);
    }
    static void place(std::uint8_t*& out, const AcDbObjectId& id) { placeTagged(out, Tag::kId, id.stub()); }
    static void place(std::uint8_t*& out, Zeros zeros) {
        out[0] = static_cast<std::uint8_t>(Tag::kZeros);
        out[1] = zeros.count;
        out += 2;
    }
    template <size_t N>
    static void place(std::uint8_t*& out, const DoublesOrZeros<N>& d) {
        static_assert(N <= 255, "a zero run's count is one byte");
        if (d.zero) place(out, Zeros{static_cast<std::uint8_t>(N)});
        else place(out, d.values);
    }
    template <typename... U>
    static void place(std::uint8_t*& out, const std::tuple<U...>& values) {
        std::apply([&out](const U&... v) { (place(out, v), ...); }, values);
    }
    static void place(std::uint8_t*& out, const Text& t) {
        const std::uint64_t n = t.text.size();
        *out = static_cast<std::uint8_t>(Tag::kString);
        std::memcpy(out + 1, &n, sizeof n);
        if (n != 0) std::memcpy(out + 1 + sizeof n, t.text.data(), n * sizeof(wchar_t));
        out += placedSize(t);
    }
    static void place(std::uint8_t*& out, const LastingAddress& t) { placeTagged(out, Tag::kLastingText, t.text); }
    static void place(std::uint8_t*& out, const IdRun& ids) {
        for (size_t i = 0; i < ids.count; ++i) place(out, ids.first[i]);
    }
    static void place(std::uint8_t*& out, DefaultsMark) { *out++ = static_cast<std::uint8_t>(Tag::kDefaults); }
    AcDb::ErrorStatus take(Tag tag, void* data, size_t size);
    AcDb::ErrorStatus takeDoubles(double* out, int n);

    AcDb::FilerType m_type;
    bool m_packed;
    std::uint8_t m_zerosLeft = 0;  // values of the zero run being read still to give
    std::unique_ptr<std::uint8_t[]> m_store;  // the room: the bytes up to m_end, then free room
    std::uint8_t* m_end = nullptr;    // past the last byte written or set
    std::uint8_t* m_limit = nullptr;  // past the room
    size_t m_pos = 0;
    bool m_keepsRecords = false;
    size_t m_recordStart = 0;
    std::vector<std::unique_ptr<std::uint8_t[]>> m_earlierRooms;  // rooms left to their records
};

// The DXF filer: a sequence of (group code, typed value) items. Writers call writeItem (or the
// typed helpers); readers call readItem until it answers eEndOfFile, and may push the last item
// back once. Points are single items (group 10 holds x, y and z); object ids are written as
// handle references and read back through idForHandle. A file reader and writer derive from
// this class; AcDbDxfMemoryFiler keeps the items in memory.
class CV_EXPORT AcDbDxfFiler {
public:
    virtual ~AcDbDxfFiler() = default;

    virtual AcDbDatabase* database() const = 0;
    virtual AcDb::ErrorStatus writeItem(const AcDbTypedValue& item) = 0;
    virtual AcDb::ErrorStatus readItem(AcDbTypedValue& item) = 0;  // eEndOfFile at the end
    virtual AcDb::ErrorStatus pushBackItem() = 0;                  // the last item read comes again
    virtual bool atEOF() = 0;
    // The id a handle of the file stands for; by default the database's object of that handle.
    virtual AcDbObjectId idForHandle(AcDbHandle h) const;

    AcDb::ErrorStatus filerStatus() const { return m_status; }
    void resetFilerStatus() { m_status = AcDb::eOk; m_error.clear(); }
    // Records a failure with a printf-style message (wide format) kept for the reader's report.
    void setError(AcDb::ErrorStatus status, const wchar_t* format, ...);
    const std::wstring& errorMessage() const { return m_error; }

    // Typed writing helpers.
    AcDb::ErrorStatus writeInt16(int code, std::int16_t v) { return writeItem({code, int{v}}); }
    AcDb::ErrorStatus writeInt32(int code, std::int32_t v) { return writeItem({code, int{v}}); }
    AcDb::ErrorStatus writeInt64(int code, std::int64_t v) { return writeItem({code, v}); }
    AcDb::ErrorStatus writeBool(int code, bool v) { return writeItem({code, v ? 1 : 0}); }
    AcDb::ErrorStatus writeDouble(int code, double v) { return writeItem({code, v}); }
    AcDb::ErrorStatus writePoint2d(int code, const AcGePoint2d& p) { return writeItem({code, p}); }
    AcDb::ErrorStatus writePoint3d(int code, const AcGePoint3d& p) { return writeItem({code, p}); }
    AcDb::ErrorStatus writeVector3d(int code, const AcGeVector3d& v) {
        return writeItem({code, AcGePoint3d(v.x, v.y, v.z)});
    }
    AcDb::ErrorStatus writeString(int code, const std::wstring& s) { return writeItem({code, s}); }
    AcDb::ErrorStatus writeObjectId(int code, const AcDbObjectId& id) { return writeItem({code, id.handle()}); }
    AcDb::ErrorStatus writeSubclassMarker(const wchar_t* name) { return writeItem({100, name}); }

    // Reads the next item when it is the subclass marker (group 100) of that name; otherwise
    // pushes it back and answers false.
    bool atSubclassData(const wchar_t* name);

protected:
    void setStatus(AcDb::ErrorStatus s) { m_status = s; }

private:
    AcDb::ErrorStatus m_status = AcDb::eOk;
    std::wstring m_error;
};

class CV_EXPORT AcDbDxfMemoryFiler : public AcDbDxfFiler {
public:
    explicit AcDbDxfMemoryFiler(AcDbDatabase* db = nullptr, AcDbTypedValueList items = {})
        : m_db(db), m_items(std::move(items)) {}

    AcDbDatabase* database() const override { return m_db; }
    AcDb::ErrorStatus writeItem(const AcDbTypedValue& item) override;
    AcDb::ErrorStatus readItem(AcDbTypedValue& item) override;
    AcDb::ErrorStatus pushBackItem() override;
    bool atEOF() override { return m_pos >= m_items.size(); }

    const AcDbTypedValueList& items() const { return m_items; }
    void rewind() { m_pos = 0; m_canPushBack = false; resetFilerStatus(); }

private:
    AcDbDatabase* m_db;
    AcDbTypedValueList m_items;
    size_t m_pos = 0;
    bool m_canPushBack = false;
};
