#include "host/AcRxObject.h"

#include <cstdarg>

#include "mfc/Utf8.h"
#include "mfc/WideFormat.h"

AcRxClass* AcRxObject::desc() {
    static AcRxClass* cls = acrxRegisterBuiltIn(new AcRxClass(L"AcRxObject", nullptr));
    return cls;
}
AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }
[[maybe_unused]] static AcRxClass* const cvRegistered_AcRxObject = AcRxObject::desc();

AcRxClass::AcRxClass(const ACHAR* name, AcRxClass* parent, const ACHAR* dxfName, Factory factory,
                     const ACHAR* appName, int dwgVersion, int maintenanceVersion, int proxyFlags)
    : m_name(name ? name : L""), m_dxfName(dxfName ? dxfName : L""), m_appName(appName ? appName : L""),
      m_parent(parent), m_factory(factory), m_dwgVersion(dwgVersion),
      m_maintenanceVersion(maintenanceVersion), m_proxyFlags(proxyFlags) {}

bool AcRxClassDictionary::registerClass(AcRxClass* cls) {
    if (cls == nullptr || cls->name()[0] == 0) return false;
    const auto byName = m_byName.find(cls->name());
    if (byName != m_byName.end()) return byName->second == cls;
    const std::wstring dxf = cls->dxfName();
    if (!dxf.empty() && m_byDxfName.count(dxf) != 0) return false;
    m_byName[cls->name()] = cls;
    if (!dxf.empty()) m_byDxfName[dxf] = cls;
    return true;
}

bool AcRxClassDictionary::registerOwnedClass(std::unique_ptr<AcRxClass> cls) {
    if (!cls || m_byName.count(cls->name()) != 0 || !registerClass(cls.get())) return false;
    m_owned[cls->name()] = std::move(cls);
    return true;
}

AcRxClass* AcRxClassDictionary::at(const ACHAR* name) const {
    const auto it = m_byName.find(name ? name : L"");
    return it == m_byName.end() ? nullptr : it->second;
}

AcRxClass* AcRxClassDictionary::atDxfName(const ACHAR* dxfName) const {
    const auto it = m_byDxfName.find(dxfName ? dxfName : L"");
    return it == m_byDxfName.end() ? nullptr : it->second;
}

bool AcRxClassDictionary::remove(const ACHAR* name) {
    AcRxClass* cls = at(name);
    if (cls == nullptr) return false;
    m_byDxfName.erase(cls->dxfName());
    m_byName.erase(cls->name());
    m_owned.erase(name);
    return true;
}

std::vector<std::wstring> AcRxClassDictionary::names() const {
    std::vector<std::wstring> out;
    for (const auto& [name, cls] : m_byName) out.push_back(name);
    return out;
}

AcRxClassDictionary* acrxClassDictionary() {
    static AcRxClassDictionary dictionary;
    return &dictionary;
}

AcRxClass* acrxRegisterBuiltIn(AcRxClass* cls) {
    if (!acrxClassDictionary()->registerClass(cls)) acrxClassDictionary()->noteRefused(cls->name());
    return cls;
}

AcRxClass* newAcRxClass(const ACHAR* name, const ACHAR* parentName, int dwgVersion, int maintenanceVersion,
                        int proxyFlags, AcRxClass::Factory factory, const ACHAR* dxfName, const ACHAR* appName) {
    AcRxClassDictionary* dict = acrxClassDictionary();
    AcRxClass* parent = dict->at(parentName);
    if (parent == nullptr || name == nullptr || dict->at(name) != nullptr) return nullptr;
    auto cls = std::make_unique<AcRxClass>(name, parent, dxfName, factory, appName, dwgVersion,
                                           maintenanceVersion, proxyFlags);
    AcRxClass* raw = cls.get();
    return dict->registerOwnedClass(std::move(cls)) ? raw : nullptr;
}

void deleteAcRxClass(AcRxClass* cls) {
    if (cls != nullptr && acrxClassDictionary()->at(cls->name()) == cls) acrxClassDictionary()->remove(cls->name());
}

void acrx_abort(const ACHAR* format, ...) {
    va_list args;
    va_start(args, format);
    const std::wstring text = cvFormatV(format ? format : L"", args);
    va_end(args);
    throw AcRxAbort(cvToUtf8(text));
}
