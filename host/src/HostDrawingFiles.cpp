// The DXF reader and writer as the host's drawing-file format.
#include "cvh/HostDrawingFiles.h"

#include "cvh/HostServices.h"
#include "host/DxfFile.h"

namespace cvh {
namespace {

class DxfFormat : public DrawingFileFormat {
public:
    bool Read(const std::string& path, AcDbDatabase& db, std::wstring& error) override {
        return cvhost::ReadDxf(path, db, error);
    }
    bool Write(const AcDbDatabase& db, const std::string& path, std::wstring& error) override {
        return cvhost::SaveDxf(db, path, error);
    }
};

}  // namespace

void InstallDrawingFileFormat() { SetDrawingFileFormat(std::make_unique<DxfFormat>()); }

}  // namespace cvh
