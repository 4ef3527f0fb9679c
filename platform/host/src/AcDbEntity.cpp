/*
 * Holds the look shared by drawable objects (layer, colour, line type, scale, weight, visibility),
 * applies its colour and layer before drawing, and files it. Layer and line type names are
 * pointers into a process-wide table that never frees them, which makes copying and comparing
 * cheap. Binary output has short forms for an unchanged look when it goes to a memory filer, and
 * the reader recognises them by a mark placed after the layer. DXF output leaves out properties at
 * their defaults.
 */
#include "host/AcDbEntity.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <unordered_set>

#include "FilingHelpers.h"
#include "host/AcDbDatabase.h"
#include "host/CommandLine.h"

ACRX_DEFINE_ABSTRACT_MEMBERS(AcDbEntity, AcDbObject);

void AcDbExtents::addExt(const AcDbExtents& other) {
    // The corners of an empty box are not real points, and adding them would distort this one.
    if (other.isEmpty()) return;
    addPoint(other.minPoint());
    addPoint(other.maxPoint());
}

namespace cvhost::detail {
// Returns one address per distinct text, so equal names can be compared by pointer. The address
// stays valid when the table grows, because unordered_set does not move its elements on rehashing.
// Entries are never removed.
const std::wstring* LastingName(std::wstring_view name) {
    struct Hash {
        using is_transparent = void;
        // Together with is_transparent this lets find take a view, so looking up a known name
        // builds no string.
        size_t operator()(std::wstring_view v) const { return std::hash<std::wstring_view>{}(v); }
    };
    // Never destroyed, so an entity outliving the others at exit still has its names.
    static auto& names = *new std::unordered_set<std::wstring, Hash, std::equal_to<>>();
    auto found = names.find(name);
    if (found == names.end()) found = names.emplace(name).first;
    return &*found;
}
}  // namespace cvhost::detail

const std::wstring* AcDbEntity::DefaultLayer() {
    static const std::wstring* const name = cvhost::detail::LastingName(L"0");
    return name;
}

const std::wstring* AcDbEntity::DefaultLinetype() {
    static const std::wstring* const name = cvhost::detail::LastingName(L"ByLayer");
    return name;
}

namespace {
AcDbDatabase* databaseFor(const AcDbEntity& e) {
    // An entity not yet in a database resolves its layer against the working database.
    return e.database() != nullptr ? e.database() : acdbHostApplicationServices()->workingDatabase();
}
}  // namespace

AcDbObjectId AcDbEntity::layerId() const { return databaseFor(*this)->layerId(layer()); }

AcDb::ErrorStatus AcDbEntity::setLayer(const ACHAR* name, bool, bool allowHiddenLayer) {
    AcDbLayerInfo info;
    if (name == nullptr || !databaseFor(*this)->getLayer(name, info)) return AcDb::eKeyNotFound;
    // A hidden layer is reported as if it did not exist unless the caller allows it.
    if (info.isHidden && !allowHiddenLayer) return AcDb::eKeyNotFound;
    assertWriteEnabled();
    // Stores the name found in the layer record, not the caller's text.
    m_layer = cvhost::detail::LastingName(info.name);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, bool) {
    assertWriteEnabled();
    m_color = color;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbEntity::setColorIndex(int index, bool) {
    // Index 0 stands for ByBlock and 256 for ByLayer, so both ends of the range are valid.
    if (index < 0 || index > 256) return AcDb::eInvalidInput;
    AcCmColor c;
    c.setColorIndex(index);
    return setColor(c);
}

AcDb::ErrorStatus AcDbEntity::setLinetype(const ACHAR* name, bool) {
    // Only an empty or null name is refused; unlike setLayer, no database lookup takes place.
    if (name == nullptr || name[0] == 0) return AcDb::eInvalidInput;
    assertWriteEnabled();
    m_linetype = cvhost::detail::LastingName(name);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbEntity::setLinetypeScale(double scale, bool) {
    // Written as a negation so that NaN is refused along with zero and negative scales.
    if (!(scale > 0.0)) return AcDb::eInvalidInput;
    assertWriteEnabled();
    m_linetypeScale = scale;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbEntity::setLineWeight(int weight, bool) {
    assertWriteEnabled();
    m_lineWeight = weight;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbEntity::setVisibility(bool visible, bool) {
    assertWriteEnabled();
    m_visible = visible;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* other, bool) {
    if (other == nullptr) return AcDb::eNullObjectPointer;
    other->assertReadEnabled();
    assertWriteEnabled();
    // Copying the pointer is enough for both names, since the table behind them outlives either
    // entity.
    m_layer = other->m_layer;
    m_color = other->m_color;
    m_linetype = other->m_linetype;
    m_linetypeScale = other->m_linetypeScale;
    m_lineWeight = other->m_lineWeight;
    m_visible = other->m_visible;
    return AcDb::eOk;
}

// Default for types that cannot be transformed; getGeomExtents below likewise reports failure
// until a type overrides it.
AcDb::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d&) { return AcDb::eNotApplicable; }

AcDb::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents&) const { return AcDb::eInvalidExtents; }

bool AcDbEntity::worldDraw(AcGiWorldDraw* mode) const {
    if (mode == nullptr) return false;
    assertReadEnabled();
    int color = m_color.colorIndex();
    // ByLayer takes the layer's colour, or 7 if the layer is not found; ByBlock draws as 7 too.
    if (m_color.isByLayer()) {
        AcDbLayerInfo info;
        color = databaseFor(*this)->getLayer(m_layer->c_str(), info) ? info.color.colorIndex() : 7;
    } else if (m_color.isByBlock()) {
        color = 7;
    }
    // Traits go in before subWorldDraw so that the geometry drawn there picks them up.
    mode->subEntityTraits().setColor(color);
    mode->subEntityTraits().setFillType(kAcGiFillNever);
    mode->subEntityTraits().setLayerName(*m_layer);
    return subWorldDraw(mode);
}

bool AcDbEntity::subWorldDraw(AcGiWorldDraw*) const { return true; }

// Inline in the binary filing, its only user, as each undo snapshot asks it.
[[gnu::always_inline]] inline bool AcDbEntity::hasDefaultLook() const {
    // These values must match those dwgInFields restores on a defaults mark, or an entity would
    // come back changed. The line type test compares addresses, which works because both come from
    // LastingName. The layer is left out because it is always filed.
    return m_color == AcCmColor() && m_linetype == DefaultLinetype() &&
           std::bit_cast<std::uint64_t>(m_linetypeScale) == std::bit_cast<std::uint64_t>(1.0) &&
           m_lineWeight == -1 && m_visible;
}

AcDb::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbMemoryFiler* memory = filer->asMemoryFiler();
    // An undo snapshot of an entity whose object fields go as a zero run and whose look is left
    // at its defaults, as most are: the zero run, the layer and the defaults mark in one run.
    if (memory != nullptr && filesFieldsAsZeros(*memory) && hasDefaultLook()) {
        // Takes the place of the object fields, layer and look in one write, in the order
        // dwgInFields reads them. Returning here is essential: going on would file the object
        // fields twice.
        memory->writeRun(kFieldsAsZeros, AcDbMemoryFiler::LastingAddress{m_layer}, AcDbMemoryFiler::DefaultsMark{});
        return filer->filerStatus();
    }
    AcDbObject::dwgOutFields(filer);
    // Generic so that one field order serves both the concrete memory filer and the general
    // interface. dwgInFields must follow the same order.
    const auto write = [this](auto* f) {
        cvhost::detail::writeLastingText(f, *m_layer);
        cvhost::detail::writeColor(f, m_color);
        cvhost::detail::writeLastingText(f, *m_linetype);
        cvhost::detail::writeRun(f, m_linetypeScale, static_cast<std::int32_t>(m_lineWeight), m_visible);
    };
    // The memory filer (copies, undo snapshots) written inline, any other through its calls; a
    // packed one files a look left at its defaults, after the layer, as a defaults mark.
    if (memory != nullptr) {
        if (memory->packed() && hasDefaultLook()) {
            memory->writeRun(AcDbMemoryFiler::LastingAddress{m_layer}, AcDbMemoryFiler::DefaultsMark{});
        } else {
            write(memory);
        }
    } else {
        write(filer);
    }
    return filer->filerStatus();
}

namespace {
// A name read as a text, kept as the lasting name; left as it was on failure.
void readName(AcDbDwgFiler* filer, const std::wstring*& name) {
    std::wstring text;
    // Text goes through a local string, so a failed read cannot replace the name.
    if (filer->readString(&text) == AcDb::eOk) name = cvhost::detail::LastingName(text);
}
}  // namespace

AcDb::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    readName(filer, m_layer);
    // The mark can only stand directly after the layer. Each look field is then reset explicitly,
    // because the entity being restored may have been changed since: undoing a recolouring relies
    // on this.
    if (AcDbMemoryFiler* memory = filer->asMemoryFiler(); memory != nullptr && memory->readDefaultsMark()) {
        m_color = AcCmColor();
        m_linetype = DefaultLinetype();
        m_linetypeScale = 1.0;
        m_lineWeight = -1;
        m_visible = true;
        return filer->filerStatus();
    }
    cvhost::detail::readColor(filer, m_color);
    readName(filer, m_linetype);
    filer->readDouble(&m_linetypeScale);
    filer->readInt32(&m_lineWeight);
    filer->readBool(&m_visible);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    filer->writeSubclassMarker(L"AcDbEntity");
    filer->writeString(8, *m_layer);
    // From here on, items are written only where the property differs from its default.
    if (*m_linetype != L"ByLayer") filer->writeString(6, *m_linetype);
    if (!m_color.isByLayer()) filer->writeInt16(62, static_cast<std::int16_t>(m_color.colorIndex()));
    // A true colour follows its index item, so a reader taking items in order ends with the exact
    // RGB value.
    if (m_color.colorMethod() == AcCmColor::kByColor) filer->writeInt32(420, static_cast<std::int32_t>(m_color.rgb()));
    if (m_linetypeScale != 1.0) filer->writeDouble(48, m_linetypeScale);
    if (m_lineWeight != -1) filer->writeInt16(370, static_cast<std::int16_t>(m_lineWeight));
    if (!m_visible) filer->writeInt16(60, 1);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbEntity::dxfInFields(AcDbDxfFiler* filer) {
    AcDb::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != AcDb::eOk) return es;
    // Absent codes leave members untouched, so omitted defaults come out right on an entity that
    // still has its initial look.
    return readSection(filer, L"AcDbEntity", [this](const AcDbTypedValue& item) {
        switch (item.code()) {
        case 8: m_layer = cvhost::detail::LastingName(item.asString()); break;
        case 6: m_linetype = cvhost::detail::LastingName(item.asString()); break;
        case 62: m_color.setColorIndex(static_cast<int>(item.asInt(256))); break;
        case 420: {
            // Unpacks red, green and blue from the top down: 0xFF8000 gives 255, 128 and 0.
            const auto rgb = static_cast<std::uint32_t>(item.asInt());
            m_color.setRGB(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                           static_cast<std::uint8_t>(rgb));
            break;
        }
        case 48: m_linetypeScale = item.asDouble(1.0); break;
        case 370: m_lineWeight = static_cast<int>(item.asInt(-1)); break;
        // The flag is inverted: 0 means visible and other values mean hidden.
        case 60: m_visible = item.asInt() == 0; break;
        default: break;
        }
    });
}

void AcDbEntity::list() const {
    AcDbObject::list();
    acutPrintf(L"\n  layer \"%s\"  colour %d  line type \"%s\"", m_layer->c_str(), m_color.colorIndex(), m_linetype->c_str());
}

AcDb::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    return acdbOpenObject<AcDbEntity>(ent, id, mode, openErased);
}
