#pragma once

// Run-time classes. Every class of the object tree has one AcRxClass naming it, its DXF name
// and its parent; the class dictionary finds classes by name and by DXF name. A class declares
// itself with ACRX_DECLARE_MEMBERS in its body and ACRX_DEFINE_MEMBERS (or
// ACRX_DEFINE_ABSTRACT_MEMBERS) in one source file; the definition registers the class when the
// library loads.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "corvane_export.h"
#include "host/AcDbStatus.h"

class AcRxObject;
class AcRxClass;

class CV_EXPORT AcRxObject {
public:
    virtual ~AcRxObject() = default;
    static AcRxClass* desc();
    virtual AcRxClass* isA() const;
    // Inline, as every typed open and cast asks.
    inline bool isKindOf(const AcRxClass* cls) const;
    static AcRxObject* cast(const AcRxObject* p) { return const_cast<AcRxObject*>(p); }
    // A copy made through the class's own filing; null for classes that cannot copy.
    virtual AcRxObject* clone() const { return nullptr; }
};

class CV_EXPORT AcRxClass {
public:
    using Factory = AcRxObject* (*)();

    AcRxClass(const ACHAR* name, AcRxClass* parent, const ACHAR* dxfName = L"", Factory factory = nullptr,
              const ACHAR* appName = L"", int dwgVersion = 0, int maintenanceVersion = 0, int proxyFlags = 0);

    const ACHAR* name() const { return m_name.c_str(); }
    const ACHAR* dxfName() const { return m_dxfName.c_str(); }
    const ACHAR* appName() const { return m_appName.c_str(); }
    AcRxClass* myParent() const { return m_parent; }
    bool isDerivedFrom(const AcRxClass* other) const {  // true also for the class itself
        for (const AcRxClass* c = this; c != nullptr; c = c->m_parent)
            if (c == other) return true;
        return false;
    }
    int dwgVersion() const { return m_dwgVersion; }
    int maintenanceVersion() const { return m_maintenanceVersion; }
    int proxyFlags() const { return m_proxyFlags; }
    Factory factory() const { return m_factory; }
    AcRxObject* create() const { return m_factory ? m_factory() : nullptr; }  // null for abstract classes

private:
    std::wstring m_name, m_dxfName, m_appName;
    AcRxClass* m_parent;
    Factory m_factory;
    int m_dwgVersion, m_maintenanceVersion, m_proxyFlags;
};

bool AcRxObject::isKindOf(const AcRxClass* cls) const { return cls != nullptr && isA()->isDerivedFrom(cls); }

// The host's "ClassDictionary": classes by name, and by DXF name for the classes that have one.
class CV_EXPORT AcRxClassDictionary {
public:
    // Refuses (false) a name or DXF name already held by another class; the same class twice
    // is accepted. The dictionary does not own the class.
    bool registerClass(AcRxClass* cls);
    // Like registerClass, and the dictionary owns the class (classes made by newAcRxClass).
    bool registerOwnedClass(std::unique_ptr<AcRxClass> cls);
    AcRxClass* at(const ACHAR* name) const;
    AcRxClass* atDxfName(const ACHAR* dxfName) const;
    // Withdraws a class (module unload); deletes it when the dictionary owns it.
    bool remove(const ACHAR* name);
    // True for a class the dictionary owns (made by newAcRxClass or registerOwnedClass).
    bool owns(const ACHAR* name) const { return name && m_owned.count(name) != 0; }
    std::vector<std::wstring> names() const;
    // Names of classes whose load-time self-registration was refused because another class
    // already held the name, for the host to report ("Class mismatch").
    const std::vector<std::wstring>& refusedNames() const { return m_refused; }
    void clearRefusedNames() { m_refused.clear(); }
    void noteRefused(const ACHAR* name) { m_refused.emplace_back(name); }

private:
    std::map<std::wstring, AcRxClass*> m_byName;
    std::map<std::wstring, AcRxClass*> m_byDxfName;
    std::map<std::wstring, std::unique_ptr<AcRxClass>> m_owned;
    std::vector<std::wstring> m_refused;
};

CV_EXPORT AcRxClassDictionary* acrxClassDictionary();

// Makes and registers a class under the parent of that name; null when the parent is unknown or
// the name is taken.
CV_EXPORT AcRxClass* newAcRxClass(const ACHAR* name, const ACHAR* parentName, int dwgVersion,
                                  int maintenanceVersion, int proxyFlags, AcRxClass::Factory factory,
                                  const ACHAR* dxfName, const ACHAR* appName);
CV_EXPORT void deleteAcRxClass(AcRxClass* cls);

// The host's fatal stop; here it throws AcRxAbort so that the host program (or a test) decides.
class CV_EXPORT AcRxAbort : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
[[noreturn]] CV_EXPORT void acrx_abort(const ACHAR* format, ...);

// Registers a built-in class at load time; a refused name is noted in refusedNames().
CV_EXPORT AcRxClass* acrxRegisterBuiltIn(AcRxClass* cls);

#define ACRX_DECLARE_MEMBERS(CLASS)                                                   \
    static AcRxClass* desc();                                                         \
    static CLASS* cast(const AcRxObject* p) {                                         \
        return p && p->isKindOf(desc()) ? static_cast<CLASS*>(const_cast<AcRxObject*>(p)) : nullptr; \
    }                                                                                 \
    AcRxClass* isA() const override

#define ACRX_DEFINE_CLASS_(CLASS, PARENT, DXFNAME, FACTORY)                           \
    AcRxClass* CLASS::desc() {                                                        \
        static AcRxClass* cls =                                                       \
            acrxRegisterBuiltIn(new AcRxClass(L## #CLASS, PARENT::desc(), DXFNAME, FACTORY)); \
        return cls;                                                                   \
    }                                                                                 \
    AcRxClass* CLASS::isA() const { return CLASS::desc(); }                           \
    [[maybe_unused]] static AcRxClass* const cvRegistered_##CLASS = CLASS::desc()

// A concrete class: the dictionary can make one (DXF readers, undo of a replaced object).
#define ACRX_DEFINE_MEMBERS(CLASS, PARENT, DXFNAME) \
    ACRX_DEFINE_CLASS_(CLASS, PARENT, DXFNAME, []() -> AcRxObject* { return new CLASS(); })

#define ACRX_DEFINE_ABSTRACT_MEMBERS(CLASS, PARENT) ACRX_DEFINE_CLASS_(CLASS, PARENT, L"", nullptr)
