#include "kernel/CQdLineEntArrJig.h"

#include <memory>

#include "dbaccess/CGUtilDb.h"
#include "entities/CQdAcTrimableEnt.h"
#include "host/AcDbDatabase.h"
#include "host/CommandLine.h"

namespace {

const wchar_t* const kFirstPrompt = L"\n请输入起点:";
const wchar_t* const kNextPrompt = L"\n请输入下一点[回车结束]:";

}  // namespace

CQdLineEntArrJig::~CQdLineEntArrJig() { delete m_preview; }

CQdAcLineEnt* CQdLineEntArrJig::MakeSegment(const AcGePoint3d& begin, const AcGePoint3d& end) const {
    if (!GetEnt()) return nullptr;
    std::unique_ptr<AcRxObject> copy(GetEnt()->clone());
    CQdAcLineEnt* line = CQdAcLineEnt::cast(copy.get());
    if (!line) return nullptr;
    line->UpdateFromDb();
    if (CQdAcTrimableEnt* trimable = CQdAcTrimableEnt::cast(line)) {
        trimable->SetLCent(begin, end, 0.0);
        trimable->SetCornerBegin(begin);
        trimable->SetCornerEnd(end);
        trimable->SetBeginClose(1);
        trimable->SetEndClose(1);
    } else if (CQdAcOneLineEnt* one = CQdAcOneLineEnt::cast(line)) {
        one->setStartPoint(begin);
        one->setEndPoint(end);
        one->SetBulge(0.0);
    } else {
        line->reset();
        line->addVertexAt(0, begin);
        line->addVertexAt(1, end);
    }
    line->SetLeftWidth(CUpdate::Instance()->LeftWidthFor(line->GetWidth()));
    line->InitOtherValue();
    copy.release();
    return line;
}

AcEdJig::DragStatus CQdLineEntArrJig::sampler() {
    AcGePoint3d point;
    const DragStatus status = m_started ? acquirePoint(point, m_last) : acquirePoint(point);
    if (status != kNormal) return status;
    std::wstring typed;
    acquireString(typed);
    if (!typed.empty()) {
        acutPrintf(L"\n需要点。");
        return kOther;
    }
    if (point.isEqualTo(m_cursor)) return kNoChange;
    m_cursor = point;
    return kNormal;
}

AcTypes::Boolean CQdLineEntArrJig::update() {
    if (!m_started || m_cursor.isEqualTo(m_last)) return AcTypes::kTrue;
    delete m_preview;
    m_preview = MakeSegment(m_last, m_cursor);
    return AcTypes::kTrue;
}

AcDbEntity* CQdLineEntArrJig::entity() const { return m_preview; }

AcEdJig::DragStatus CQdLineEntArrJig::doIt() {
    if (!CQdAcLineEnt::cast(GetEnt())) return kCancel;
    for (;;) {
        setDispPrompt(m_started ? kNextPrompt : kFirstPrompt);
        const DragStatus status = drag();
        if (status != kNormal) {
            if (!m_ids.isEmpty()) return kNormal;  // Esc or Enter after segments keeps them
            return status == kNull ? kNull : kCancel;
        }
        if (!m_started) {
            m_last = m_cursor;
            m_started = true;
            continue;
        }
        if (m_cursor.isEqualTo(m_last)) continue;  // no segment of no length
        AcDbObjectId id;
        CQdAcLineEnt* segment = MakeSegment(m_last, m_cursor);
        if (segment && CGUtilDb::append(segment, id, acdbHostApplicationServices()->workingDatabase()))
            m_ids.append(id);
        m_last = m_cursor;
    }
}
