#pragma once

#include <string>

namespace engine::sdk {

/// The guest of this device, kept in the persistent data folder. Load and Save throw IoError.
struct GuestFile {
    /// Empty until the first login.
    std::string openId;
    bool loggedIn = false;

    /// A file that is missing or damaged gives no guest.
    static GuestFile Load();
    void Save() const;

    /// 128 random bits as hexadecimal text.
    static std::string NewOpenId();
};

}  // namespace engine::sdk
