#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/enum.hpp>

namespace engine::sdk {

enum class UpdateType { ProgramOnly = 1, ResourceOnly = 2, Normal = 10 };
BOOST_DESCRIBE_ENUM(UpdateType, ProgramOnly, ResourceOnly, Normal)

enum class MessageBoxType { Normal = 1, Retry = 2 };
BOOST_DESCRIBE_ENUM(MessageBoxType, Normal, Retry)

BOOST_DEFINE_ENUM_CLASS(UpdateStage, FirstExtract, CheckVersion, Download, Extract, Finish)

/// What an update starts with.
struct UpdateOptions {
    UpdateType Type = UpdateType::Normal;
    std::int32_t ChannelId = 0;

    /// Whether to take a version that is being tried on some of the users only.
    bool Gray = false;

    std::string Server;
    std::int32_t ConnectorType = 0;

    /// Whether to write the list of the files that differ in the new version.
    bool CreateDifferenceList = false;
};

struct NewVersionInfo {
    bool IsCurrentNewest = false;
    bool IsForced = false;
    UpdateType Type = UpdateType::Normal;
    std::string Version;
    std::uint64_t DownloadSize = 0;
};

}  // namespace engine::sdk
