#include "platform/base/FileStreams.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fmt/core.h>
#include <unistd.h>

#include "platform/base/Files.h"

namespace engine {

void CheckPath(const std::string& path) {
    if (path.find('\0') != path.npos)
        throw ArgumentError("a path cannot hold a NUL character");
}

void ThrowFileError(std::string_view verb, const std::string& path, int code) {
    const auto message = fmt::format("cannot {} {}: {}", verb, path, std::generic_category().message(code));
    if (code == EACCES || code == EPERM)
        throw AccessError(message);
    throw IoError(message);
}

FileReader::FileReader(std::string path) : path_(std::move(path)) {
    CheckPath(path_);
    // Asking for the size first also turns away folders, and pipes and devices that might never end.
    std::error_code error;
    size_ = std::filesystem::file_size(path_, error);
    if (error)
        ThrowFileError("read", path_, error.value());
    file_.reset(std::fopen(path_.c_str(), "rbe"));
    if (!file_)
        ThrowFileError("read", path_, errno);
}

ByteView FileReader::Read(std::span<std::uint8_t> buffer) {
    if (buffer.empty())
        return {};
    const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file_.get());
    if (std::ferror(file_.get()))
        ThrowFileError("read", path_, errno);
    return buffer.first(count);
}

AtomicFileWriter::AtomicFileWriter(std::string path)
    : path_(std::move(path)), unfinishedPath_(path_ + std::string(kUnfinishedFileSuffix)) {
    CheckPath(path_);
    file_.reset(std::fopen(unfinishedPath_.c_str(), "wbe"));
    if (!file_)
        ThrowFileError("write", path_, errno);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (file_)
        unlink(unfinishedPath_.c_str());
}

void AtomicFileWriter::Write(ByteView data) {
    if (!data.empty() && std::fwrite(data.data(), data.size(), 1, file_.get()) != 1)
        ThrowFileError("write", path_, errno);
}

void AtomicFileWriter::Commit() {
    if (std::fflush(file_.get()) != 0 || fsync(fileno(file_.get())) != 0 ||
        std::rename(unfinishedPath_.c_str(), path_.c_str()) != 0)
        ThrowFileError("write", path_, errno);
    file_.reset();
}

}  // namespace engine
