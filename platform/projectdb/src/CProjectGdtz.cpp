/*
 * Answers a component's default elevations from its type, converted to the frame that type is
 * answered in.
 */
#include "projectdb/CProjectGdtz.h"

#include "Elevations.h"
#include "projectdb/ParmNames.h"

using namespace cvproj;

int CProjectGdtz::GetBg(int comId, int& kind, CParm& bottom, CParm& top) {
    const Component* c = FindComponent(comId);
    if (!c) return 0;
    const TypeParams type = TypeOf(c->type);
    if ((type.bgKind & 3) == 0) return 0;
    kind = type.bgKind & 3;
    bottom = CParm(GjParam::WallParam::strDibg, L"底标高(mm)", L"");
    top = CParm(GjParam::WallParam::strDbg, L"顶标高(mm)", L"");
    // With a floor base of 3000, a bottom of -50 stays -50 in floor mode 1, but becomes 2950 in
    // mode 0 or for a foundation.
    if (kind & 1) bottom.SetParmValue(DefaultInAnswerFrame(type, c->floor, type.bottom));
    if (kind & 2) top.SetParmValue(DefaultInAnswerFrame(type, c->floor, type.top));
    return 1;
}
