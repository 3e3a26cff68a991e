#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// The user's key-value store, kept in the persistent data folder. A key holds one value; asking for another
/// type than it has gives the fallback. Changes are written atomically: within a second, at a pause and at
/// quit. Main thread only.
class Preferences {
public:
    static void SetString(const std::string& key, std::string value);
    static void SetInt(const std::string& key, std::int32_t value);
    static void SetFloat(const std::string& key, float value);

    static std::optional<std::string> GetString(const std::string& key,
                                                std::optional<std::string> fallback = {});
    static std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);

    /// Writes the changes now. A failure is logged, and they are tried again with the next save.
    static void Save();

private:
    friend class FrameLoop;
    static void SaveIfDue();
};

}  // namespace engine
