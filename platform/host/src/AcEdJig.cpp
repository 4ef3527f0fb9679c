// The drag loop of jigs, driven by input lines.
#include "host/AcEdJig.h"

#include "acedEditorState.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbEntity.h"

using namespace cvhost;

void AcEdJig::ReadEvent(const std::wstring& prompt) {
    m_event = Event{};
    std::wstring line;
    if (ReadInputLine(prompt.c_str(), line) != RTNORM) return;  // kCancel
    if (line.empty()) {
        m_event.kind = EventKind::kEnter;
        return;
    }
    const bool moveOnly = line.starts_with(L"~");
    AcGePoint3d point;
    if (ParsePoint(moveOnly ? line.substr(1) : line, LastPoint(), point)) {
        m_event.kind = moveOnly ? EventKind::kMove : EventKind::kPick;
        m_event.point = point;
        m_cursor = point;
    } else {
        m_event.kind = EventKind::kTyped;
    }
    m_event.text = line;
}

AcEdJig::DragStatus AcEdJig::EndStatus() const {
    switch (m_event.kind) {
        case EventKind::kEnter: return kNull;
        case EventKind::kCancel: return kCancel;
        default: return kNormal;
    }
}

AcEdJig::DragStatus AcEdJig::drag() {
    m_cursor = LastPoint();
    std::wstring prompt = m_prompt;
    for (;;) {
        ReadEvent(prompt);
        prompt.clear();
        const DragStatus status = sampler();
        const DragStatus end = EndStatus();
        if (end != kNormal) return end;
        if (status == kNormal) update();
        if (m_event.kind == EventKind::kMove) continue;
        if (status == kOther) {
            prompt = m_prompt;
            continue;
        }
        if (status == kCancel || status == kNull) return status;
        if (m_event.kind == EventKind::kPick && !(m_controls & kDontUpdateLastPoint)) SetLastPoint(m_event.point);
        return kNormal;
    }
}

AcDbObjectId AcEdJig::append() {
    AcDbEntity* ent = entity();
    AcDbObjectId id;
    if (!ent || acdbHostApplicationServices()->workingDatabase()->appendToModelSpace(ent, id) != AcDb::eOk)
        return AcDbObjectId::kNull;
    ent->close();
    return id;
}

AcDb::ErrorStatus AcEdJig::setKeywordList(const ACHAR* keywords) {
    m_keywords = keywords ? keywords : L"";
    return AcDb::eOk;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point) {
    const DragStatus end = EndStatus();
    if (end != kNormal) return end;
    ++m_event.acquired;
    if (m_event.kind == EventKind::kTyped) {
        point = m_cursor + AcGeVector3d(10.0 * AcGeContext::gTol.equalPoint(), 0.0, 0.0);
    } else {
        point = m_event.point;
    }
    return kNormal;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d& /*basePoint*/) {
    return acquirePoint(point);
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance) { return acquireDist(distance, LastPoint()); }

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance, const AcGePoint3d& basePoint) {
    const DragStatus end = EndStatus();
    if (end != kNormal) return end;
    ++m_event.acquired;
    if (m_event.kind != EventKind::kTyped) {
        distance = basePoint.distanceTo(m_event.point);
        return kNormal;
    }
    return ParseNumber(m_event.text, distance) ? kNormal : kOther;
}

AcEdJig::DragStatus AcEdJig::acquireString(std::wstring& text) {
    const DragStatus end = EndStatus();
    if (end != kNormal) return end;
    const bool first = m_event.acquired++ == 0;
    text = m_event.kind == EventKind::kTyped || first ? m_event.text : std::wstring();
    return kNormal;
}

AcEdJig::DragStatus AcEdJig::acquireString(ACHAR (&text)[kMaxStringLength]) {
    std::wstring answer;
    const DragStatus status = acquireString(answer);
    if (!CopyToBuffer(answer, text, kMaxStringLength)) CopyToBuffer(answer.substr(0, kMaxStringLength - 1), text, kMaxStringLength);
    return status;
}
