#include "platform/sdk/offline/GuestFile.h"

#include <random>

#include <fmt/core.h>

#include "platform/base/Files.h"
#include "platform/base/JsonRecords.h"
#include "platform/base/Log.h"
#include "platform/scene/Application.h"

namespace engine::sdk {

BOOST_DESCRIBE_STRUCT(GuestFile, (), (openId, loggedIn))

namespace {

std::string Path() {
    return Application::PersistentDataPath() + "/guest.json";
}

}  // namespace

GuestFile GuestFile::Load() {
    if (!FileExists(Path()))
        return {};
    try {
        const auto guest = ParseRecord<GuestFile>(AsText(ReadFile(Path())));
        return guest.openId.empty() ? GuestFile() : guest;
    } catch (const FormatError& error) {
        LogWarning(fmt::format("{} is damaged: {}", Path(), error.what()));
        return {};
    }
}

void GuestFile::Save() const {
    WriteFileAtomically(Path(), AsBytes(WriteJson(ToJson(*this))));
}

std::string GuestFile::NewOpenId() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace engine::sdk
