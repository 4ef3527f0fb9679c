// Drawing, erasing, listing and undoing plain curves.
#include <cmath>
#include <numbers>
#include <vector>

#include "cvh/HostCommands.h"
#include "cvh/HostProject.h"
#include "cvh/HostServices.h"
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbEllipse.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/AcEdCommandStack.h"
#include "host/CommandLine.h"
#include "host/aced.h"

namespace cvh {
namespace {

// Implements the curve, erase, list, undo and quit commands and registers all host commands under
// one group. A drawing command gathers points through the aced prompts, builds an entity and hands
// it to Append, which puts it into the working database. The command loop opens and closes the
// undo marks around these functions, so none of them handles marks except U, which takes the last
// one back. The names noted for marked commands and the quit flag are state shared with that loop.
AcGePoint3d FromAds(const ads_point p) { return {p[0], p[1], p[2]}; }

void ToAds(const AcGePoint3d& p, ads_point out) {
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
}

AcDbDatabase* Drawing() { return acdbHostApplicationServices()->workingDatabase(); }

// Appends to model space; the database owns the entity afterwards, a failed append deletes it.
AcDbObjectId Append(AcDbEntity* ent) {
    AcDbObjectId id;
    if (Drawing()->appendToModelSpace(ent, id) != AcDb::eOk) {
        delete ent;
        acutPrintf(L"\nThe entity could not be added to the drawing.");
        return AcDbObjectId::kNull;
    }
    // A newly appended entity is still open; until it is closed, a later open, such as the one in
    // LIST, would be refused.
    ent->close();
    return id;
}

void EraseId(const AcDbObjectId& id) { EraseEntities(AcDbObjectIdArray{id}); }

// Each segment goes into the drawing as soon as its end is given, so Enter or cancel ends the
// command and keeps what is drawn. points always holds one entry more than segments: three
// segments mean four points.
void CmdLine() {
    ads_point first;
    if (acedGetPoint(nullptr, L"\nSpecify first point: ", first) != RTNORM) return;
    std::vector<AcGePoint3d> points{FromAds(first)};
    std::vector<AcDbObjectId> segments;
    for (;;) {
        // The keywords hold for one prompt only, so they are set again on each pass. Close needs
        // three points, because with two it would lay a second line over the first.
        acedInitGet(0, points.size() > 2 ? L"Close Undo" : L"Undo");
        ads_point next;
        ads_point last;
        ToAds(points.back(), last);
        const int status = acedGetPoint(last, L"\nSpecify next point or [Close/Undo]: ", next);
        if (status == RTKWORD) {
            ACHAR keyword[16];
            acedGetInput(keyword);
            if (keyword[0] == L'U') {
                if (segments.empty()) {
                    acutPrintf(L"\nAll segments already undone.");
                    continue;
                }
                EraseId(segments.back());
                segments.pop_back();
                // Both lists shrink together, which keeps points one longer than segments and
                // leaves the start point in place.
                points.pop_back();
                cvhost::SetLastPoint(points.back());  // "@dx,dy" goes on from the end left
                continue;
            }
            // Close is the only keyword left here, since Undo has already gone back to the prompt.
            Append(new AcDbLine(points.back(), points.front()));
            return;
        }
        if (status != RTNORM) return;
        const AcGePoint3d to = FromAds(next);
        // The repeated point is not stored, so neither list changes and the prompt comes back with
        // the same base point.
        if (to.isEqualTo(points.back())) {
            acutPrintf(L"\nThe segment has no length.");
            continue;
        }
        const AcDbObjectId id = Append(new AcDbLine(points.back(), to));
        if (id.isNull()) return;
        segments.push_back(id);
        points.push_back(to);
    }
}

// Unlike LINE, nothing reaches the drawing until the input ends. Undo therefore only drops a point
// from the list, and cancel leaves no trace.
void CmdPline() {
    ads_point first;
    if (acedGetPoint(nullptr, L"\nSpecify start point: ", first) != RTNORM) return;
    std::vector<AcGePoint3d> points{FromAds(first)};
    bool closed = false;
    for (;;) {
        acedInitGet(0, points.size() > 2 ? L"Close Undo" : L"Undo");
        ads_point next, last;
        ToAds(points.back(), last);
        const int status = acedGetPoint(last, L"\nSpecify next point or [Close/Undo]: ", next);
        if (status == RTKWORD) {
            ACHAR keyword[16];
            acedGetInput(keyword);
            if (keyword[0] == L'C') {
                closed = true;
                break;
            }
            // The start point is never dropped, so points.back() stays valid for the next prompt.
            if (points.size() > 1) points.pop_back();
            cvhost::SetLastPoint(points.back());
            continue;
        }
        if (status == RTCAN) return;
        // Enter ends the input and draws what was gathered; cancel has already returned above.
        if (status != RTNORM) break;
        points.push_back(FromAds(next));
    }
    if (points.size() < 2) return;
    auto* pline = new AcDbPolyline(static_cast<unsigned int>(points.size()));
    // Using the current vertex count as the index adds each point at the end. The heights are
    // dropped, as a polyline vertex is 2D.
    for (const AcGePoint3d& p : points) pline->addVertexAt(pline->numVerts(), p.convert2d());
    pline->setClosed(closed);
    Append(pline);
}

void CmdArc() {
    ads_point a, b, c;
    if (acedGetPoint(nullptr, L"\nSpecify start point of arc: ", a) != RTNORM) return;
    if (acedGetPoint(a, L"\nSpecify second point of arc: ", b) != RTNORM) return;
    if (acedGetPoint(b, L"\nSpecify end point of arc: ", c) != RTNORM) return;
    const AcGePoint2d p1 = FromAds(a).convert2d(), p2 = FromAds(b).convert2d(), p3 = FromAds(c).convert2d();
    // Setting the distances from the centre to the three points equal gives two linear equations,
    // and d is twice their determinant. It is zero when the points lie on one line, where no
    // centre exists. For (2,0), (1,1), (0,0) d is 4, s1 is 4 and s2 is 2, which gives centre (1,0)
    // and radius 1.
    const double d = 2.0 * ((p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y));
    if (std::abs(d) < 1e-9) {
        acutPrintf(L"\nThe three points lie on one line; no arc drawn.");
        return;
    }
    const double s1 = p1.asVector().lengthSqrd() - p3.asVector().lengthSqrd();
    const double s2 = p2.asVector().lengthSqrd() - p3.asVector().lengthSqrd();
    const AcGePoint2d center(((p2.y - p3.y) * s1 - (p1.y - p3.y) * s2) / d, ((p1.x - p3.x) * s2 - (p2.x - p3.x) * s1) / d);
    const double radius = center.distanceTo(p1);
    double start = (p1 - center).angle(), end = (p3 - center).angle();
    // An arc runs counterclockwise from start to end. For (0,0), (1,1), (2,0) the cross product is
    // -2, so the angles pi and 0 are swapped and the arc passes over (1,1) instead of below.
    if ((p2 - p1).crossProduct(p3 - p2) < 0) std::swap(start, end);  // clockwise through the points
    Append(new AcDbArc({center.x, center.y, 0.0}, radius, start, end));
}

void CmdCircle() {
    ads_point center;
    if (acedGetPoint(nullptr, L"\nSpecify center point for circle: ", center) != RTNORM) return;
    double radius = 0.0;
    // The flags refuse Enter, zero and negative answers, so a normal return carries a positive
    // radius.
    acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
    if (acedGetDist(center, L"\nSpecify radius of circle: ", &radius) != RTNORM) return;
    Append(new AcDbCircle(FromAds(center), AcGeVector3d::kZAxis, radius));
}

void CmdEllipse() {
    ads_point center, axisEnd;
    if (acedGetPoint(nullptr, L"\nSpecify center of ellipse: ", center) != RTNORM) return;
    if (acedGetPoint(center, L"\nSpecify endpoint of axis: ", axisEnd) != RTNORM) return;
    AcGeVector3d major = FromAds(axisEnd) - FromAds(center);
    // The axis has to lie in the plane whose normal is kZAxis, so a height difference between the
    // two points is ignored.
    major.z = 0.0;
    if (major.length() < 1e-9) {
        acutPrintf(L"\nThe axis has no length; no ellipse drawn.");
        return;
    }
    double other = 0.0;
    acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
    if (acedGetDist(center, L"\nSpecify distance to other axis: ", &other) != RTNORM) return;
    // An ellipse is stored as its longer axis and a ratio of at most 1. With a first axis of 2 and
    // another of 5, the ratio is 0.4 and the major axis becomes a vector of length 5 square to the
    // first. The ratio is taken before major is overwritten.
    if (other > major.length()) {  // the other axis is the longer one
        const double ratio = major.length() / other;
        major = major.normal().perpVector() * other;
        Append(new AcDbEllipse(FromAds(center), AcGeVector3d::kZAxis, major, ratio));
        return;
    }
    Append(new AcDbEllipse(FromAds(center), AcGeVector3d::kZAxis, major, other / major.length()));
}

void CmdErase() {
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return;
    std::int32_t length = 0;
    acedSSLength(set, &length);
    AcDbObjectIdArray ids;
    for (std::int32_t i = 0; i < length; ++i) {
        ads_name ent;
        AcDbObjectId id;
        // Names that no longer resolve to an object are skipped and the rest are still erased.
        if (acedSSName(set, i, ent) == RTNORM && acdbGetObjectId(id, ent) == AcDb::eOk) ids.append(id);
    }
    acedSSFree(set);
    EraseEntities(ids);
}

void CmdList() {
    ads_name ent;
    ads_point picked;
    if (acedEntSel(L"\nSelect object: ", ent, picked) != RTNORM) return;
    AcDbObjectId id;
    AcDbEntity* entity = nullptr;
    if (acdbGetObjectId(id, ent) != AcDb::eOk || acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != AcDb::eOk) return;
    entity->list();
    entity->close();
}

// Names of the commands run between undo marks, oldest first; U takes from the end.
std::vector<std::wstring>& MarkedCommands() {
    static std::vector<std::wstring> names;
    return names;
}

// U itself runs without a mark, so the last mark belongs to the command before it.
void CmdUndo() {
    if (Drawing()->undoLastMark() != AcDb::eOk) {
        acutPrintf(L"\nNothing to undo.");
        return;
    }
    // The name is copied because pop_back destroys the stored one. With no name noted, the message
    // falls back to the word Command.
    std::wstring name = MarkedCommands().empty() ? L"" : MarkedCommands().back();
    if (!MarkedCommands().empty()) MarkedCommands().pop_back();
    acutPrintf(L"\n%s undone.", name.empty() ? L"Command" : name);
}

void CmdQuit() { detail::RequestQuit(); }

struct HostCommand {
    const wchar_t* name;
    AcRxFunctionPtr function;
};

const HostCommand kDrawCommands[] = {
    {L"LINE", CmdLine},   {L"PLINE", CmdPline}, {L"ARC", CmdArc}, {L"CIRCLE", CmdCircle},
    {L"ELLIPSE", CmdEllipse}, {L"ERASE", CmdErase}, {L"LIST", CmdList}, {L"U", CmdUndo},
    {L"QUIT", CmdQuit}};

// Checked by the loop before it reads the next line, so QUIT lets the running command finish
// first; the loop clears it when it starts.
bool g_quit = false;

}  // namespace

void RegisterHostCommands() {
    for (const HostCommand& cmd : kDrawCommands)
        acedRegCmds->addCommand(kHostCommandGroup, cmd.name, cmd.name, ACRX_CMD_MODAL, cmd.function);
    detail::RegisterDrawingFileCommands();
    detail::RegisterProjectCommands();
    detail::RegisterPictureCommands();
    detail::RegisterAxisGridCommand();
    detail::RegisterTimingCommand();
}

// Works because every registration in the host uses this same group name.
void RemoveHostCommands() { acedRegCmds->removeGroup(kHostCommandGroup); }

void NoteMarkedCommand(const wchar_t* commandName) { MarkedCommands().push_back(commandName); }
// Leaves the database's undo marks alone; a later U can still undo but has no name to print.
void ForgetMarkedCommands() { MarkedCommands().clear(); }

bool QuitRequested() { return g_quit; }
void ClearQuitRequest() { g_quit = false; }
void detail::RequestQuit() { g_quit = true; }

}  // namespace cvh
