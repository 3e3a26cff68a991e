#include "qxpack/StagedOutput.h"

#include <set>

#include <fmt/format.h>
#include <zip.h>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"

namespace qxpack {
namespace {

namespace fs = std::filesystem;

constexpr char kStagedZip[] = "package.zip";

bool AddToZip(zip_t* zip, const fs::path& file, const std::string& name) {
    constexpr zip_uint16_t kNewYear1980 = (1 << 5) | 1;
    constexpr zip_uint32_t kPlainFileMode = 0100644U << 16;

    zip_source_t* source = zip_source_file(zip, file.c_str(), 0, -1);
    const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // Neither the time nor the umask may show in the bytes.
    return zip_file_set_dostime(zip, index, 0, kNewYear1980, 0) == 0 &&
           zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, kPlainFileMode) == 0;
}

void ZipFolder(const fs::path& folder, const fs::path& zipPath) {
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.insert(entry.path());
    }
    zip_t* zip = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!zip)
        throw engine::IoError(zipPath.string() + ": cannot be created");
    bool written = true;
    for (const fs::path& file : files)
        written = written && AddToZip(zip, file, file.lexically_relative(folder.parent_path()));
    if (written && zip_close(zip) == 0)
        return;
    const std::string cause = zip_strerror(zip);
    zip_discard(zip);
    throw engine::IoError(fmt::format("{}: {}", zipPath.string(), cause));
}

/// Throws, naming the first in order, when `replaced` holds anything but `files` and the folders on their
/// way. qxpack writes only plain files and folders, so a link, or a folder where it wrote a file, is a
/// stranger too.
void RefuseStrangers(const fs::path& target, const fs::path& replaced,
                     const std::vector<std::string>& files) {
    const std::set<fs::path> written(files.begin(), files.end());
    std::set<fs::path> folders;
    for (const fs::path& file : written) {
        for (fs::path folder = file.parent_path(); !folder.empty(); folder = folder.parent_path())
            folders.insert(folder);
    }
    std::set<fs::path> strangers;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(replaced)) {
        const fs::path name = entry.path().lexically_relative(target);
        const fs::file_type type = entry.symlink_status().type();
        const bool known = type == fs::file_type::directory
                               ? folders.contains(name)
                               : type == fs::file_type::regular && written.contains(name);
        if (!known)
            strangers.insert(entry.path());
    }
    if (strangers.empty())
        return;
    const std::string others =
        strangers.size() > 1 ? fmt::format(" (and {} more)", strangers.size() - 1) : std::string();
    throw engine::IoError(fmt::format("{}: qxpack did not write it{}, so {} is left as it is",
                                      strangers.begin()->string(), others, replaced.string()));
}

}  // namespace

StagedOutput::StagedOutput(const std::string& target, Form form, std::string_view content,
                           std::string_view landmark, const EarlierFiles& earlierFiles)
    : target_(target), form_(form), content_(content) {
    if (fs::exists(target_) && fs::is_directory(target_) != (form == Form::Folder))
        throw engine::IoError(
            fmt::format("{}: it is in the way, being {} folder", target, form == Form::Zip ? "a" : "no"));
    const fs::path replaced = form == Form::Folder ? target_ / content : target_;
    if (form == Form::Folder && fs::exists(replaced) && !fs::is_empty(replaced)) {
        if (!fs::exists(target_ / landmark))
            throw engine::IoError(replaced.string() +
                                  ": it is no earlier output of qxpack, so it is not replaced");
        RefuseStrangers(target_, replaced, earlierFiles(target_));
    }
    stage_ = replaced.string() + std::string(engine::kUnfinishedFileSuffix);
    fs::remove_all(stage_);
}

StagedOutput::~StagedOutput() {
    std::error_code ignored;
    fs::remove_all(stage_, ignored);
}

void StagedOutput::Write(std::string_view name, engine::ByteView data) const {
    engine::WriteFileAtomically(stage_ / name, data);
}

void StagedOutput::Seal() const {
    if (form_ == Form::Zip)
        ZipFolder(stage_ / content_, stage_ / kStagedZip);
}

void StagedOutput::Commit() const {
    if (form_ == Form::Zip)
        return fs::rename(stage_ / kStagedZip, target_);

    const fs::path current = target_ / content_;
    const fs::path earlier = stage_ / "earlier";
    const bool replaces = fs::exists(current);
    if (replaces)
        fs::rename(current, earlier);
    try {
        fs::rename(stage_ / content_, current);
    } catch (const fs::filesystem_error&) {
        if (replaces)
            fs::rename(earlier, current);
        throw;
    }
}

}  // namespace qxpack
