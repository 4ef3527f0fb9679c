/*
 * Forwards project opening, creation and closing to ProjectStore and turns its results into 1 or 0
 * with CString messages. The error text is written on failure and left alone on success.
 */
#include "projectdb/ProjectDb.h"

#include <filesystem>
#include <system_error>

#include "ProjectStore.h"
#include "SampleProject.h"

int CProjectDb::OpenProject(const CString& path, CString& error) {
    std::wstring reason;
    if (cvproj::ProjectStore::Open(path.str(), reason)) return 1;
    error = reason;
    return 0;
}

int CProjectDb::CreateSampleProject(const CString& path, CString& error) {
    std::wstring reason;
    if (cvproj::ProjectStore::Create(path.str(), cvproj::SampleProject(), reason)) return 1;
    error = reason;
    return 0;
}

int CProjectDb::OpenOrCreateSample(const CString& path, CString& error) {
    std::error_code ec;
    // The error_code overload does not throw. If the check itself fails it reports false, and the
    // call goes on to creation, which then reports its own outcome.
    if (std::filesystem::exists(std::filesystem::path(path.ToUtf8()), ec)) return OpenProject(path, error);
    return CreateSampleProject(path, error);
}

void CProjectDb::CloseProject() { cvproj::ProjectStore::Close(); }

unsigned long long CProjectDb::Revision() { return cvproj::ProjectStore::Revision(); }

int CProjectDb::IsOpen() { return cvproj::ProjectStore::Current() ? 1 : 0; }

CString CProjectDb::GetProjectPath() {
    const cvproj::ProjectStore* store = cvproj::ProjectStore::Current();
    return store ? CString(store->Path()) : CString();
}
