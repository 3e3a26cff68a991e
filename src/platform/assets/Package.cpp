/*
 * Reads named files out of a package that is either a folder or a zip file. The constructor
 * settles which it is by whether it opens an archive, and Read branches on that alone. Names pass
 * StaysInside first, so both kinds refuse the same ones. Reads from a zip take turns under the
 * archive's mutex; ReadSettings goes through Read and so works for both kinds.
 */
#include "platform/assets/Package.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include <fmt/format.h>
#include <zip.h>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"

namespace engine {
namespace {

/// A few bytes of zip can unfold into any amount.
constexpr std::size_t kMaxUnzippedSize = std::size_t{1} << 31;

bool StaysInside(std::string_view name) {
    // Only a whole part counts: "a/../b" is refused, "a..b" is not. An embedded null would end the
    // name early in the C calls below, and another file than the one asked for could be opened.
    return name.find('\0') == name.npos && std::ranges::count(Split(name, '/'), "..") == 0;
}

/// One at a time: opening converts the entries' dates with mktime, which reloads the process's time zone
/// under a lock that the thread sanitizer cannot see.
zip_t* OpenZip(const std::string& path) {
    static std::mutex opening;
    const std::scoped_lock lock(opening);
    return zip_open(path.c_str(), ZIP_RDONLY, nullptr);
}

}  // namespace

class Package::Archive {
public:
    explicit Archive(const std::string& path) : path_(path), zip_(OpenZip(path)) {
        // A throw here means that the destructor does not run, so zip_discard never gets a null
        // archive.
        if (!zip_)
            throw IoError(path + ": neither a folder nor a zip file");
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive() { zip_discard(zip_); }

    std::optional<Bytes> Read(const std::string& name) {
        const std::scoped_lock lock(mutex_);
        const zip_int64_t index = zip_name_locate(zip_, name.c_str(), ZIP_FL_ENC_RAW);
        if (index < 0 || name.ends_with('/'))
            return std::nullopt;
        // Declared after the lock, so the entry is closed before another thread may use the
        // archive.
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip_, index, 0),
                                                                     zip_fclose);
        if (!file)
            Fail(name, zip_strerror(zip_));

        // The size that the archive states is not trusted. Reading on to the end also checks the checksum.
        constexpr std::size_t kChunk = 256 * 1024;
        Bytes data;
        for (;;) {
            // A file of 300 KiB may grow to 256, then to 300, and a last read of 0 bytes ends it.
            // The limit is checked before each read, so nothing larger than it is ever returned.
            const std::size_t size = data.size();
            if (size > kMaxUnzippedSize)
                Fail(name, "too large");
            data.resize(size + kChunk);
            const zip_int64_t count = zip_fread(file.get(), data.data() + size, kChunk);
            if (count < 0)
                Fail(name, zip_file_strerror(file.get()));
            data.resize(size + count);
            if (count == 0)
                return data;
        }
    }

private:
    [[noreturn]] void Fail(std::string_view name, std::string_view cause) const {
        throw IoError(fmt::format("{}!/{}: {}", path_, name, cause));
    }

    std::string path_;
    zip_t* zip_;
    std::mutex mutex_;
};

// The error code keeps is_directory from throwing, so a path that cannot be examined counts as no
// folder.
Package::Package(std::string path) : path_(std::move(path)) {
    std::error_code error;
    if (FileExists(path_))
        archive_ = std::make_unique<Archive>(path_);
    else if (path_.find('\0') != path_.npos || !std::filesystem::is_directory(path_, error))
        throw IoError(path_ + ": no such folder or zip file");
}

// Defined here because unique_ptr can only delete an Archive whose type is complete.
Package::~Package() = default;

std::optional<Bytes> Package::Read(std::string_view name) const {
    if (!StaysInside(name))
        return std::nullopt;
    if (archive_)
        return archive_->Read(std::string(name));
    const std::string file = fmt::format("{}/{}", path_, name);
    return FileExists(file) ? std::optional(ReadFile(file)) : std::nullopt;
}

Settings Package::ReadSettings() const {
    const std::optional<Bytes> file = Read(kSettingsFile);
    // Read stays outside the try, so its IoError passes unchanged; only faults in the content get
    // the package and file name in front.
    try {
        return file ? Settings::Parse(AsText(*file)) : Settings();
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}!/{}: {}", path_, kSettingsFile, error.what()));
    }
}

}  // namespace engine
