#pragma once

// The cursor position in screen pixels. Without a screen it is what was last set (the origin
// at the start); tests and the host set it.

#include "corvane_export.h"
#include "mfc/CRect.h"

CV_EXPORT BOOL GetCursorPos(POINT* point);
CV_EXPORT BOOL SetCursorPos(int x, int y);
