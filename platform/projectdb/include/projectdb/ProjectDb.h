#pragma once

// Opening and closing the project database, a SQLite file. One project is open at a time; the
// component services below answer from it and fail softly (0, -1, empty) while none is open.
// A file that is not a project of this schema version, or that is damaged, is refused whole
// with a message saying why; the project open before stays open.

#include "corvane_export.h"
#include "mfc/CString.h"

class CV_EXPORT CProjectDb {
public:
    // 1 when the file was opened as the current project; else 0 with error set.
    static int OpenProject(const CString& path, CString& error);
    // Writes the sample project to a new file (never over an existing one) and opens it.
    static int CreateSampleProject(const CString& path, CString& error);
    // Opens the file, or creates the sample project there when the file does not exist.
    static int OpenOrCreateSample(const CString& path, CString& error);
    static void CloseProject();
    static int IsOpen();
    static CString GetProjectPath();
    // Changes with every change of the open project's components, floors, types or settings and
    // whenever a project is opened or closed: answers kept from the project stay good while it
    // stays the same.
    static unsigned long long Revision();
};
