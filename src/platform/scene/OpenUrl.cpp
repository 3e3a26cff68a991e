/*
 * OpenUrl checks an address and passes it to the one opener that SetUrlOpener has stored. The
 * check comes first, so a bad address throws even when there is no opener.
 */
#include "platform/scene/OpenUrl.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/base/Strings.h"

namespace engine {
namespace {

struct Opener {
    Callback<void(const std::string&)> open;
};

/// The system's opener would take anything else for an option or a file name.
bool BeginsWithScheme(const std::string& url) {
    const std::string lower = ToLowerAscii(url);
    const std::size_t end = lower.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.");
    return end != std::string::npos && lower[end] == ':' && lower[0] >= 'a' && lower[0] <= 'z';
}

// Taken as unsigned, because bytes of UTF-8 above 0x7F could otherwise be negative and count as
// control characters.
bool IsControl(unsigned char character) {
    return character < ' ' || character == 0x7F;
}

}  // namespace

void OpenUrl(const std::string& url) {
    if (!BeginsWithScheme(url) || std::ranges::any_of(url, IsControl))
        throw ArgumentError(
            "an address begins with a scheme, such as \"https:\", and has no control characters");
    if (const auto& open = NeverDestroyed<Opener>().open)
        open(url);
    else
        LogInfo("There is no window; the address was not opened.");
}

void SetUrlOpener(Callback<void(const std::string&)> opener) {
    NeverDestroyed<Opener>().open = std::move(opener);
}

}  // namespace engine
