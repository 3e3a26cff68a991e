/*
 * Reads, writes, deletes and filters files, and rewrites paths as text. FileEntry and
 * FolderListing supply the names, extensions and attributes. The functions differ in how they
 * report failure: WriteBytesToFile turns exceptions into an IOCode and DeleteFiles gives false
 * when unlink fails, while WriteJsonText, CreateAssetbundleFile, DeleteFile and DeleteAllChild
 * throw.
 */
#include "core/files/FileTools.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <fmt/core.h>
#include <unistd.h>

#include "core/tools/TextEncoding.h"
#include "platform/base/FileStreams.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/base/TypeName.h"

namespace QXGAME::QXBoard {

std::string FileTools::ReadAllText(const std::string& fileName) {
    return engine::FileExists(fileName) ? DecodeTextFile(engine::ReadFile(fileName)) : "";
}

IOCode FileTools::WriteBytesToFile(const std::string& path, engine::ByteView bytes, std::int64_t length) {
    if (path.empty())
        return IOCode::FAILED;
    try {
        const bool enoughBytes = length <= std::ssize(bytes);
        // Of 5 bytes, a length of 3 writes the first 3. A length of 8 writes an empty file and
        // gives FAILED; zero or less also writes an empty file, but gives SUCCEED.
        engine::WriteFileAtomically(path, bytes.first(enoughBytes && length > 0 ? length : 0));
        return enoughBytes ? IOCode::SUCCEED : IOCode::FAILED;
    } catch (const engine::AccessError&) {
        return IOCode::FAILED;
    } catch (const engine::IoError& error) {
        engine::LogError(fmt::format("WriteBytesToFile() = FAILED! Msg:{0}, Type:{1}", error.what(),
                                     engine::ShortTypeName(typeid(error))));
        return IOCode::MEMORY_NOT_ENOUGH;
    } catch (const std::exception&) {
        return IOCode::FAILED;
    }
}

void FileTools::WriteTextToFile(const std::string& path, std::string_view text) {
    WriteBytesToFile(path, engine::AsBytes(text), std::ssize(text));
}

void FileTools::WriteJsonText(const std::string& fileName, std::string_view json) {
    engine::WriteFileAtomically(fileName, engine::AsBytes(std::string(engine::kByteOrderMark).append(json)));
}

void FileTools::CreateAssetbundleFile(const std::string& path, engine::ByteView bytes, std::size_t length) {
    if (length > bytes.size())
        throw engine::ArgumentError("the length exceeds the bytes to write");
    engine::AtomicFileWriter file(path);
    file.Write(bytes.first(length));
    // If Write throws, this is not reached and the file at path is not replaced.
    file.Commit();
}

void FileTools::DeleteFile(const std::string& path, const std::string& name) {
    const std::string file = path + name;
    engine::CheckPath(file);
    // A file that is already gone counts as deleted.
    if (unlink(file.c_str()) != 0 && errno != ENOENT)
        engine::ThrowFileError("delete", file, errno);
}

bool FileTools::DeleteFiles(const std::string& path, const std::string& filesName) {
    const std::string file = path + "/" + filesName;
    return FolderExists(path) && engine::FileExists(file) && unlink(file.c_str()) == 0;
}

// The filter names what to keep: a direct child with one of its attributes stays, and None keeps
// nothing. What lies deeper goes with its folder, unexamined. The first failure throws and leaves
// the remaining entries.
void FileTools::DeleteAllChild(const std::string& path, FileAttributes filter) {
    if (!FolderExists(path))
        return;
    const FolderListing listing(path);
    for (const auto* entries : {&listing.files, &listing.folders}) {
        for (const FileEntry& entry : *entries) {
            std::error_code error;
            if (!entry.HasAny(filter))
                std::filesystem::remove_all(entry.FullName, error);
            if (error)
                engine::ThrowFileError("delete", entry.FullName, error.value());
        }
    }
}

bool FileTools::IsIgnoreFile(const std::string& fileName, Names ignoreExtensions) {
    // The match is exact, so the list's extensions need their dot and the same case.
    return std::ranges::count(ignoreExtensions, FileEntry{fileName}.Extension()) > 0;
}

bool FileTools::IsIgnoreFolder(const std::string& fullName, Names ignoreFolders) {
    return std::ranges::count(ignoreFolders, FileEntry{fullName}.Name()) > 0;
}

std::string FileTools::AbsoluteToRelativePath(std::string_view rootPath, std::string_view absolutePath) {
    std::string path = engine::ReplaceAll(absolutePath, "\\", "/");
    if (const std::size_t root = path.rfind(rootPath); root != path.npos) {
        const std::size_t end = root + rootPath.size();
        // Under the root "/a/b", "/a/b/c.txt" becomes "c.txt". If the path ends with the root,
        // path[end] is the terminating NUL, which a string allows to be read.
        path.erase(0, path[end] == '/' ? end + 1 : end);
    }
    return path;
}

std::string FileTools::GetPathWithoutExtension(std::string_view full_name) {
    return std::string(full_name.substr(0, full_name.rfind('.')));
}

std::string FileTools::GetProjectPath() {
    // This is the process's working directory, so the result changes with it.
    return engine::ReplaceAll(std::filesystem::current_path().string(), "\\", "/") + "/";
}

}  // namespace QXGAME::QXBoard
