#pragma once

// The elevation record of one wall or strip footing: which faces are the component's own, the
// top ("Dingbg") and bottom ("Dibg") at the start and end of the centre line, a strip footing's
// eccentric flag and one further value. The record keeps its mode as bit 1 = own top and
// bit 2 = own bottom; the entity keeps the two bits the other way round, and every transfer
// swaps them. The further value lives in the entity's named record "CusWallOfGjModel" at
// index 6; indices 0 to 5 hold what older versions left there and are read only by
// ReadOldData and never written.

#include "host/AcDbObjectId.h"
#include "mfc/CString.h"

// The name of the per-entity named record of walls and strip footings.
extern const CString kWallDataRecordName;

class CQdAcTrimableEnt;

class CWallData {
public:
    enum Mode { kOwnTop = 1, kOwnBottom = 2 };

    CWallData() = default;
    virtual ~CWallData() = default;

    void SetBGMode(int mode) { m_mode = mode; }
    int GetBGMode() const { return m_mode; }
    void SetStartDingbg(double v) { m_startTop = v; }
    double GetStartDingbg() const { return m_startTop; }
    void SetEndDingbg(double v) { m_endTop = v; }
    double GetEndDingbg() const { return m_endTop; }
    void SetStartDibg(double v) { m_startBottom = v; }
    double GetStartDibg() const { return m_startBottom; }
    void SetEndDibg(double v) { m_endBottom = v; }
    double GetEndDibg() const { return m_endBottom; }
    void SetPianXiang(int flag) { m_pianXiang = flag; }
    int IsPianXiang() const { return m_pianXiang; }
    void SetExtValue(int v) { m_extValue = v; }
    int GetExtValue() const { return m_extValue; }

    // Entity part, then record part; 0 only for an invalid id, else 1.
    int ReadFromEnt(const AcDbObjectId& id);
    int WriteToEnt(const AcDbObjectId& id);
    // The elevation fields of the entity (a trimmable line entity); 0 when it cannot be opened.
    int ReadBGFromEnt(const AcDbObjectId& id);
    // The same from an entity the caller holds open.
    void ReadBGFrom(const CQdAcTrimableEnt& ent);
    int WriteBGToEnt(const AcDbObjectId& id);
    // The further value in the named record; 1 when the entity holds the record (read) or the
    // record was stored (write).
    int ReadFromData(const AcDbObjectId& id);
    int WriteToData(const AcDbObjectId& id);
    // All seven values from the named record, as older versions left them (mode unswapped).
    int ReadOldData(const AcDbObjectId& id);

    // Swaps the own-top and own-bottom bits between the record's and the entity's convention.
    static int SwapModeBits(int mode);

private:
    int m_mode = 0;
    double m_startTop = 0.0;
    double m_endTop = 0.0;
    double m_startBottom = 0.0;
    double m_endBottom = 0.0;
    int m_pianXiang = 0;
    int m_extValue = 0;
};

// The single elevation value of a door-frame wall (any entity with elevation data).
namespace WallData {

// Sets the bottom with the entity's project mode; 0 when not opened or without elevation data.
int SetEntDiBG(const AcDbObjectId& id, double value);
int GetEntDiBG(const AcDbObjectId& id, double& value);
// 1 when the entity follows the project defaults, also when it cannot be read.
int IsEntDefaultBG(const AcDbObjectId& id);
// Back to the project defaults (the entity's own-face flags cleared).
int SetEntBGToDefault(const AcDbObjectId& id);

}  // namespace WallData
