/*
 * Queues each alignment request, database and ids as given, in one shared list that keeps call
 * order and grows until ClearRequests empties it.
 */
#include "kernel/CCorrectByAxis.h"

namespace {

std::vector<CCorrectByAxis::Request>& Requests() {
    static std::vector<CCorrectByAxis::Request> requests;
    return requests;
}

}  // namespace

int CCorrectByAxis::AlignByAxis(AcDbDatabase* db, const AcDbObjectIdArray& ids) {
    Requests().push_back({db, ids});
    return 1;
}

const std::vector<CCorrectByAxis::Request>& CCorrectByAxis::GetRequests() { return Requests(); }
void CCorrectByAxis::ClearRequests() { Requests().clear(); }
