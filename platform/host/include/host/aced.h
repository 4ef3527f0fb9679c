#pragma once

// The editor's input functions: prompts answered from a script line or the terminal, with the
// host's status codes. acedInitGet applies to the next input call only.

#include <cstddef>
#include <cstdint>

#include "corvane_export.h"
#include "host/AcDbObjectId.h"
#include "host/AcDbStatus.h"
#include "host/AcGe.h"
#include "host/resbuf.h"

enum {
    RTNORM = 5100,   // done
    RTNONE = 5000,   // empty input (Enter)
    RTERROR = -5001,
    RTCAN = -5002,   // cancelled (^C, or the input ended)
    RTREJ = -5003,
    RTKWORD = -5005  // a keyword (or, with RSG_OTHER, any text): read it with acedGetInput
};

// acedInitGet bits.
enum {
    RSG_NONULL = 0x01,  // an empty line prompts again
    RSG_NOZERO = 0x02,
    RSG_NONEG = 0x04,
    RSG_NOLIM = 0x08,
    RSG_GETZ = 0x10,
    RSG_DASH = 0x20,
    RSG_2D = 0x40,
    RSG_OTHER = 0x80    // text that is no valid answer comes back as RTKWORD
};

// Keywords are separated by blanks; a "_" between two lists gives the global names answered for
// the local ones before it ("Yes No _ Y N"). Typed text matches a keyword when it is a prefix of
// it, case-insensitive, at least as long as the keyword's leading capitals (one character at least).
CV_EXPORT int acedInitGet(int bits, const ACHAR* keywords);

CV_EXPORT int acedGetPoint(const ads_point base, const ACHAR* prompt, ads_point result);
CV_EXPORT int acedGetCorner(const ads_point base, const ACHAR* prompt, ads_point result);
// A number, or a point whose distance from the base point is the answer (without a base point a
// second point is asked for).
CV_EXPORT int acedGetDist(const ads_point base, const ACHAR* prompt, ads_real* result);
CV_EXPORT int acedGetInt(const ACHAR* prompt, int* result);
CV_EXPORT int acedGetReal(const ACHAR* prompt, ads_real* result);
// The whole line; an empty line is an empty text (RTNORM).
CV_EXPORT int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufferSize);
// One of acedInitGet's keywords, answered with its global name; Enter gives RTNONE.
CV_EXPORT int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufferSize);
// The keyword or text of the last RTKWORD answer.
CV_EXPORT int acedGetInput(ACHAR* result, size_t bufferSize);

template <size_t N>
int acedGetString(int cronly, const ACHAR* prompt, ACHAR (&result)[N]) { return acedGetString(cronly, prompt, result, N); }
template <size_t N>
int acedGetKword(const ACHAR* prompt, ACHAR (&result)[N]) { return acedGetKword(prompt, result, N); }
template <size_t N>
int acedGetInput(ACHAR (&result)[N]) { return acedGetInput(result, N); }

// Picks the entity nearest the point within the pick aperture. Enter gives RTNONE, a point that
// picks nothing RTERROR.
CV_EXPORT int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point pickedPoint);

// Selection sets. mode: null asks the user (points pick, "W" and "C" take two corners, "ALL",
// "P" previous, "L" last, Enter ends); ":S" the same, ending at the first line that selects;
// "W" and "C" select by window or crossing between the two points given; "X" everything; "P" the
// previous set; "L" the last entity. A leading "_" is allowed. The filter keeps entities whose
// type (group 0, names separated by commas, '*' as wildcard) and layer (group 8) match.
// RTNORM with a new set, RTNONE when nothing was selected, RTCAN when cancelled, RTERROR for a
// mode or filter this host does not know.
CV_EXPORT int acedSSGet(const ACHAR* mode, const void* point1, const void* point2, const resbuf* filter, ads_name set);
CV_EXPORT int acedSSFree(const ads_name set);
CV_EXPORT int acedSSLength(const ads_name set, std::int32_t* length);
CV_EXPORT int acedSSName(const ads_name set, std::int32_t index, ads_name entity);

// The object id of an entity name from acedEntSel or acedSSName; eInvalidInput for a name this
// editor did not hand out.
CV_EXPORT AcDb::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name entity);
CV_EXPORT AcDb::ErrorStatus acdbGetAdsName(ads_name entity, AcDbObjectId id);

// True while a test or the host has marked input as waiting (see cvhost::SetInputPending).
CV_EXPORT bool acedIsInputPending();

namespace cvhost {

// The last point entered, base of "@dx,dy" input.
CV_EXPORT AcGePoint3d LastPoint();
CV_EXPORT void SetLastPoint(const AcGePoint3d& point);
// Half the side of the pick box, in drawing units (default 10).
CV_EXPORT double PickAperture();
CV_EXPORT void SetPickAperture(double halfSide);
CV_EXPORT void SetInputPending(bool pending);
// Frees every selection set and forgets the previous one (a new drawing, a test's start).
CV_EXPORT void ResetSelections();

}  // namespace cvhost
