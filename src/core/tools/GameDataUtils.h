/*
 * Forwards each save and read to engine::Preferences under the caller's key and keeps no state of
 * its own. Keys and values pass through unchanged, and a read hands on the caller's default for
 * the engine to apply.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/Preferences.h"

namespace QXGAME {

/// The scripts' access to the user's preferences.
class GameDataUtils {
public:
    GameDataUtils() = delete;

    static void SaveString(const std::string& key, const std::string& content) {
        engine::Preferences::SetString(key, content);
    }

    static void SaveInt(const std::string& key, std::int32_t content) {
        engine::Preferences::SetInt(key, content);
    }

    static void SaveFloat(const std::string& key, float content) {
        engine::Preferences::SetFloat(key, content);
    }

    // Default and result are both optional, so a caller can pass nullopt where no text would serve
    // as a default.
    static std::optional<std::string> GetString(const std::string& key,
                                                const std::optional<std::string>& defaultValue) {
        return engine::Preferences::GetString(key, defaultValue);
    }

    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) {
        return engine::Preferences::GetInt(key, defaultValue);
    }

    static float GetFloat(const std::string& key, float defaultValue) {
        return engine::Preferences::GetFloat(key, defaultValue);
    }
};

}  // namespace QXGAME
