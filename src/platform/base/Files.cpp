/*
 * Builds whole-file reads and writes on the streams of FileStreams.h.
 */
#include "platform/base/Files.h"

#include <filesystem>
#include <system_error>

#include "platform/base/FileStreams.h"

namespace engine {

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return path.find('\0') == path.npos && std::filesystem::is_regular_file(path, ignored);
}

Bytes ReadFile(const std::string& path) {
    FileReader file(path);
    Bytes data(file.Size());
    // Drops the unfilled tail if the file shrank after its size was taken.
    data.resize(file.Read(data).size());
    return data;
}

void WriteFileAtomically(const std::string& path, ByteView data) {
    // Must come before any folder is created.
    CheckPath(path);
    // A bare file name has no parent folder to create.
    if (const auto folder = std::filesystem::path(path).parent_path(); !folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error)
            ThrowFileError("write", path, error.value());
    }
    AtomicFileWriter file(path);
    file.Write(data);
    file.Commit();
}

}  // namespace engine
