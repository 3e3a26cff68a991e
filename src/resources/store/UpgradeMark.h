#pragma once

#include <optional>
#include <string>

#include "core/files/IOCode.h"

namespace QXGAME::QXBoard {

class ResourceManifest;

/// The file in the store that says an upgrade has begun to change it: some bundles may be of the version it
/// leads to while the configuration files are still of the one before, so the store is of neither. The file
/// names where the upgrade leads, and the start decides from it whether to go on or to install afresh.
class UpgradeMark {
public:
    /// Before the packaged copy begins to change the store. A later start with the same package finishes
    /// the job.
    static IOCode MarkPackagedUpgrade(const std::optional<std::string>& version);

    /// Before an update from a resource server begins to change the store. No start can finish it, so once
    /// the update has ended without putting its configuration files in place, the store counts as abandoned.
    /// Until then the store leaves the mark alone: a relaunch while the update runs must not undo its work.
    static IOCode MarkServerUpdate(const std::optional<std::string>& version, const std::string& server);

    /// The update of this process has ended. When `whole`, its configuration files are in place and the mark
    /// goes; otherwise it stays for the next start.
    static void EndServerUpdate(bool whole);

    /// Whether an upgrade was cut off that neither the installed nor the packaged version completes.
    static bool IsAbandoned(const ResourceManifest& installed, const ResourceManifest& packaged);

    /// Once the store is whole again, unless an update holds the mark. Never throws.
    static void Remove();

private:
    static inline bool isHeldByUpdate_ = false;
};

}  // namespace QXGAME::QXBoard
