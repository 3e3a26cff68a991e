/*
 * Locks a set of folders with flock and keeps the locks until destruction. The constructor opens
 * all the folders first, because only an open folder yields the identity that the locking order
 * rests on, then sorts and locks them. If a step of that fails, every descriptor opened so far is
 * closed, which also gives up the locks already taken.
 */
#include "qxpack/FolderLocks.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <tuple>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/Errors.h"
#include "platform/base/Log.h"

namespace qxpack {
namespace {

namespace fs = std::filesystem;

struct Opened {
    fs::path folder;
    int descriptor;
    // Device and inode number, equal for two paths that lead to one folder.
    std::tuple<dev_t, ino_t> identity;
};

[[noreturn]] void Fail(const fs::path& folder, std::string_view what, int code) {
    throw engine::IoError(fmt::format("{}: {}: {}", folder.string(), what, std::strerror(code)));
}

Opened Open(const fs::path& folder) {
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error))
        throw engine::IoError(folder.string() + ": it is in the way, being no folder");
    fs::create_directories(folder, error);
    if (error)
        Fail(folder, "cannot be created", error.value());
    // The lock belongs to the open file description, so a child program that inherited the
    // descriptor could keep the folder locked after this process is done; O_CLOEXEC prevents that.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        // Kept before close, which may change errno.
        const int code = errno;
        if (descriptor >= 0)
            close(descriptor);
        Fail(folder, "cannot be opened", code);
    }
    return {folder, descriptor, {status.st_dev, status.st_ino}};
}

void Lock(const Opened& opened) {
    if (flock(opened.descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    // The first try does not block, so that the log can tell of the wait before it begins.
    if (errno == EWOULDBLOCK) {
        engine::LogInfo(opened.folder.string() + ": another run of qxpack writes there; waiting for it");
        int result = 0;
        // A signal may interrupt the wait, which is then taken up again.
        do
            result = flock(opened.descriptor, LOCK_EX);
        while (result != 0 && errno == EINTR);
        if (result == 0)
            return;
    }
    Fail(opened.folder, "cannot be locked", errno);
}

}  // namespace

FolderLocks::FolderLocks(const std::vector<fs::path>& folders) {
    std::vector<Opened> opened;
    const auto closeAll = [&] {
        for (const Opened& each : opened)
            close(each.descriptor);
    };
    try {
        for (const fs::path& folder : folders)
            opened.push_back(Open(folder));
        std::ranges::sort(opened, {}, &Opened::identity);
        for (auto each = opened.begin(); each != opened.end(); ++each) {
            // A second descriptor of the same folder would conflict with the first even within one
            // process, so locking it would wait forever. It stays in the list and is closed with
            // the others.
            if (each != opened.begin() && each->identity == std::prev(each)->identity)
                continue;
            Lock(*each);
        }
    } catch (...) {
        closeAll();
        throw;
    }
    for (const Opened& each : opened)
        descriptors_.push_back(each.descriptor);
}

FolderLocks::~FolderLocks() {
    for (const int descriptor : descriptors_)
        close(descriptor);
}

}  // namespace qxpack
