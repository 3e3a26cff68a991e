#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Bytes.h"
#include "platform/base/Errors.h"

// Files read and written piece by piece, with the errors that Files.h describes.

namespace engine {

/// The system refused a file operation for lack of rights.
class AccessError : public IoError {
public:
    using IoError::IoError;
};

/// Throws ArgumentError for a path that holds a NUL.
void CheckPath(const std::string& path);

/// Throws the IoError, or AccessError, "cannot <verb> <path>: <cause>" for a system error number.
[[noreturn]] void ThrowFileError(std::string_view verb, const std::string& path, int code);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// Reads a regular file from its start.
class FileReader {
public:
    explicit FileReader(std::string path);

    /// The length that the file had when it was opened.
    std::uint64_t Size() const { return size_; }

    /// The filled front of `buffer`: all of it unless the file has ended.
    ByteView Read(std::span<std::uint8_t> buffer);

private:
    std::string path_;
    std::uint64_t size_ = 0;
    std::unique_ptr<std::FILE, FileCloser> file_;
};

/// Writes beside the target, whose folder must exist. The target changes only in Commit; without that call,
/// nothing is left behind.
///
/// As with a plain write, a link is followed and a read-only file is refused. A device or a pipe cannot be
/// replaced, and is written to directly.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();

    void Write(ByteView data);

    /// Flushes to disk and renames. The last call to make.
    void Commit();

private:
    std::string path_;
    std::optional<std::string> unfinishedPath_;
    std::unique_ptr<std::FILE, FileCloser> file_;
};

}  // namespace engine
