/*
 * Finds and fills the files that tests work with. The temporary folder is made by the first
 * TempPath call, shared by the whole process and removed when it exits.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"

namespace test {
namespace {

namespace fs = std::filesystem;

struct TempFolder {
    TempFolder() {
        // mkdtemp writes the unique name over the X's in place, so `path` is the real folder from
        // here on.
        if (!mkdtemp(path.data()))
            throw engine::IoError("cannot make " + path);
    }

    ~TempFolder() {
        // Takes the error as a value, since a destructor must not throw.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    std::string path = fs::temp_directory_path() / "qxboard-test-XXXXXX";
};

}  // namespace

std::string TempPath(std::string_view name) {
    static const TempFolder folder;
    return name.empty() ? folder.path : folder.path + "/" + std::string(name);
}

std::string SourcePath(std::string_view name) {
    return fs::path(QX_SOURCE_DIR) / name;
}

std::string ProgramPath(std::string_view name) {
    return fs::read_symlink("/proc/self/exe").replace_filename(name);
}

std::string WriteText(const std::string& path, std::string_view text) {
    fs::create_directories(fs::path(path).parent_path());
    // Flushing before the check brings out write errors that buffering would hide.
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush))
        throw engine::IoError("cannot write " + path);
    return path;
}

std::string ReadText(const std::string& path) {
    return std::string(engine::AsText(engine::ReadFile(path)));
}

}  // namespace test
