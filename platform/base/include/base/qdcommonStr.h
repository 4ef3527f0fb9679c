#pragma once

// Number texts of the module: short decimal forms for size and tip texts, and splitting.

#include "corvane_export.h"
#include "mfc/CString.h"

namespace qdcommon {

// x rounded (halves away from zero) to `decimals` places (0 to 12), without trailing zeros
// or a trailing point; "-0" prints as "0": SimpleStr(240.0, 3) is "240", 12.5 gives "12.5".
// Non-finite values print as "0".
CV_EXPORT CString SimpleStr(double x, int decimals = 3);
// Every decimal number in the text (digits with a point, an optional leading minus) rewritten
// as SimpleStr(value, 3); whole numbers and other text are kept as they are.
CV_EXPORT CString SimpleStr(const CString& text);
CV_EXPORT CString CStr(int value);
CV_EXPORT CString CStr(long long value);
CV_EXPORT CString CStr(double value);  // as SimpleStr(value, 6)
// A plain decimal number: optional sign, digits with at most one point, blanks around.
CV_EXPORT bool IsNumeric(const CString& text);
// The parts of the text between separators, empty ones included; answers the count.
CV_EXPORT int Split(const CString& text, const CString& separator, CStringArray& parts);

}  // namespace qdcommon
