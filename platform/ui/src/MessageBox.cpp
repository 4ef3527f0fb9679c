/*
 * Both namespaces pass their arguments unchanged to cvmfc::ShowMessageBox and return its answer.
 */
#include "ui/MessageBox.h"

int UIFunction::QDMessageBox(LPCTSTR text, LPCTSTR caption, UINT flags) {
    return cvmfc::ShowMessageBox(text, caption, flags);
}

int Globel_Function::QDMessageBox(LPCTSTR text, LPCTSTR caption, UINT flags) {
    return cvmfc::ShowMessageBox(text, caption, flags);
}
