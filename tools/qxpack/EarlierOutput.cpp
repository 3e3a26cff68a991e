/*
 * Decides whether what lies in an output's place may be replaced, without changing anything there.
 * CheckReplaceable looks at the kind of the place first, then lists a folder or a zip file into
 * one common Listing, so that the tests for the landmark and for strangers are the same for both
 * forms. The caller's callback, which tells what the earlier run wrote, is asked last and only
 * when the landmark is there. Refusals are thrown as IoErrors.
 */
#include "qxpack/EarlierOutput.h"

#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <zip.h>

#include "platform/base/Errors.h"

namespace qxpack {
namespace {

namespace fs = std::filesystem;
using Form = OutputPlace::Form;

/// What an earlier output holds, by names relative to its target, with their kinds.
using Listing = std::map<fs::path, fs::file_type>;

Listing ListFolder(const OutputPlace& place) {
    Listing listing;
    // The walk starts at the replaced folder, but the names are relative to the target, so they
    // still begin with the content folder, as the names from the callback must. The status is that
    // of the entry itself, so a link is listed as a link and not as what it points to.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(place.Replaced()))
        listing[entry.path().lexically_relative(place.target)] = entry.symlink_status().type();
    return listing;
}

/// Nothing when it is no zip file.
std::optional<Listing> ListZip(const OutputPlace& place) {
    zip_t* zip = zip_open(place.target.c_str(), ZIP_RDONLY, nullptr);
    if (!zip)
        return {};
    Listing listing;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
        const char* entry = zip_get_name(zip, index, 0);
        // A null name becomes an empty one, so that the entry stays in the listing and is compared
        // like the others.
        const std::string_view name = entry ? entry : "";
        listing[fs::path(name)] = name.ends_with('/') ? fs::file_type::directory : fs::file_type::regular;
    }
    zip_discard(zip);
    return listing;
}

std::string Shown(const OutputPlace& place, const fs::path& name) {
    return place.form == Form::Folder ? (place.target / name).string()
                                      : fmt::format("{}!/{}", place.target.string(), name.string());
}

/// qxpack writes only plain files and folders, so a link, or a folder where it wrote a file, is a stranger
/// too.
void RefuseStrangers(const OutputPlace& place, const Listing& listing,
                     const std::vector<std::string>& files) {
    const std::set<fs::path> written(files.begin(), files.end());
    std::set<fs::path> folders;
    for (const fs::path& file : written) {
        // Adds each folder above a file: "assets/a/b" gives "assets/a" and then "assets". The loop
        // ends at the empty path, which only relative names reach, so the names must not be
        // absolute.
        for (fs::path folder = file.parent_path(); !folder.empty(); folder = folder.parent_path())
            folders.insert(folder);
    }
    std::vector<fs::path> strangers;
    for (const auto& [name, type] : listing) {
        const bool known = type == fs::file_type::directory
                               ? folders.contains(name)
                               : type == fs::file_type::regular && written.contains(name);
        if (!known)
            strangers.push_back(name);
    }
    if (strangers.empty())
        return;
    // The message names the first stranger in the order of the listing and counts the others:
    // three strangers give "(and 2 more)".
    const std::string others =
        strangers.size() > 1 ? fmt::format(" (and {} more)", strangers.size() - 1) : std::string();
    throw engine::IoError(fmt::format("{}: qxpack did not write it{}, so {} is left as it is",
                                      Shown(place, strangers.front()), others, place.Replaced().string()));
}

std::string_view KindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::symlink:
            return "a link";
        case fs::file_type::directory:
            return "a folder";
        default:
            return "neither a file nor a folder";
    }
}

}  // namespace

void CheckReplaceable(const OutputPlace& place, std::string_view landmark, const EarlierFiles& earlierFiles) {
    const fs::path replaced = place.Replaced();
    // The link itself is examined, so one that points nowhere is still found to be in the way.
    const fs::file_type type = fs::symlink_status(replaced).type();
    if (type == fs::file_type::not_found)
        return;
    const fs::file_type expected =
        place.form == Form::Folder ? fs::file_type::directory : fs::file_type::regular;
    if (type != expected)
        throw engine::IoError(fmt::format("{}: it is in the way, being {}", replaced.string(),
                                          type == fs::file_type::regular ? "a file" : KindOf(type)));
    if (place.form == Form::Folder && fs::is_empty(replaced))
        return;

    const std::optional<Listing> listing = place.form == Form::Folder ? ListFolder(place) : ListZip(place);
    const fs::path mark(landmark);
    // A file that could not be opened as a zip has no listing and so fails here too. A folder or a
    // link by the landmark's name does not count.
    const bool hasLandmark =
        listing && listing->contains(mark) && listing->at(mark) == fs::file_type::regular;
    if (!hasLandmark)
        throw engine::IoError(replaced.string() +
                              ": it is no earlier output of qxpack, so it is not replaced");
    RefuseStrangers(place, *listing, earlierFiles(engine::Package(place.target.string())));
}

}  // namespace qxpack
