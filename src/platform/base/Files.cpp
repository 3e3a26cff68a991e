#include "platform/base/Files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fmt/core.h>
#include <unistd.h>

#include "platform/base/Errors.h"

namespace engine {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool HoldsNul(const std::string& path) {
    return path.find('\0') != path.npos;
}

void CheckPath(const std::string& path) {
    if (HoldsNul(path))
        throw ArgumentError("a path cannot hold a NUL character");
}

[[noreturn]] void Fail(std::string_view verb, const std::string& path, int code) {
    throw IoError(fmt::format("cannot {} {}: {}", verb, path, std::generic_category().message(code)));
}

/// Returns 0 or the system's error number.
int WriteAndSync(const std::string& path, ByteView data) {
    const File file(std::fopen(path.c_str(), "wbe"));
    const bool written = file &&
                         (data.empty() || std::fwrite(data.data(), data.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? 0 : errno;
}

}  // namespace

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return !HoldsNul(path) && std::filesystem::is_regular_file(path, ignored);
}

Bytes ReadFile(const std::string& path) {
    CheckPath(path);
    // Asking for the size first also turns away folders, and pipes and devices that might never end.
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        Fail("read", path, error.value());
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file)
        Fail("read", path, errno);
    Bytes data(size);
    if (size > 0)
        data.resize(std::fread(data.data(), 1, data.size(), file.get()));
    if (std::ferror(file.get()))
        Fail("read", path, errno);
    return data;
}

void WriteFileAtomically(const std::string& path, ByteView data) {
    CheckPath(path);
    // A folder that cannot be made shows as the failure to open the file in it.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    const std::string unfinished = path + std::string(kUnfinishedFileSuffix);
    int code = WriteAndSync(unfinished, data);
    if (code == 0 && std::rename(unfinished.c_str(), path.c_str()) != 0)
        code = errno;
    if (code != 0) {
        unlink(unfinished.c_str());
        Fail("write", path, code);
    }
}

}  // namespace engine
