#pragma once

// Run-time classes: each class that declares itself dynamic carries a static CRuntimeClass with
// its name, its base and, for dynamic creation, a factory.

#include "corvane_export.h"
#include "mfc/WinTypes.h"

class CObject;
class CArchive;
class CDumpContext;

struct CV_EXPORT CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new object of this class, or null when the class cannot be created dynamically.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

class CV_EXPORT CObject {
public:
    virtual ~CObject() = default;
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& archive);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& context) const;

    BOOL IsKindOf(const CRuntimeClass* cls) const;
    BOOL IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

    static CRuntimeClass classCObject;

protected:
    CObject() = default;
};

class CV_EXPORT CCmdTarget : public CObject {
public:
    CRuntimeClass* GetRuntimeClass() const override;
    static CRuntimeClass classCCmdTarget;
};

#define RUNTIME_CLASS(name) (&name::class##name)

#define DECLARE_DYNAMIC(name) \
public:                       \
    static CRuntimeClass class##name; \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(name) \
    DECLARE_DYNAMIC(name)       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(name) DECLARE_DYNCREATE(name)

#define CV_IMPLEMENT_RUNTIMECLASS(name, base, schema, factory)                               \
    CRuntimeClass name::class##name = {#name, static_cast<int>(sizeof(name)), schema, factory, \
                                       RUNTIME_CLASS(base)};                                   \
    CRuntimeClass* name::GetRuntimeClass() const { return RUNTIME_CLASS(name); }

#define IMPLEMENT_DYNAMIC(name, base) CV_IMPLEMENT_RUNTIMECLASS(name, base, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(name, base)                   \
    CObject* name::CreateObject() { return new name; }    \
    CV_IMPLEMENT_RUNTIMECLASS(name, base, 0xFFFF, name::CreateObject)

#define IMPLEMENT_SERIAL(name, base, schema)              \
    CObject* name::CreateObject() { return new name; }    \
    CV_IMPLEMENT_RUNTIMECLASS(name, base, schema, name::CreateObject)
