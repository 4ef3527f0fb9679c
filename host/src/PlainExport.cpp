// The plain export.
#include "cvh/PlainExport.h"

#include <cmath>
#include <numbers>

#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbEllipse.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/AcDbText.h"
#include "host/AcGiWorldDraw.h"
#include "host/DxfFile.h"

namespace cvh {
namespace {

// Compares the exact runtime class, so an entity of a class derived from AcDbLine is not standard
// and is exported through its drawn primitives instead.
bool IsStandard(const AcDbEntity& entity) {
    const AcRxClass* cls = entity.isA();
    return cls == AcDbLine::desc() || cls == AcDbArc::desc() || cls == AcDbCircle::desc() ||
           cls == AcDbEllipse::desc() || cls == AcDbPolyline::desc() || cls == AcDbText::desc();
}

void CopyLayers(const AcDbDatabase& from, AcDbDatabase& to) {
    for (const std::wstring& name : from.layerNames()) {
        AcDbLayerInfo info;
        if (!from.getLayer(name.c_str(), info)) continue;
        // A layer the new database already has is overwritten with the source's settings instead
        // of keeping its own.
        if (to.addLayer(info) == AcDb::eDuplicateRecordName) to.setLayer(info);
    }
}

// Returns a new entity that belongs to no database yet and that the caller must append or delete,
// or null when the primitive is too small or empty to make one.
AcDbEntity* FromPrimitive(const AcGiPrimitive& p) {
    using Kind = AcGiPrimitive::Kind;
    switch (p.kind) {
        case Kind::kPolyline:
        case Kind::kPolygon: {
            if (p.points.size() < 2) return nullptr;
            auto* pline = new AcDbPolyline(static_cast<unsigned>(p.points.size()));
            // The bulge list may be shorter than the point list; missing bulges are 0, meaning
            // straight segments. With 4 points and 2 bulges, vertices 2 and 3 get 0.
            for (size_t i = 0; i < p.points.size(); ++i)
                pline->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(p.points[i].x, p.points[i].y),
                                   i < p.bulges.size() ? p.bulges[i] : 0.0);
            pline->setClosed(p.closed || p.kind == Kind::kPolygon);
            // The vertices are two-dimensional, so the first point's z serves the whole polyline
            // and the z of the others is dropped.
            pline->setElevation(p.points.front().z);
            return pline;
        }
        case Kind::kCircle:
            return p.radius > 0 ? new AcDbCircle(p.center, AcGeVector3d::kZAxis, p.radius) : nullptr;
        case Kind::kArc: {
            if (p.radius <= 0 || p.sweepAngle == 0) return nullptr;
            // A full turn or more becomes a circle, since an arc's start and end would coincide.
            if (std::abs(p.sweepAngle) >= 2 * std::numbers::pi) return new AcDbCircle(p.center, AcGeVector3d::kZAxis, p.radius);
            // An arc entity runs counter-clockwise from start to end, so a negative sweep is
            // turned round: start 2.0 with sweep -0.5 becomes an arc from 1.5 to 2.0.
            const double start = p.sweepAngle > 0 ? p.startAngle : p.startAngle + p.sweepAngle;
            return new AcDbArc(p.center, p.radius, start, start + std::abs(p.sweepAngle));
        }
        case Kind::kText:
            if (p.points.empty() || p.text.empty() || p.height <= 0) return nullptr;
            return new AcDbText(p.points.front(), p.text.c_str(), p.height, p.rotation);
    }
    return nullptr;
}

// Appends the entity to model space of db on the layer, in the colour (by layer when that is
// the layer's own). The database owns it afterwards; a failed append deletes it.
void Append(AcDbDatabase& db, AcDbEntity* entity, const std::wstring& layerName, int color) {
    AcDbObjectId id;
    if (db.appendToModelSpace(entity, id) != AcDb::eOk) {
        delete entity;
        return;
    }
    const std::wstring layer = layerName.empty() ? L"0" : layerName;
    // A primitive may name a layer CopyLayers did not bring over; it is added first so that
    // setLayer finds it.
    if (!db.hasLayer(layer.c_str())) db.addLayer(AcDbLayerInfo{layer});
    entity->setLayer(layer.c_str(), true, true);
    AcDbLayerInfo info;
    // Only the colour indexes 1 to 255 are set on the entity. Colour 3 on a layer of colour 3 is
    // left alone, so the entity keeps following its layer.
    if (color >= 1 && color <= 255 && db.getLayer(layer.c_str(), info) && info.color.colorIndex() != color)
        entity->setColorIndex(color);
    entity->close();
}

// The entity draws itself into a recorder, and each usable primitive becomes an entity of its own.
// A primitive without a layer takes the entity's.
void AppendDrawn(AcDbDatabase& db, const AcDbEntity& entity) {
    AcGiRecordingWorldDraw recording;
    entity.worldDraw(&recording);
    for (const AcGiPrimitive& p : recording.primitives())
        if (AcDbEntity* plain = FromPrimitive(p)) Append(db, plain, p.layer.empty() ? entity.layer() : p.layer, p.color);
}

}  // namespace

// The source entities are opened for reading only; whatever is changed is changed on the copies.
std::unique_ptr<AcDbDatabase> PlainCopy(const AcDbDatabase& db) {
    auto plain = std::make_unique<AcDbDatabase>();
    CopyLayers(db, *plain);
    std::unique_ptr<AcDbBlockTableRecordIterator> it(db.newModelSpaceIterator());
    for (it->start(); !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != AcDb::eOk || !entity) continue;
        if (IsStandard(*entity)) {
            if (auto* copy = static_cast<AcDbEntity*>(entity->clone())) {
                // Extended data is removed from the clone, so the export carries only the plain
                // geometry and its properties.
                copy->setXData({});
                AcDbObjectId id;
                // After a successful append the database owns the copy and it only needs closing;
                // otherwise it still belongs to this function and is deleted.
                if (plain->appendToModelSpace(copy, id) == AcDb::eOk)
                    copy->close();
                else
                    delete copy;
            }
        } else {
            AppendDrawn(*plain, *entity);
        }
        entity->close();
    }
    return plain;
}

// The copy lives only for this call and is freed whether or not the save succeeds; error is filled
// by SaveDxf.
bool WritePlainDxf(const AcDbDatabase& db, const std::string& path, std::wstring& error) {
    const std::unique_ptr<AcDbDatabase> plain = PlainCopy(db);
    return cvhost::SaveDxf(*plain, path, error);
}

}  // namespace cvh
