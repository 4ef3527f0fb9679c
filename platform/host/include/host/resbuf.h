#pragma once

// Result buffers: linked lists of typed values, used for selection filters. Build a list with
// acutBuildList and free it with acutRelRb.

#include <cstdint>

#include "corvane_export.h"
#include "host/AcDbStatus.h"

typedef double ads_real;
typedef ads_real ads_point[3];
typedef std::int64_t ads_name[2];

// Value types of a result buffer beside the drawing-file group codes.
enum {
    RTREAL = 5001, RTPOINT = 5002, RTSHORT = 5003, RTANG = 5004, RTSTR = 5005, RTENAME = 5006,
    RTPICKS = 5007, RTORINT = 5008, RT3DPOINT = 5009, RTLONG = 5010, RTVOID = 5014, RTLB = 5016,
    RTLE = 5017, RTDXF0 = 5020
};

union ads_u_val {
    ads_real rreal;
    ads_real rpoint[3];
    short rint;
    ACHAR* rstring;  // owned by the buffer
    std::int64_t rlname[2];
    std::int32_t rlong;
};

struct resbuf {
    resbuf* rbnext;
    short restype;
    ads_u_val resval;
};

// A new buffer of the type, value zero, or null for a type no buffer holds.
CV_EXPORT resbuf* acutNewRb(int type);
// A list from (type, value) pairs ended by 0 (or RTNONE); RTDXF0 stands for group code 0. The value's C type follows the type:
// text for group codes 0-9, 100-109, 300-309, 410-419, 1000-1009, -4 and RTSTR; a point
// (const ads_real*) for 10-19, 1010-1019, RTPOINT and RT3DPOINT; double for 38-59, 140-149,
// 1040-1042, RTREAL and RTANG; int for 60-79, 170-179, 270-289, 1070, RTSHORT; std::int32_t for
// 90-99, 1071, RTLONG; const ads_name for RTENAME and RTPICKS. Null for an unknown type.
CV_EXPORT resbuf* acutBuildList(int rtype, ...);
// Frees the whole list, texts included; null is allowed.
CV_EXPORT int acutRelRb(resbuf* rb);
