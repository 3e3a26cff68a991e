/*
 * Derives the stage and the folder to lock from an output's target, and refuses two outputs whose
 * replaced paths or stages contain one another. Paths are compared after links in their parent
 * folders are resolved, so different spellings of one place are recognised.
 */
#include "qxpack/OutputPlace.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"

namespace qxpack {
namespace {

namespace fs = std::filesystem;

/// The path with the links of its folders resolved, as far as they exist, but not a link at its end: that is
/// what a rename there would replace.
fs::path Resolved(const fs::path& path) {
    const fs::path absolute = fs::absolute(path).lexically_normal();
    // A path that ends in a slash has no file name: "/a/b/" gives the name "b" and the folder
    // "/a", just as "/a/b" does.
    const fs::path name = absolute.has_filename() ? absolute.filename() : absolute.parent_path().filename();
    const fs::path folder =
        absolute.has_filename() ? absolute.parent_path() : absolute.parent_path().parent_path();
    return fs::weakly_canonical(folder) / name;
}

bool IsWithin(const fs::path& inner, const fs::path& outer) {
    const auto [innerAt, outerAt] = std::ranges::mismatch(inner, outer);
    // Compares whole path components, so "/a/bc" is not within "/a/b", while equal paths are
    // within each other.
    return outerAt == outer.end();
}

}  // namespace

fs::path OutputPlace::Stage() const {
    // Appends to the last name instead of adding a component, so the stage is a sibling of what it
    // replaces.
    return fs::path(Replaced()) += engine::kUnfinishedFileSuffix;
}

fs::path OutputPlace::LockedFolder() const {
    if (form == Form::Folder)
        return target;
    // A bare name such as "out.zip" has no parent path and lies in the current folder.
    const fs::path folder = target.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

void RefuseOverlap(const OutputPlace& package, const OutputPlace& server) {
    for (const fs::path& ours : {package.Replaced(), package.Stage()}) {
        for (const fs::path& theirs : {server.Replaced(), server.Stage()}) {
            const fs::path a = Resolved(ours);
            const fs::path b = Resolved(theirs);
            if (IsWithin(a, b) || IsWithin(b, a))
                throw engine::IoError(fmt::format(
                    "{} and {} overlap: the package and the server's folder must lie apart, so nothing is "
                    "written",
                    package.Replaced().string(), server.Replaced().string()));
        }
    }
}

}  // namespace qxpack
