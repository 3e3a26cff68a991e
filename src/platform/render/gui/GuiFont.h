#pragma once

#include <memory>
#include <set>
#include <string_view>

#include "platform/assets/Texture.h"

namespace engine {

/// The font of the current Dear ImGui context: its own for ASCII, and the system's for the other characters
/// that have been asked for.
class GuiFont {
public:
    void Request(std::string_view text);

    /// Between two frames of Dear ImGui: builds the font again if the scale or the characters have changed.
    std::shared_ptr<Texture> Prepare(float scale);

private:
    void Build();

    std::set<char32_t> characters_;
    float scale_ = 0;

    /// Null while out of date.
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
