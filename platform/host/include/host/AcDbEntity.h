#pragma once

// Entities: objects of model space with layer, colour, line type and geometry.

#include <algorithm>
#include <string>
#include <string_view>

#include "corvane_export.h"
#include "host/AcCmColor.h"
#include "host/AcDbObject.h"
#include "host/AcGe.h"
#include "host/AcGiWorldDraw.h"

class CV_EXPORT AcDbExtents {
public:
    AcDbExtents() = default;
    AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max) : m_min(min), m_max(max), m_empty(false) {}
    const AcGePoint3d& minPoint() const { return m_min; }
    const AcGePoint3d& maxPoint() const { return m_max; }
    bool isEmpty() const { return m_empty; }
    void addPoint(const AcGePoint3d& p) {  // inline: boxes are grown point by point
        if (m_empty) {
            m_min = m_max = p;
            m_empty = false;
            return;
        }
        m_min = {std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z)};
        m_max = {std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z)};
    }
    void addExt(const AcDbExtents& other);

private:
    AcGePoint3d m_min, m_max;
    bool m_empty = true;
};

namespace cvhost::detail {
// The name kept once for the whole process, never changed or freed: entities hold their layer and
// line type names by such addresses.
CV_EXPORT const std::wstring* LastingName(std::wstring_view name);
}  // namespace cvhost::detail

class CV_EXPORT AcDbEntity : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbEntity);

    // The layer by name. setLayer fails with eKeyNotFound when the layer is missing from the
    // entity's database (the working database for an entity outside any), or when it is
    // hidden and allowHiddenLayer is false; the entity is then unchanged.
    const ACHAR* layer() const { assertReadEnabled(); return m_layer->c_str(); }
    AcDbObjectId layerId() const;
    AcDb::ErrorStatus setLayer(const ACHAR* name, bool doSubents = true, bool allowHiddenLayer = false);

    AcCmColor color() const { assertReadEnabled(); return m_color; }
    AcDb::ErrorStatus setColor(const AcCmColor& color, bool doSubents = true);
    int colorIndex() const { return color().colorIndex(); }
    AcDb::ErrorStatus setColorIndex(int index, bool doSubents = true);
    const ACHAR* linetype() const { assertReadEnabled(); return m_linetype->c_str(); }
    AcDb::ErrorStatus setLinetype(const ACHAR* name, bool doSubents = true);
    double linetypeScale() const { assertReadEnabled(); return m_linetypeScale; }
    AcDb::ErrorStatus setLinetypeScale(double scale, bool doSubents = true);
    int lineWeight() const { assertReadEnabled(); return m_lineWeight; }
    AcDb::ErrorStatus setLineWeight(int weight, bool doSubents = true);
    bool visibility() const { assertReadEnabled(); return m_visible; }
    AcDb::ErrorStatus setVisibility(bool visible, bool doSubents = true);
    // Takes layer, colour, line type, line-type scale, line weight and visibility from another
    // entity.
    AcDb::ErrorStatus setPropertiesFrom(const AcDbEntity* other, bool doSubents = true);

    virtual AcDb::ErrorStatus transformBy(const AcGeMatrix3d& xform);
    virtual AcDb::ErrorStatus getGeomExtents(AcDbExtents& extents) const;

    // Draws with the entity's colour (by-layer resolved through its layer) and layer on the
    // traits, then calls subWorldDraw.
    bool worldDraw(AcGiWorldDraw* mode) const;

    AcDb::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    AcDb::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    AcDb::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    AcDb::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    void list() const override;

protected:
    virtual bool subWorldDraw(AcGiWorldDraw* mode) const;

private:
    static const std::wstring* DefaultLayer();
    static const std::wstring* DefaultLinetype();
    // Colour, line type, its scale, line weight and visibility all as a new entity has them.
    bool hasDefaultLook() const;

private:
    const std::wstring* m_layer = DefaultLayer();  // lasting names (cvhost::detail::LastingName)
    AcCmColor m_color;
    const std::wstring* m_linetype = DefaultLinetype();
    double m_linetypeScale = 1.0;
    int m_lineWeight = -1;  // by layer
    bool m_visible = true;
};

// The entity open: eNotThatKindOfClass when the object is not an entity.
CV_EXPORT AcDb::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode,
                                               bool openErased = false);
