#pragma once

// One walk over a class's own fields serves all four filings: each entity class lists its
// fields once in FileFields(CQdFieldFiler&), and the binary and DXF filers, in and out, run
// that walk. The DXF section of a class is its own subclass marker (the class name) followed by
// its fields in walk order, each with the group code of its kind; reading checks every code.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "corvane_export.h"
#include "geometry/CGeBorder.h"
#include "host/AcDbFiler.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"

namespace cvqd {
// The copy of the text kept once for the whole process, never changed or freed.
CV_EXPORT const CString* LastingText(const CString& text);
CV_EXPORT const CString* EmptyText();
}  // namespace cvqd

// Written to the memory filer (copies and undo snapshots), a value of a fixed size is put in
// place inline; every other filing goes through the virtual File* of the filer's kind.
class CV_EXPORT CQdFieldFiler {
public:
    virtual ~CQdFieldFiler() = default;
    bool IsReading() const { return m_reading; }

    void Int(int& v) {
        if (m_memoryOut) [[likely]] m_memoryOut->writeInt32(v);
        else FileInt(v);
    }
    void Double(double& v) {
        if (m_memoryOut) [[likely]] m_memoryOut->writeDouble(v);
        else FileDouble(v);
    }
    void Point(AcGePoint3d& v) {
        if (m_memoryOut) [[likely]] m_memoryOut->writePoint3d(v);
        else FilePoint(v);
    }
    // Filed up to the text's first null character.
    void String(CString& v) {
        if (m_memoryOut) [[likely]] m_memoryOut->writeText(ToFirstNull(v.str()));
        else FileString(v);
    }
    // A text held as its lasting copy (cvqd::LastingText), filed as String files the text; an
    // undo snapshot files the copy's address. Read, it becomes the lasting copy of the text read.
    void LastingString(const CString*& v) { Fields(Lasting(v)); }
    void Handle(AcDbHandle& v) {
        if (m_memoryOut) [[likely]] m_memoryOut->writeHandle(v);
        else FileHandle(v);
    }
    void Id(AcDbObjectId& v) {
        if (m_memoryOut) [[likely]] m_memoryOut->writeObjectId(v);
        else FileId(v);
    }

    void Vector(AcGeVector3d& v);
    void Border(CGeBorder& b);  // begin, end, bulge

    // Beside fields of fixed sizes, Fields takes these, each filed as the call it names files it.
    // A text held as its lasting copy, as LastingString files it.
    struct LastingField {
        const CString*& text;
    };
    static LastingField Lasting(const CString*& text) { return {text}; }
    // A list of ids, as Ids files it.
    struct IdsField {
        AcDbObjectIdArray& list;
    };
    static IdsField IdsOf(AcDbObjectIdArray& list) { return {list}; }
    // A vertex's point and the bulge after it, as PointThenOftenZero files them.
    struct VertexField {
        AcGePoint3d& point;
        double& bulge;
    };
    static VertexField VertexOf(AcGePoint3d& point, double& bulge) { return {point, bulge}; }
    // Fields of fixed sizes (int, double, point, vector, border) and those above, in walk order,
    // each filed as its own call files it: to the memory filer as one run with one check of the
    // room. An undo snapshot keeps a border's z values, which are always zero, as zero runs.
    template <typename... T>
    [[gnu::always_inline]] void Fields(T&&... fields) {
        if (!m_memoryOut) [[unlikely]]
            return std::apply([this](auto&... each) { FileEach(each...); }, std::tuple_cat(Refs(fields)...));
        if constexpr ((PackedDiffers(static_cast<const std::remove_cvref_t<T>*>(nullptr)) || ...)) {
            if (m_memoryOut->packed()) {
                m_memoryOut->writeRun(Packed(fields)...);
                return CheckCounts(fields...);
            }
        }
        m_memoryOut->writeRun(Plain(fields)...);
        CheckCounts(fields...);
    }
    // Fields filed as Fields files them, for a run that is usually all zero: an undo snapshot
    // keeps such a run, when it is, as a tag.
    template <typename... T>
    void FieldsOftenZero(T&... fields) {
        if (!m_memoryOut) [[unlikely]] return FileEach(fields...);
        if (m_memoryOut->packed() && (Bits(fields) | ...) == 0)
            m_memoryOut->writeZeroRun<decltype(Plain(fields))...>();
        else
            m_memoryOut->writeRun(Plain(fields)...);
    }
    // Fields filed as Fields files them, of which those in the middle are usually all zero: an
    // undo snapshot keeps these, when they are, as a zero run between the others.
    template <typename First, typename... Middle, typename Last>
    void FieldsOftenZeroBetween(First& first, std::tuple<Middle&...> middle, Last& last) {
        if (!m_memoryOut) [[unlikely]]
            return std::apply([&](Middle&... m) { FileEach(first, m..., last); }, middle);
        std::apply([&](Middle&... m) {
            if (m_memoryOut->packed() && (Bits(m) | ...) == 0) {
                constexpr size_t count = (AcDbMemoryFiler::placedCount<decltype(Plain(m))>() + ...);
                m_memoryOut->writeRun(Plain(first), AcDbMemoryFiler::Zeros{count}, Plain(last));
            } else {
                m_memoryOut->writeRun(Plain(first), Plain(m)..., Plain(last));
            }
        }, middle);
    }
    // A point and the fields after it, filed as Fields files them, where the point's z and those
    // fields are usually all zero (a vertex of a flat straight line): an undo snapshot keeps
    // these, when they are, as a zero run after the point's x and y.
    template <typename... T>
    void PointThenOftenZero(AcGePoint3d& point, T&... rest) {
        if (!m_memoryOut) [[unlikely]] return FileEach(point, rest...);
        if (m_memoryOut->packed() && (Bits(point.z) | ... | Bits(rest)) == 0) {
            constexpr size_t count = (1 + ... + AcDbMemoryFiler::placedCount<decltype(Plain(rest))>());
            m_memoryOut->writeRun(point.x, point.y, AcDbMemoryFiler::Zeros{count});
        } else {
            m_memoryOut->writeRun(point, Plain(rest)...);
        }
    }
    void Borders(CArray<CGeBorder>& list);
    void Doubles(std::vector<double>& list);
    void Ids(AcDbObjectIdArray& list) { Fields(IdsOf(list)); }
    // A count read from a file: refused (reported, 0) when negative or absurdly large.
    int Count(int n) {
        Int(n);
        return Counted(n);
    }
    // The count n as Count takes it once filed (one of the fields of a run).
    int Counted(int n) {
        if (!IsCount(n)) [[unlikely]] {
            Fail();
            return 0;
        }
        return n;
    }

protected:
    // memoryOut: the memory filer written to, when the filing writes to one.
    explicit CQdFieldFiler(bool reading, AcDbMemoryFiler* memoryOut = nullptr)
        : m_memoryOut(memoryOut), m_reading(reading) {}
    virtual void FileInt(int& v) = 0;
    virtual void FileDouble(double& v) = 0;
    virtual void FilePoint(AcGePoint3d& v) = 0;
    virtual void FileString(CString& v) = 0;
    virtual void FileHandle(AcDbHandle& v) = 0;
    virtual void FileId(AcDbObjectId& v) = 0;
    virtual void Fail() = 0;

private:
    static constexpr int kMaxCount = 1 << 20;
    static bool IsCount(int n) { return n >= 0 && n <= kMaxCount; }

    // The text up to its first null character, found inline: texts are short.
    static std::wstring_view ToFirstNull(const std::wstring& text) {
        return {text.data(), static_cast<size_t>(std::find(text.begin(), text.end(), L'\0') - text.begin())};
    }
    // The filings other than to memory, a call for each value, out of line: the code a walk
    // runs for a snapshot holds only the memory filer's stores.
    template <typename... T>
    [[gnu::noinline]] void FileEach(T&... fields) { (Field(fields), ...); }
    void IdsThroughCalls(AcDbObjectIdArray& list);
    void LastingStringThroughCalls(const CString*& v);
    void Field(int& v) { Int(v); }
    void Field(double& v) { Double(v); }
    void Field(AcGePoint3d& v) { Point(v); }
    void Field(AcGeVector3d& v) { Vector(v); }
    void Field(CGeBorder& b) { Border(b); }
    void Field(const CString*& text) { LastingStringThroughCalls(text); }
    void Field(AcDbObjectIdArray& list) { IdsThroughCalls(list); }
    // The fields a field of Fields stands for, as references, in walk order.
    template <typename T>
    static std::tuple<T&> Refs(T& field) { return std::tie(field); }
    static std::tuple<const CString*&> Refs(LastingField& f) { return std::tie(f.text); }
    static std::tuple<AcDbObjectIdArray&> Refs(IdsField& f) { return std::tie(f.list); }
    static std::tuple<AcGePoint3d&, double&> Refs(VertexField& f) { return std::tie(f.point, f.bulge); }
    // A field as the memory filer's run takes it.
    static std::int32_t Plain(const int& v) { return v; }
    static double Plain(const double& v) { return v; }
    static const AcGePoint3d& Plain(const AcGePoint3d& v) { return v; }
    static AcGePoint3d Plain(const AcGeVector3d& v) { return {v.x, v.y, v.z}; }
    static std::array<double, 7> Plain(const CGeBorder& b) {
        const AcGePoint3d begin = b.GetPointBegin(), end = b.GetPointEnd();
        return {begin.x, begin.y, begin.z, end.x, end.y, end.z, b.GetBulge()};
    }
    // Unpacked, a lasting text is its text up to its first null character; a list of ids is its
    // count, then the ids unless the count is refused.
    static AcDbMemoryFiler::Text Plain(const LastingField& f) { return {ToFirstNull(f.text->str())}; }
    static auto Plain(const IdsField& f) {
        const int n = f.list.length();
        return std::tuple(std::int32_t{n},
                          AcDbMemoryFiler::IdRun{f.list.asArrayPtr(), IsCount(n) ? static_cast<size_t>(n) : 0});
    }
    static std::tuple<AcGePoint3d, double> Plain(const VertexField& f) { return {f.point, f.bulge}; }
    // A field as a packed memory filer's run takes it: a border's z values (a border is flat)
    // as zeros, a lasting text as its address, others as Plain gives them.
    template <typename T>
    static decltype(auto) Packed(const T& v) { return Plain(v); }
    static auto Packed(const CGeBorder& b) {
        using Zeros = AcDbMemoryFiler::Zeros;
        const AcGePoint3d begin = b.GetPointBegin(), end = b.GetPointEnd();
        return std::tuple(begin.x, begin.y, Zeros{}, end.x, end.y, Zeros{}, b.GetBulge());
    }
    static AcDbMemoryFiler::LastingAddress Packed(const LastingField& f) { return {&f.text->str()}; }
    static auto Packed(const VertexField& f) {
        const bool zero = (Bits(f.point.z) | Bits(f.bulge)) == 0;
        return std::tuple(f.point.x, f.point.y, AcDbMemoryFiler::DoublesOrZeros<2>{{f.point.z, f.bulge}, zero});
    }
    // Whether a field's packed form differs from its plain one.
    template <typename T>
    static constexpr bool PackedDiffers(const T*) { return false; }
    static constexpr bool PackedDiffers(const CGeBorder*) { return true; }
    static constexpr bool PackedDiffers(const LastingField*) { return true; }
    static constexpr bool PackedDiffers(const VertexField*) { return true; }
    // A list of ids whose count the run filed is refused, as Count refuses it.
    template <typename... T>
    void CheckCounts(const T&... fields) { (CheckCount(fields), ...); }
    template <typename T>
    void CheckCount(const T&) {}
    void CheckCount(const IdsField& f) { Counted(f.list.length()); }

    // The OR of a field's bytes as filed, zero when they all are.
    static std::uint64_t Bits(const int& v) { return static_cast<std::uint32_t>(v); }
    static std::uint64_t Bits(const double& v) { return std::bit_cast<std::uint64_t>(v); }
    static std::uint64_t Bits(const AcGePoint3d& p) { return Bits(p.x) | Bits(p.y) | Bits(p.z); }
    static std::uint64_t Bits(const AcGeVector3d& v) { return Bits(v.x) | Bits(v.y) | Bits(v.z); }
    static std::uint64_t Bits(const CGeBorder& b) {
        return Bits(b.GetPointBegin()) | Bits(b.GetPointEnd()) | Bits(b.GetBulge());
    }

    AcDbMemoryFiler* m_memoryOut;
    bool m_reading;
};

// The filer runs for one class section; Status() answers the first failure. The binary
// filing out runs the walks of a class and of all its ancestors filed by walks, the root's
// first, through one filer, stopping at the first failure as the sections one by one would.
CV_EXPORT AcDb::ErrorStatus QdFileFieldsFromRootOut(AcDbDwgFiler* filer, const void* self,
                                                    void (*walk)(void*, CQdFieldFiler&, const AcDbDwgFiler&));
CV_EXPORT AcDb::ErrorStatus QdFileOwnFieldsIn(AcDbDwgFiler* filer, void* self,
                                              void (*walk)(void*, CQdFieldFiler&));
CV_EXPORT AcDb::ErrorStatus QdFileOwnFieldsDxfOut(AcDbDxfFiler* filer, const wchar_t* marker, const void* self,
                                                  void (*walk)(void*, CQdFieldFiler&));
// Reads the items of the class's section (after the marker, already read into items).
CV_EXPORT AcDb::ErrorStatus QdFileOwnFieldsDxfIn(AcDbDxfFiler* filer, const wchar_t* marker,
                                                 const AcDbTypedValueList& items, void* self,
                                                 void (*walk)(void*, CQdFieldFiler&));

// In a class body: the four filings and the field walk.
#define CQD_DECLARE_FILING()                                                    \
public:                                                                         \
    AcDb::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;         \
    AcDb::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;                \
    AcDb::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;         \
    AcDb::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;                \
    /* the class's own fields, in filing order */                              \
    void FileFields(CQdFieldFiler& io);                                         \
    /* the fields of the ancestors filed by walks, the root's first, then its own, \
       up to the first failure of the filer */                                  \
    void FileFieldsFromRoot(CQdFieldFiler& io, const AcDbDwgFiler& filer);      \
    /* the binary filing of the nearest ancestor not filed by a walk */         \
    AcDb::ErrorStatus dwgOutHostFields(AcDbDwgFiler* filer) const;

namespace cvqd {
// A class filed by walks (declared with CQD_DECLARE_FILING), or one derived from such a class.
template <typename T>
concept FiledByWalk = requires(T& t, CQdFieldFiler& io, const AcDbDwgFiler& filer) { t.FileFieldsFromRoot(io, filer); };

template <typename Parent>
AcDb::ErrorStatus DwgOutHostFields(const Parent& self, AcDbDwgFiler* filer) {
    if constexpr (FiledByWalk<Parent>) return self.Parent::dwgOutHostFields(filer);
    else return self.Parent::dwgOutFields(filer);
}

// The walks of the parent and its ancestors; false when the filer failed.
template <typename Parent>
bool FileParentFields(Parent& self, CQdFieldFiler& io, const AcDbDwgFiler& filer) {
    if constexpr (FiledByWalk<Parent>) {
        self.Parent::FileFieldsFromRoot(io, filer);
        return filer.filerStatus() == AcDb::eOk;
    } else {
        return true;
    }
}
}  // namespace cvqd

// In one source file: the run-time class (with its DXF name) and the four filings, each filing
// the parent's fields first. The binary filing out files the host's fields, then those of every
// walk from the root's on through one filer, rather than a filer for each class.
#define CQD_DEFINE_ENTITY(CLASS, PARENT, DXFNAME)                                                  \
    ACRX_DEFINE_MEMBERS(CLASS, PARENT, DXFNAME);                                                   \
    static void cvWalk_##CLASS(void* self, CQdFieldFiler& io) { static_cast<CLASS*>(self)->FileFields(io); } \
    static void cvWalkFromRoot_##CLASS(void* self, CQdFieldFiler& io, const AcDbDwgFiler& filer) { \
        static_cast<CLASS*>(self)->FileFieldsFromRoot(io, filer);                                  \
    }                                                                                              \
    void CLASS::FileFieldsFromRoot(CQdFieldFiler& io, const AcDbDwgFiler& filer) {                 \
        if (cvqd::FileParentFields<PARENT>(*this, io, filer)) FileFields(io);                      \
    }                                                                                              \
    AcDb::ErrorStatus CLASS::dwgOutHostFields(AcDbDwgFiler* filer) const {                         \
        return cvqd::DwgOutHostFields<PARENT>(*this, filer);                                       \
    }                                                                                              \
    AcDb::ErrorStatus CLASS::dwgOutFields(AcDbDwgFiler* filer) const {                             \
        const AcDb::ErrorStatus es = dwgOutHostFields(filer);                                      \
        if (es != AcDb::eOk) return es;                                                            \
        return QdFileFieldsFromRootOut(filer, this, cvWalkFromRoot_##CLASS);                       \
    }                                                                                              \
    AcDb::ErrorStatus CLASS::dwgInFields(AcDbDwgFiler* filer) {                                    \
        const AcDb::ErrorStatus es = PARENT::dwgInFields(filer);                                   \
        if (es != AcDb::eOk) return es;                                                            \
        return QdFileOwnFieldsIn(filer, this, cvWalk_##CLASS);                                     \
    }                                                                                              \
    AcDb::ErrorStatus CLASS::dxfOutFields(AcDbDxfFiler* filer) const {                             \
        const AcDb::ErrorStatus es = PARENT::dxfOutFields(filer);                                  \
        if (es != AcDb::eOk) return es;                                                            \
        return QdFileOwnFieldsDxfOut(filer, L## #CLASS, this, cvWalk_##CLASS);                     \
    }                                                                                              \
    AcDb::ErrorStatus CLASS::dxfInFields(AcDbDxfFiler* filer) {                                    \
        const AcDb::ErrorStatus es = PARENT::dxfInFields(filer);                                   \
        if (es != AcDb::eOk) return es;                                                            \
        AcDbTypedValueList items;                                                                  \
        const AcDb::ErrorStatus rs =                                                               \
            readSection(filer, L## #CLASS, [&items](const AcDbTypedValue& item) { items.push_back(item); }); \
        if (rs != AcDb::eOk) return rs;                                                            \
        return QdFileOwnFieldsDxfIn(filer, L## #CLASS, items, this, cvWalk_##CLASS);               \
    }
