/*
 * Records which host entity a dependent entity belongs to, as an object id in slot 0 of a
 * CGjRelate record stored on the dependent. Two relation sorts keep the two kinds of dependents
 * apart. The public methods only choose the sort and the failure text; the helpers do the work
 * inside Guarded, so an exception becomes a printed line and the answer 0.
 */
#include "records/WallReDe.h"

#include "dbaccess/CGjRelate.h"
#include "dbaccess/QdFun.h"

namespace {

const CString kBwcSort(L"BwcOfRelation");
const CString kWallDeSort(L"WallDeOfRelation");

const wchar_t* const kReadFailed = L"\n FILE:QdWallH 20/3/2008 13:30";
const wchar_t* const kWriteFailed = L"\n FILE:QdWallH 20/3/2008 15:37";
const wchar_t* const kListFailed = L"\n FILE:QdWallH 8/4/2008 13:51";

// With an invalid id, hostId is left as the caller passed it; a host that fails the validity check
// is reset to a null id.
int ReadHost(const CString& sort, const AcDbObjectId& id, AcDbObjectId& hostId) {
    if (!id.isValid()) return 0;
    CGjRelate relate(sort, QdFun::ent::GetDbFromId(id));
    relate.GetDataFrom(id);
    relate.GetObjId(0, hostId);
    if (QdFun::ent::IsObjectValid(hostId)) return 1;
    hostId = AcDbObjectId();  // a host that is gone is no host
    return 0;
}

int WriteHost(const CString& sort, const AcDbObjectId& id, const AcDbObjectId& hostId, bool keepOtherSlots) {
    if (!id.isValid() || !hostId.isValid()) return 0;
    CGjRelate relate(sort, QdFun::ent::GetDbFromId(id));
    // Loading the stored record first lets its other slots be written back along with the new slot
    // 0. Without this, the record written carries slot 0 alone.
    if (keepOtherSlots) relate.GetDataFrom(id);
    relate.SetObjId(0, hostId);
    return relate.SetDataTo(id);
}

int ListSort(const CString& sort, AcDbObjectIdArray& ids) {
    // Emptied first, so ids from an earlier call can't mix with this result.
    ids.setLogicalLength(0);
    return CGjRelate::SelByRelateSort(sort, ids);
}

// The answer 0 after an exception equals an ordinary 0 from the work; only the printed line tells
// them apart. The work runs before Guarded returns, so the callers' lambdas may capture by
// reference.
template <typename Work>
int Guarded(const wchar_t* failure, Work work) {
    try {
        return work();
    } catch (...) {
        QdAcutPrintfErrMsg(failure);
        return 0;
    }
}

}  // namespace

int CWallReDe::GetZxIdFromBwc(const AcDbObjectId& bwcId, AcDbObjectId& hostId) {
    return Guarded(kReadFailed, [&] { return ReadHost(kBwcSort, bwcId, hostId); });
}

int CWallReDe::SetZxIdFromBwc(const AcDbObjectId& bwcId, const AcDbObjectId& hostId) {
    return Guarded(kWriteFailed, [&] { return WriteHost(kBwcSort, bwcId, hostId, false); });
}

int CWallReDe::GetZxIdFromWallDe(const AcDbObjectId& decorationId, AcDbObjectId& hostId) {
    return Guarded(kReadFailed, [&] { return ReadHost(kWallDeSort, decorationId, hostId); });
}

int CWallReDe::SetZxIdFromWallDe(const AcDbObjectId& decorationId, const AcDbObjectId& hostId) {
    return Guarded(kWriteFailed, [&] { return WriteHost(kWallDeSort, decorationId, hostId, true); });
}

int CWallReDe::GetAllWallDeHasRelate(AcDbObjectIdArray& ids) {
    return Guarded(kListFailed, [&] { return ListSort(kWallDeSort, ids); });
}

int CWallReDe::GetAllBwcHasRelate(AcDbObjectIdArray& ids) {
    return Guarded(kListFailed, [&] { return ListSort(kBwcSort, ids); });
}
