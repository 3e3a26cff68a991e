#pragma once

#include <functional>
#include <string>

namespace qxpack {

struct Job {
    std::string project;
    std::string out;     ///< A folder, or a zip file when it ends in ".zip".
    std::string server;  ///< Where to write "AssetBundle/" for a web server; nowhere when empty.

    /// Optional. Told of each file and bundle as its turn comes, with the share of the work that is done.
    std::function<void(float done, const std::string& subject)> progress;
};

/// Turns a content project into an application package; the same input gives the same bytes. Templates and
/// scenes may use the components that are registered. Throws an exception whose message names the file and
/// the cause, and then leaves earlier output as it was. Main thread only.
void Pack(const Job& job);

}  // namespace qxpack
