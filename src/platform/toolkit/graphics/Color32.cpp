#include "platform/toolkit/graphics/Color32.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Fields.h"

namespace engine {

void LoadField(Color32& value, const FieldSource& source) {
    Color fractions;
    LoadField(fractions, source);
    if (std::max({fractions.r, fractions.g, fractions.b, fractions.a}) <= 1) {
        value = ToColor32(fractions);
        return;
    }
    std::vector<std::uint8_t> bytes;
    LoadField(bytes, source);
    bytes.resize(4, 255);
    value = {bytes[0], bytes[1], bytes[2], bytes[3]};
}

}  // namespace engine
