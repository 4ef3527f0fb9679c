// Changing an elevation snapshot and writing it back into its entity.
#include "kernel/BGOpr.h"

#include "entities/CQdAcAreaEnt.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineKinds.h"

int CEntBG::SetBG(int toDefault, const AcGeDoubleArray& values, int face, int refMode) {
    FaceValues* f = FaceOf(face);
    if (!f) return 0;
    if (toDefault) {
        if (m_kind == kPlane) return 0;  // a plane's elevations are its geometry
        f->own = false;
        f->changed = true;
        return 1;
    }
    const size_t points = m_run.empty() ? 1 : m_run.size();
    const size_t n = static_cast<size_t>(values.length());
    std::vector<double> laid;
    if (n == 1 && !(m_kind == kPlane && face == kBottom)) {
        laid.assign(points, values[0]);
    } else if (m_kind == kLine && n == 2) {
        const double length = m_stations.empty() ? 0.0 : m_stations.back();
        for (double s : m_stations) laid.push_back(length > 0 ? values[0] + (values[1] - values[0]) * s / length : values[0]);
    } else if (m_kind == kLine && n == points) {
        for (double v : values) laid.push_back(v);
    } else {
        return 0;
    }
    for (double& v : laid) v -= Offset(refMode);
    if (m_kind == kPlane) {
        m_slopeX = m_slopeY = 0.0;
        m_bottom.values.assign(points, laid.front() - m_thickness);
    }
    f->values = laid;
    f->own = true;
    f->changed = true;
    return 1;
}

int CEntBG::UpdateToEnt() {
    CQdAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, m_id, AcDb::kForWrite) != AcDb::eOk) return 0;
    const int done = WriteTo(ent);
    ent->close();
    if (done) m_bottom.changed = m_top.changed = false;
    return done;
}

int CEntBG::WriteTo(CQdAcEntity* ent) const {
    OdBGData* bg = ent->GetBGData();
    if (!bg) return 0;
    if (CQdAcAreaEnt* area = CQdAcAreaEnt::cast(ent)) {
        if (m_top.changed) {
            area->SetSlope(0.0, 0.0);
            area->SetTop(m_top.values.front());
        }
        return 1;
    }
    int mode = bg->GetBGMode();
    const auto apply = [&](const FaceValues& f, int bit) {
        if (f.changed) mode = f.own ? (mode | bit) : (mode & ~bit);
    };
    apply(m_bottom, OdBGData::kOwnBottom);
    apply(m_top, OdBGData::kOwnTop);
    if (CQdAcOneLineEnt* line = CQdAcOneLineEnt::cast(ent)) {
        if (m_bottom.changed && m_bottom.own) line->SetDibg(m_bottom.values.front(), m_bottom.values.back());
        if (m_top.changed && m_top.own) line->SetDingbg(m_top.values.front(), m_top.values.back());
        line->SetBGMode(mode);
        return 1;
    }
    if (CQdAcDotEnt* dot = CQdAcDotEnt::cast(ent)) {
        if (m_bottom.changed && m_bottom.own) dot->SetDiBG(m_bottom.values.front());
        if (m_top.changed && m_top.own) dot->SetDingBG(m_top.values.front());
        dot->SetBGMode(mode);
        return 1;
    }
    // Other line entities keep their record directly (one top per vertex where it has them).
    ent->assertWriteEnabled();
    if (auto* lineBG = OdBGLine::cast(bg)) {
        if (m_bottom.changed && m_bottom.own) lineBG->SetDiBG(m_bottom.values.front(), m_bottom.values.back());
        if (m_top.changed && m_top.own) {
            if (auto* tops = OdBGLine_JD::cast(bg))
                tops->SetDingBGArr(m_top.values);
            lineBG->SetDingBG(m_top.values.front(), m_top.values.back());
        }
    } else {
        if (m_bottom.changed && m_bottom.own) bg->SetDiBG(m_bottom.values.front());
        if (m_top.changed && m_top.own) bg->SetDingBG(m_top.values.front());
    }
    bg->SetBGMode(mode);
    return 1;
}
