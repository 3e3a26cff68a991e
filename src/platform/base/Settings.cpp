#include "platform/base/Settings.h"

#include "platform/base/JsonRecords.h"

namespace engine {

BOOST_DESCRIBE_STRUCT(Settings, (), (appVersion, platform, gameId, appKey, updateChannelId, updateServer))

Settings Settings::Parse(std::string_view json) {
    return ParseRecord<Settings>(json);
}

}  // namespace engine
