#include "platform/base/FileStreams.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/Files.h"

namespace engine {
namespace {

/// Makes a rename outlast a power loss, so that files reach the disk in the order of their commits. Some file
/// systems cannot do this for a folder; the file is in place all the same, so that is no failure.
void FlushFolderOf(const std::string& path) {
    const auto folder = std::filesystem::path(path).replace_filename(".");
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

}  // namespace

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

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {
    CheckPath(path_);
    struct stat old {};
    const bool exists = stat(path_.c_str(), &old) == 0;
    if (!exists || S_ISREG(old.st_mode)) {
        // A rename asks only for rights to the folder.
        if (exists && access(path_.c_str(), W_OK) != 0)
            ThrowFileError("write", path_, errno);
        std::error_code error;
        if (const auto real = std::filesystem::canonical(path_, error); !error)
            path_ = real;
        unfinishedPath_ = path_ + std::string(kUnfinishedFileSuffix);
    }

    const int descriptor =
        open(unfinishedPath_.value_or(path_).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
             exists ? old.st_mode & ACCESSPERMS : DEFFILEMODE);
    if (descriptor >= 0)
        file_.reset(fdopen(descriptor, "wb"));
    if (!file_)
        ThrowFileError("write", path_, errno);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (file_ && unfinishedPath_)
        unlink(unfinishedPath_->c_str());
}

void AtomicFileWriter::Write(ByteView data) {
    if (!data.empty() && std::fwrite(data.data(), data.size(), 1, file_.get()) != 1)
        ThrowFileError("write", path_, errno);
}

void AtomicFileWriter::Commit() {
    if (std::fflush(file_.get()) != 0)
        ThrowFileError("write", path_, errno);
    if (unfinishedPath_ &&
        (fsync(fileno(file_.get())) != 0 || std::rename(unfinishedPath_->c_str(), path_.c_str()) != 0))
        ThrowFileError("write", path_, errno);
    file_.reset();
    if (unfinishedPath_)
        FlushFolderOf(path_);
}

}  // namespace engine
