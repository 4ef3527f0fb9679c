#include "entities/QdFieldFiler.h"

#include <unordered_set>

namespace {

// DXF group codes by kind of value.
constexpr int kCodeInt = 90;
constexpr int kCodeDouble = 40;
constexpr int kCodePoint = 10;
constexpr int kCodeString = 300;
constexpr int kCodeHandle = 320;
constexpr int kCodeId = 330;

class DwgOut final : public CQdFieldFiler {
public:
    explicit DwgOut(AcDbDwgFiler* f) : CQdFieldFiler(false, f->asMemoryFiler()), m_f(f) {}
    void FileInt(int& v) override { m_f->writeInt32(v); }
    void FileDouble(double& v) override { m_f->writeDouble(v); }
    void FilePoint(AcGePoint3d& v) override { m_f->writePoint3d(v); }
    // The text up to its first null character, copied only when it holds one.
    void FileString(CString& v) override {
        const std::wstring& text = v.str();
        if (text.find(L'\0') == std::wstring::npos)
            m_f->writeString(text);
        else
            m_f->writeString(std::wstring(v.GetString()));
    }
    void FileHandle(AcDbHandle& v) override { m_f->writeHandle(v); }
    void FileId(AcDbObjectId& v) override { m_f->writeObjectId(v); }

protected:
    void Fail() override { m_f->setFilerStatus(AcDb::eFilerError); }

private:
    AcDbDwgFiler* m_f;
};

class DwgIn final : public CQdFieldFiler {
public:
    explicit DwgIn(AcDbDwgFiler* f) : CQdFieldFiler(true), m_f(f) {}
    void FileInt(int& v) override {
        std::int32_t x = 0;
        if (m_f->readInt32(&x) == AcDb::eOk) v = x;
    }
    void FileDouble(double& v) override { m_f->readDouble(&v); }
    void FilePoint(AcGePoint3d& v) override { m_f->readPoint3d(&v); }
    void FileString(CString& v) override {
        std::wstring s;
        if (m_f->readString(&s) == AcDb::eOk) v = CString(s);
    }
    void FileHandle(AcDbHandle& v) override { m_f->readHandle(&v); }
    void FileId(AcDbObjectId& v) override { m_f->readObjectId(&v); }

protected:
    void Fail() override { m_f->setFilerStatus(AcDb::eFilerError); }

private:
    AcDbDwgFiler* m_f;
};

class DxfOut final : public CQdFieldFiler {
public:
    explicit DxfOut(AcDbDxfFiler* f) : CQdFieldFiler(false), m_f(f) {}
    void FileInt(int& v) override { m_f->writeInt32(kCodeInt, v); }
    void FileDouble(double& v) override { m_f->writeDouble(kCodeDouble, v); }
    void FilePoint(AcGePoint3d& v) override { m_f->writePoint3d(kCodePoint, v); }
    void FileString(CString& v) override { m_f->writeString(kCodeString, std::wstring(v.GetString())); }
    void FileHandle(AcDbHandle& v) override { m_f->writeItem({kCodeHandle, v}); }
    void FileId(AcDbObjectId& v) override { m_f->writeObjectId(kCodeId, v); }

protected:
    void Fail() override { m_f->setError(AcDb::eFilerError, L"bad field count"); }

private:
    AcDbDxfFiler* m_f;
};

// Consumes the section's items in walk order; an item of another code, or a missing one, is
// reported once and leaves the remaining fields as they were.
class DxfIn final : public CQdFieldFiler {
public:
    DxfIn(AcDbDxfFiler* f, const wchar_t* marker, const AcDbTypedValueList& items)
        : CQdFieldFiler(true), m_f(f), m_marker(marker), m_items(items) {}
    void FileInt(int& v) override {
        if (const AcDbTypedValue* it = Next(kCodeInt)) v = static_cast<int>(it->asInt());
    }
    void FileDouble(double& v) override {
        if (const AcDbTypedValue* it = Next(kCodeDouble)) v = it->asDouble();
    }
    void FilePoint(AcGePoint3d& v) override {
        if (const AcDbTypedValue* it = Next(kCodePoint)) v = it->asPoint3d();
    }
    void FileString(CString& v) override {
        if (const AcDbTypedValue* it = Next(kCodeString)) v = CString(it->asString());
    }
    void FileHandle(AcDbHandle& v) override {
        if (const AcDbTypedValue* it = Next(kCodeHandle)) v = it->asHandle();
    }
    void FileId(AcDbObjectId& v) override {
        if (const AcDbTypedValue* it = Next(kCodeId))
            v = it->asHandle().isNull() ? AcDbObjectId() : m_f->idForHandle(it->asHandle());
    }
    AcDb::ErrorStatus Status() const { return m_failed ? AcDb::eInvalidDxfCode : AcDb::eOk; }

protected:
    void Fail() override { Report(L"a bad count"); }

private:
    const AcDbTypedValue* Next(int code) {
        if (m_failed) return nullptr;
        if (m_pos >= m_items.size()) {
            Report(L"too few items");
            return nullptr;
        }
        const AcDbTypedValue& item = m_items[m_pos++];
        if (item.code() != code) {
            Report(L"an unexpected group code");
            return nullptr;
        }
        return &item;
    }
    void Report(const wchar_t* what) {
        if (m_failed) return;
        m_failed = true;
        m_f->setError(AcDb::eInvalidDxfCode, L"%s: %s in the fields", m_marker, what);
    }

    AcDbDxfFiler* m_f;
    const wchar_t* m_marker;
    const AcDbTypedValueList& m_items;
    size_t m_pos = 0;
    bool m_failed = false;
};

}  // namespace

namespace cvqd {
const CString* LastingText(const CString& text) {
    static auto& texts = *new std::unordered_set<CString>();  // never destroyed, as LastingName's
    return &*texts.insert(text).first;
}

const CString* EmptyText() {
    static const CString* const empty = LastingText(CString());
    return empty;
}
}  // namespace cvqd

void CQdFieldFiler::LastingStringThroughCalls(const CString*& v) {
    CString text = *v;
    String(text);
    if (IsReading()) v = cvqd::LastingText(text);
}

void CQdFieldFiler::Vector(AcGeVector3d& v) {
    AcGePoint3d p(v.x, v.y, v.z);
    Point(p);
    v = AcGeVector3d(p.x, p.y, p.z);
}

void CQdFieldFiler::Border(CGeBorder& b) {
    if (m_memoryOut != nullptr) {  // the two points and the bulge with one check of the room
        const AcGePoint3d begin = b.GetPointBegin(), end = b.GetPointEnd();
        const double v[7] = {begin.x, begin.y, begin.z, end.x, end.y, end.z, b.GetBulge()};
        m_memoryOut->writeDoubles(v);
        return;
    }
    AcGePoint3d begin = b.GetPointBegin(), end = b.GetPointEnd();
    double bulge = b.GetBulge();
    Point(begin);
    Point(end);
    Double(bulge);
    if (IsReading()) b.Set(begin, end, bulge);
}

void CQdFieldFiler::IdsThroughCalls(AcDbObjectIdArray& list) {
    const int n = Count(list.length());
    if (IsReading()) list.setLogicalLength(n);
    for (int i = 0; i < n; ++i) Id(list[i]);
}

void CQdFieldFiler::Borders(CArray<CGeBorder>& list) {
    const int n = Count(list.GetSize());
    if (IsReading()) list.SetSize(n);
    for (int i = 0; i < n; ++i) Border(list[i]);
}

void CQdFieldFiler::Doubles(std::vector<double>& list) {
    const int n = Count(static_cast<int>(list.size()));
    if (IsReading()) list.assign(static_cast<size_t>(n), 0.0);
    for (double& v : list) Double(v);
}


AcDb::ErrorStatus QdFileFieldsFromRootOut(AcDbDwgFiler* filer, const void* self,
                                          void (*walk)(void*, CQdFieldFiler&, const AcDbDwgFiler&)) {
    DwgOut io(filer);
    walk(const_cast<void*>(self), io, *filer);
    return filer->filerStatus();
}

AcDb::ErrorStatus QdFileOwnFieldsIn(AcDbDwgFiler* filer, void* self, void (*walk)(void*, CQdFieldFiler&)) {
    DwgIn io(filer);
    walk(self, io);
    return filer->filerStatus();
}

AcDb::ErrorStatus QdFileOwnFieldsDxfOut(AcDbDxfFiler* filer, const wchar_t* marker, const void* self,
                                        void (*walk)(void*, CQdFieldFiler&)) {
    filer->writeSubclassMarker(marker);
    DxfOut io(filer);
    walk(const_cast<void*>(self), io);
    return filer->filerStatus();
}

AcDb::ErrorStatus QdFileOwnFieldsDxfIn(AcDbDxfFiler* filer, const wchar_t* marker, const AcDbTypedValueList& items,
                                       void* self, void (*walk)(void*, CQdFieldFiler&)) {
    DxfIn io(filer, marker, items);
    walk(self, io);
    return io.Status() != AcDb::eOk ? io.Status() : filer->filerStatus();
}
