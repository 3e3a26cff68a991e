/*
 * Checks the kind of a JSON value before handing it out, so that a wrong one becomes a
 * FormatError.
 */
#include "platform/assets/StrictJson.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

const boost::json::object& AsObject(const Json& json) {
    return json_detail::Expect(json.if_object(), "an object");
}

const boost::json::array& AsArray(const Json& json) {
    return json_detail::Expect(json.if_array(), "an array");
}

// A missing key gives no items, but a null under the key is a fault that names it. The span points
// into the document, which must outlive it.
std::span<const Json> ItemsOf(const Json& object, std::string_view key) {
    const Json* items = AsObject(object).if_contains(key);
    return items ? At(key, [&] { return std::span<const Json>(AsArray(*items)); }) : std::span<const Json>();
}

void RefuseUnknownKeys(const Json& json, const std::vector<std::string_view>& known) {
    for (const auto& member : AsObject(json)) {
        const std::string_view key = member.key();
        if (std::ranges::find(known, key) == known.end())
            throw FormatError(
                fmt::format("unknown field \"{}\" (there are: {})", key, fmt::join(known, ", ")));
    }
}

}  // namespace engine
