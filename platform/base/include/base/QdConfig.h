#pragma once

// Where the user's settings file lives and the names of its sections and keys. The folder is
// $CORVANE_CONFIG_DIR when set, else $XDG_CONFIG_HOME/corvane, else ~/.config/corvane; the file
// in it is "corvane.ini". Read it with QdFile::CIniFile.

#include "corvane_export.h"
#include "mfc/CString.h"

class CV_EXPORT QdConfig {
public:
    // Section of the beam and line-component settings.
    static constexpr const wchar_t* KN_Liang = L"Liang";
    // Into how many pieces a picked ellipse is broken.
    static constexpr const wchar_t* VN_nDivisionNumForEllipseForLiang =
        L"nDivisionNumForEllipseForLiang";

    static CString GetConfigFolder();
    static CString GetConfigFile();
};
