#include "qxpack/StagedOutput.h"

#include <set>

#include <fmt/format.h>
#include <zip.h>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace qxpack {
namespace {

namespace fs = std::filesystem;
using Form = OutputPlace::Form;

constexpr char kStagedZip[] = "package.zip";

/// Where the earlier output lies in the stage while it is replaced.
constexpr char kEarlier[] = "earlier";

bool Exists(const fs::path& path) {
    return fs::exists(fs::symlink_status(path));
}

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

/// A stage is left behind only by a run that was stopped. When it stopped between the two renames of a
/// commit, the place is empty and its earlier output lies in the stage.
void PutBackWhatAStoppedRunSetAside(const OutputPlace& place) {
    const fs::path stage = place.Stage();
    if (!Exists(stage))
        return;
    const fs::path earlier = stage / kEarlier;
    if (fs::is_directory(fs::symlink_status(stage)) && Exists(earlier) && !Exists(place.Replaced())) {
        fs::rename(earlier, place.Replaced());
        engine::LogInfo(place.Replaced().string() + ": put back as it was before a run that was stopped");
    }
    fs::remove_all(stage);
}

}  // namespace

StagedOutput::StagedOutput(OutputPlace place, std::string_view landmark, const EarlierFiles& earlierFiles)
    : place_(std::move(place)) {
    PutBackWhatAStoppedRunSetAside(place_);
    CheckReplaceable(place_, landmark, earlierFiles);
    stage_ = place_.Stage();
}

StagedOutput::~StagedOutput() {
    std::error_code ignored;
    fs::remove_all(stage_, ignored);
}

void StagedOutput::Write(std::string_view name, engine::ByteView data) const {
    engine::WriteFileAtomically(stage_ / name, data);
}

fs::path StagedOutput::Staged() const {
    return place_.form == Form::Zip ? stage_ / kStagedZip : stage_ / place_.content;
}

void StagedOutput::Seal() const {
    if (place_.form == Form::Zip)
        ZipFolder(stage_ / place_.content, Staged());
}

void StagedOutput::Commit() {
    const fs::path replaced = place_.Replaced();
    const fs::path earlier = stage_ / kEarlier;
    replacedEarlier_ = Exists(replaced);
    if (place_.form == Form::Zip) {
        // A zip file is replaced in one step; a link (or, where the disk has none, a copy) keeps the earlier
        // one for a Revert.
        std::error_code noLink;
        if (replacedEarlier_)
            fs::create_hard_link(replaced, earlier, noLink);
        if (replacedEarlier_ && noLink)
            fs::copy_file(replaced, earlier);
        fs::rename(Staged(), replaced);
    } else {
        if (replacedEarlier_)
            fs::rename(replaced, earlier);
        try {
            fs::rename(Staged(), replaced);
        } catch (const fs::filesystem_error&) {
            if (replacedEarlier_)
                fs::rename(earlier, replaced);
            throw;
        }
    }
    committed_ = true;
}

void StagedOutput::Revert() noexcept {
    if (!committed_)
        return;
    committed_ = false;
    const fs::path replaced = place_.Replaced();
    const fs::path earlier = stage_ / kEarlier;
    std::error_code error;
    if (place_.form == Form::Zip) {
        if (replacedEarlier_)
            fs::rename(earlier, replaced, error);
        else
            fs::remove(replaced, error);
    } else if (fs::rename(replaced, Staged(), error); !error && replacedEarlier_) {
        fs::rename(earlier, replaced, error);
        std::error_code ignored;
        if (error)
            fs::rename(Staged(), replaced, ignored);
    }
    if (error)
        engine::LogError(
            fmt::format("{}: the earlier output cannot be put back: {}", replaced.string(), error.message()));
}

}  // namespace qxpack
