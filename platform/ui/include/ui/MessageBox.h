#pragma once

// The product's message box: the same box as AfxMessageBox (mfc/MessageBox.h), with a caption.
// Answers IDOK 1, IDCANCEL 2, IDYES 6, IDNO 7 and so on.

#include "mfc/MessageBox.h"

namespace UIFunction {
CV_EXPORT int QDMessageBox(LPCTSTR text, LPCTSTR caption = L"", UINT flags = MB_OK);
}

namespace Globel_Function {
CV_EXPORT int QDMessageBox(LPCTSTR text, LPCTSTR caption = L"", UINT flags = MB_OK);
}
