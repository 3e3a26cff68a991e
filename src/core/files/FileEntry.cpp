/*
 * Describes files by their paths and lists a folder's direct children. An entry stores just its
 * path: Name and Extension are cut from the text, while HasAny asks the file system at each call.
 * FolderListing reads the folder once, on construction.
 */
#include "core/files/FileEntry.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/FileStreams.h"

namespace fs = std::filesystem;

namespace QXGAME::QXBoard {

std::string FileEntry::Name() const {
    // Trailing slashes go first, so "a/b/" gives "b"; a path of slashes alone gives an empty name.
    const std::string path = FullName.substr(0, FullName.find_last_not_of('/') + 1);
    return path.substr(path.rfind('/') + 1);
}

std::string FileEntry::Extension() const {
    // Searching for the slash too keeps a folder's dot out: "a.b/c" has no extension.
    const std::size_t dot = FullName.find_last_of("./");
    return dot == FullName.npos || FullName[dot] != '.' || dot + 1 == FullName.size() ? ""
                                                                                      : FullName.substr(dot);
}

bool FileEntry::HasAny(FileAttributes attributes) const {
    std::error_code ignored;
    const fs::file_status status = fs::status(FullName, ignored);
    int bits = 0;
    const auto mark = [&](FileAttributes bit, bool applies) { bits |= applies ? static_cast<int>(bit) : 0; };
    mark(FileAttributes::ReadOnly, (status.permissions() & fs::perms::owner_write) == fs::perms::none);
    mark(FileAttributes::Hidden, Name().starts_with('.'));
    mark(FileAttributes::Directory, fs::is_directory(status));
    // The status above follows links, so the link itself needs its own query.
    mark(FileAttributes::Link, fs::is_symlink(FullName, ignored));
    mark(FileAttributes::Normal, bits == 0);
    return (bits & static_cast<int>(attributes)) != 0;
}

FolderListing::FolderListing(const std::string& folder) {
    engine::CheckPath(folder);
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != end(entry); entry.increment(error)) {
        // Kept apart from the loop's error: an entry that cannot be examined counts as a file and
        // does not end the listing.
        std::error_code ignored;
        (entry->is_directory(ignored) ? folders : files).push_back({entry->path().string()});
    }
    if (error)
        engine::ThrowFileError("list", folder, error.value());
    std::ranges::sort(files, {}, &FileEntry::FullName);
    std::ranges::sort(folders, {}, &FileEntry::FullName);
}

bool FolderExists(const std::string& path) {
    std::error_code ignored;
    // The system call would stop at a NUL and test a shorter path.
    return path.find('\0') == path.npos && fs::is_directory(path, ignored);
}

}  // namespace QXGAME::QXBoard
