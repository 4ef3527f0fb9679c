/*
 * Keeps one in-memory cursor position, starting at (0, 0), that SetCursorPos writes and
 * GetCursorPos reads.
 */
#include "mfc/Cursor.h"

namespace {

POINT& Cursor() {
    static POINT cursor{0, 0};
    return cursor;
}

}  // namespace

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE;
    *point = Cursor();
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    Cursor() = POINT{x, y};
    return TRUE;
}
