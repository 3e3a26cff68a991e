/*
 * Answers requests for local files and package entries in the form of an HTTP answer. FetchLocal
 * hands the address to Read, which picks the source by its prefix. Standard exceptions thrown on
 * the way become the text of a 404.
 */
#include "platform/web/LocalFetch.h"

#include <filesystem>

#include "platform/assets/Package.h"
#include "platform/base/Errors.h"
#include "platform/base/Files.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kPackageScheme = "jar:file://";
constexpr std::string_view kEntrySeparator = "!/";

Bytes ReadFromPackage(const std::string& location) {
    // A folder's name may end in "!" too, so the package is the first candidate that exists.
    for (std::size_t end = 0; (end = location.find(kEntrySeparator, end + 1)) != location.npos;) {
        // For "/a!/b.apk!/x" the candidates are "/a" and then "/a!/b.apk", with "x" as the entry
        // of the second.
        const std::string path = location.substr(0, end);
        if (!std::filesystem::exists(path))
            continue;
        if (std::optional<Bytes> data = Package(path).Read(location.substr(end + kEntrySeparator.size())))
            return std::move(*data);
    }
    throw IoError("cannot read " + location + ": No such file in a package");
}

Bytes Read(const std::string& url) {
    if (url.starts_with(kPackageScheme))
        return ReadFromPackage(url.substr(kPackageScheme.size()));
    return ReadFile(url.starts_with(kFileScheme) ? url.substr(kFileScheme.size()) : url);
}

}  // namespace

// The prefixes match by exact case. A form added here also needs a branch in Read.
bool IsLocalAddress(std::string_view url) {
    return url.starts_with('/') || url.starts_with(kFileScheme) || url.starts_with(kPackageScheme);
}

HttpAnswer FetchLocal(const std::string& url) {
    try {
        return {.status = 200, .body = Read(url)};
    } catch (const std::exception& error) {
        return {.status = 404, .failure = error.what()};
    }
}

}  // namespace engine
