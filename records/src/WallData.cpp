/*
 * Moves a wall's settings between a CWallData object and a drawing entity by two routes. The mode,
 * the four top and bottom values and m_pianXiang go through the entity's own accessors, while
 * m_extValue travels in a named data record attached to the entity. ReadFromEnt and WriteToEnt run
 * both routes; ReadOldData instead takes all of these values from the record. The functions in
 * namespace WallData don't use the class and work on the OdBGData of one opened entity.
 */
#include "records/WallData.h"

#include "dbaccess/CDataOP.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcWall.h"
#include "entities/CQdAcTrimableEnt.h"
#include "host/AcDbObject.h"
#include "kernel/NQPubFun.h"
#include "records/TQdAcDbOpenAcTion.h"

const CString kWallDataRecordName(L"CusWallOfGjModel");

namespace {

// Slot of m_extValue in the record. ReadOldData shares it and reads slots 0 to 5 beside it, so the
// number has to stay the same for all three record methods.
constexpr int kExtValueIndex = 6;

}  // namespace

// The swap is its own inverse, so one function serves both directions: entity mode 1 is held as 2
// in m_mode and written back as 1. Other values, such as 0, pass unchanged.
int CWallData::SwapModeBits(int mode) {
    if (mode == 1) return 2;
    if (mode == 2) return 1;
    return mode;
}

// The answers of the two halves are dropped, so 1 means only that the id was valid. If the entity
// can't be opened, the fields ReadBGFrom would fill keep their earlier values.
int CWallData::ReadFromEnt(const AcDbObjectId& id) {
    if (!id.isValid()) return 0;
    ReadBGFromEnt(id);
    ReadFromData(id);
    return 1;
}

int CWallData::WriteToEnt(const AcDbObjectId& id) {
    if (!id.isValid()) return 0;
    WriteBGToEnt(id);
    WriteToData(id);
    return 1;
}

int CWallData::ReadBGFromEnt(const AcDbObjectId& id) {
    CQdAcTrimableEnt* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead, false) != AcDb::eOk) return 0;
    ReadBGFrom(*ent);
    // The open and close calls must pair up: an entity left open would make later opens for write
    // fail.
    ent->close();
    return 1;
}

void CWallData::ReadBGFrom(const CQdAcTrimableEnt& ent) {
    m_mode = SwapModeBits(ent.GetBGMode());
    m_startTop = ent.GetStartDingbg();
    m_endTop = ent.GetEndDingbg();
    m_startBottom = ent.GetStartDibg();
    m_endBottom = ent.GetEndDibg();
    // The cast gives null for an entity of another class, and m_pianXiang then keeps its earlier
    // value.
    if (const CQdAcTiaoJi* footing = CQdAcTiaoJi::cast(&ent)) m_pianXiang = footing->IsPianXiang();
}

int CWallData::WriteBGToEnt(const AcDbObjectId& id) {
    CQdAcTrimableEnt* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForWrite, false) != AcDb::eOk) return 0;
    ent->SetBGMode(SwapModeBits(m_mode));
    ent->SetDingbg(m_startTop, m_endTop);
    ent->SetDibg(m_startBottom, m_endBottom);
    if (CQdAcTiaoJi* footing = CQdAcTiaoJi::cast(ent)) footing->SetPianXiang(m_pianXiang);
    ent->close();
    return 1;
}

int CWallData::ReadFromData(const AcDbObjectId& id) {
    if (!id.isValid()) return 0;
    QDData_Im::CDataOP record(kWallDataRecordName, QdFun::ent::GetDbFromId(id));
    if (!record.GetDataFromObj(id)) return 0;
    record.GetInt(kExtValueIndex, m_extValue, false);
    return 1;
}

int CWallData::WriteToData(const AcDbObjectId& id) {
    if (!id.isValid()) return 0;
    QDData_Im::CDataOP record(kWallDataRecordName, QdFun::ent::GetDbFromId(id));
    record.SetInt(kExtValueIndex, m_extValue);
    // SetDataToObj reports success as 0, so the answer is turned round to match the 1 for success
    // used by the other methods.
    return record.SetDataToObj(id) == 0 ? 1 : 0;
}

// The mode is taken as stored, not through SwapModeBits: a stored 1 stays 1, while ReadBGFrom
// turns an entity's 1 into 2.
int CWallData::ReadOldData(const AcDbObjectId& id) {
    if (!id.isValid()) return 0;
    QDData_Im::CDataOP record(kWallDataRecordName, QdFun::ent::GetDbFromId(id));
    if (!record.GetDataFromObj(id)) return 0;
    record.GetInt(0, m_mode, false);
    record.GetDouble(1, m_startTop, false);
    record.GetDouble(2, m_endTop, false);
    record.GetDouble(3, m_startBottom, false);
    record.GetDouble(4, m_endBottom, false);
    record.GetInt(5, m_pianXiang, false);
    record.GetInt(kExtValueIndex, m_extValue, false);
    return 1;
}

namespace WallData {

// Setting the value also resets the mode to the entity's GetBGModeProject. With no OdBGData
// nothing is changed and the answer is 0.
int SetEntDiBG(const AcDbObjectId& id, double value) {
    TQdAcDbOpenAcTion<CQdAcEntity> guard;
    CQdAcEntity* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    OdBGData* bg = ent->GetBGData();
    if (bg == nullptr) return 0;
    bg->SetBGMode(ent->GetBGModeProject());
    bg->SetDiBG(value);
    return 1;
}

int GetEntDiBG(const AcDbObjectId& id, double& value) {
    // Cleared first, so a failed read leaves 0.0; only the return value tells that from a real
    // 0.0.
    value = 0.0;
    TQdAcDbOpenAcTion<CQdAcEntity> guard;
    CQdAcEntity* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForRead) != AcDb::eOk) return 0;
    const OdBGData* bg = ent->GetBGData();
    if (bg == nullptr) return 0;
    value = bg->GetDiBG();
    return 1;
}

// An entity that can't be opened, or has no OdBGData, counts as default, so 1 doesn't prove that
// the entity exists.
int IsEntDefaultBG(const AcDbObjectId& id) {
    TQdAcDbOpenAcTion<CQdAcEntity> guard;
    CQdAcEntity* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForRead) != AcDb::eOk) return 1;
    const OdBGData* bg = ent->GetBGData();
    return bg == nullptr || bg->IsDefault() ? 1 : 0;
}

int SetEntBGToDefault(const AcDbObjectId& id) { return NQPubFun::SetBGToDefault(id); }

}  // namespace WallData
