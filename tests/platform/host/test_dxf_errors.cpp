// Malformed and truncated drawing files, and saving through a temporary file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "host/AcDbLine.h"
#include "host/DxfFile.h"
#include "mfc/Utf8.h"
#include "test_dxf_support.h"

namespace {

namespace fs = std::filesystem;

// Damages a small valid drawing in known ways and checks that the reader refuses it, naming the
// right line and reason, and that a failed open leaves the caller's drawing alone. The bad texts
// are all cut or edited from the output of simpleFile, and lineOf works out the expected line from
// that same good text. The DxfSave tests then save over an existing file in a folder of their own,
// checking both the target and the folder's listing after success and after failure.
std::string simpleFile() {
    AcDbDatabase db;
    auto* line = new AcDbLine({0, 0, 0}, {10, 0, 0});
    Append(db, line);
    return SaveText(db);
}

// The text with the first occurrence of `from` (found after `after`) replaced.
std::string replaced(std::string text, const std::string& after, const std::string& from, const std::string& to) {
    // An empty `after` matches at position 0, so the search then covers the whole text.
    const size_t at = text.find(from, text.find(after));
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Counts the line breaks before the match, so the first line is 1. If `what` begins with a line
// break, the match sits at the end of the preceding line and that line's number is returned:
// "\nEOF" gives the line of the group 0 above EOF.
int lineOf(const std::string& text, const std::string& after, const std::string& what) {
    const size_t at = text.find(what, text.find(after));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

struct BadFile {
    const char* name;
    std::string text;
    int line;            // the line the error must name
    const char* reason;  // a part of the message
};

std::vector<BadFile> badFiles() {
    const std::string good = simpleFile();
    // Searches start from this record because codes such as 5 and 8 are not peculiar to it and may
    // occur earlier in the file.
    const std::string line = "  0\nLINE\n";
    // Ends just before the ENDSEC of the entities section, so the last line kept belongs to the
    // LINE record.
    const std::string cut = good.substr(0, good.find("  0\nENDSEC", good.find("ENTITIES")));
    // Line numbers are taken from the good text but hold for the damaged one, since no edit moves
    // the lines before it. A wrong value is reported on its own line, one below its group code,
    // hence the + 1; a bad code or subclass marker is reported on the code's line. In the UTF-8
    // case, C3 calls for a continuation byte and 28 is not one. The last case subtracts 1 because
    // the group 0 line is cut away along with EOF.
    return {
        {"group code not a number", replaced(good, line, " 10\n", "x10\n"), lineOf(good, line, " 10\n"), "expected a group code"},
        {"coordinate not a number", replaced(good, line, " 20\n0.0\n", " 20\n1.2.3\n"), lineOf(good, line, " 20\n") + 1, "expects a number"},
        {"handle not hexadecimal", replaced(good, line, "  5\n", "  5\nZZ\n  5\n"), lineOf(good, line, "  5\n") + 1, "expects a handle"},
        {"text not UTF-8", replaced(good, line, "  8\n0\n", "  8\n\xC3\x28\n"), lineOf(good, line, "  8\n") + 1, "not UTF-8"},
        {"entity section out of order", replaced(good, line, "100\nAcDbEntity\n", "100\nAcDbWrong\n"), lineOf(good, line, "100\nAcDbEntity"), "cannot be read"},
        {"old version", replaced(good, "", "AC1021", "AC1015"), lineOf(good, "", "AC1021"), "AC1015"},
        {"cut inside a section", cut, static_cast<int>(std::count(cut.begin(), cut.end(), '\n')), "has no ENDSEC"},
        {"cut after a group code", good.substr(0, good.rfind("EOF")), lineOf(good, "", "\nEOF"), "without its value"},
        {"no end of file", good.substr(0, good.rfind("  0\nEOF")), lineOf(good, "", "\nEOF") - 1, "ends without EOF"},
    };
}

TEST(DxfMalformedFile, IsRefusedWithTheLineAndTheWorkingDrawingStays) {
    const fs::path path = fs::temp_directory_path() / ("cv_dxf_bad_" + std::to_string(::getpid()) + ".dxf");
    for (const BadFile& bad : badFiles()) {
        SCOPED_TRACE(bad.name);
        // A new database for each case, since reading into one already in use is refused for that
        // reason alone.
        AcDbDatabase fresh;
        std::wstring error;
        EXPECT_FALSE(cvhost::ReadDxfText(bad.text, fresh, error));
        const std::string message = cvToUtf8(error);
        EXPECT_EQ(message.rfind("line " + std::to_string(bad.line) + ":", 0), 0u) << message;
        EXPECT_NE(message.find(bad.reason), std::string::npos) << message;

        // The unnamed stream closes at the end of this statement, so the whole text is on disk
        // before OpenDxf reads it.
        std::ofstream(path, std::ios::binary) << bad.text;
        SampleDrawing working = MakeSampleDrawing();
        AcDbDatabase* before = working.db.get();
        // The dump catches a change made inside the drawing, which the pointer comparison below
        // would miss.
        const std::vector<std::uint8_t> state = before->dump();
        EXPECT_FALSE(cvhost::OpenDxf(path.string(), working.db, error));
        EXPECT_EQ(working.db.get(), before);
        EXPECT_EQ(working.db->dump(), state);
    }
    fs::remove(path);
}

TEST(DxfMalformedFile, ReadingNeedsANewDatabase) {
    SampleDrawing s = MakeSampleDrawing();
    std::wstring error;
    EXPECT_FALSE(cvhost::ReadDxfText(simpleFile(), *s.db, error));
    // Seven entries, counting the erased line that a reopened drawing no longer lists. An eighth
    // would mean the refused text had been partly read in.
    EXPECT_EQ(s.db->modelSpace().size(), 7u);
}

// Gives each test an empty folder holding only a target with known old content, so a stray
// temporary file shows up in the listing. The process id in the name keeps parallel runs apart.
class DxfSave : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("cv_dxf_save_" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left.
        fs::remove_all(folder);
        fs::create_directories(folder);
        target = folder / "图纸.dxf";
        std::ofstream(target) << "old drawing";
    }
    void TearDown() override { fs::remove_all(folder); }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string content(const fs::path& p) const {
        // Binary mode keeps the bytes as they are for comparison with SaveText.
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path folder, target;
};

TEST_F(DxfSave, ReplacesTheFileAndLeavesNoTemporaryFile) {
    SampleDrawing s = MakeSampleDrawing();
    std::wstring error;
    ASSERT_TRUE(cvhost::SaveDxf(*s.db, target.string(), error)) << cvToUtf8(error);
    EXPECT_EQ(files(), std::vector<std::string>{"图纸.dxf"});
    EXPECT_EQ(content(target), SaveText(*s.db));

    std::unique_ptr<AcDbDatabase> opened;
    ASSERT_TRUE(cvhost::OpenDxf(target.string(), opened, error)) << cvToUtf8(error);
    EXPECT_EQ(SaveText(*opened), content(target));
}

TEST_F(DxfSave, AFailedSaveLeavesTheOldFileAsItWas) {
    // Fields that cannot be written: a text where a number belongs, a group that would start a
    // record of its own.
    for (const AcDbTypedValue& bad : {AcDbTypedValue(40, L"not a number"), AcDbTypedValue(0, L"LINE")}) {
        SampleDrawing s = MakeSampleDrawing();
        CvTestPin* pin = nullptr;
        ASSERT_EQ(acdbOpenObject(pin, s.pin, AcDb::kForWrite), AcDb::eOk);
        pin->badItem = bad;
        pin->close();
        std::wstring error;
        EXPECT_FALSE(cvhost::SaveDxf(*s.db, target.string(), error));
        // The message must name the class of the object that could not be written, so that a user
        // can find it.
        EXPECT_NE(cvToUtf8(error).find("CvTestPin"), std::string::npos) << cvToUtf8(error);
        EXPECT_EQ(content(target), "old drawing");
        EXPECT_EQ(files(), std::vector<std::string>{"图纸.dxf"});
    }

    // The rename itself fails: the target is a folder.
    fs::create_directory(folder / "sub");
    // Gives the folder some content, so the last check can show that the failed replacement did
    // not touch it.
    std::ofstream(folder / "sub" / "inside") << "x";
    AcDbDatabase plain;
    std::wstring error;
    EXPECT_FALSE(cvhost::SaveDxf(plain, (folder / "sub").string(), error));
    EXPECT_NE(cvToUtf8(error).find("cannot replace"), std::string::npos) << cvToUtf8(error);
    // The list shows that the temporary file was removed after the failed rename. "sub" sorts
    // first because the bytes of the Chinese name are above ASCII.
    EXPECT_EQ(files(), (std::vector<std::string>{"sub", "图纸.dxf"}));
    EXPECT_EQ(content(folder / "sub" / "inside"), "x");

    // Here the failure comes earlier: the folder does not exist, so the temporary file cannot be
    // created.
    EXPECT_FALSE(cvhost::SaveDxf(plain, (folder / "missing" / "a.dxf").string(), error));
    EXPECT_NE(cvToUtf8(error).find("temporary file"), std::string::npos) << cvToUtf8(error);
}

}  // namespace
