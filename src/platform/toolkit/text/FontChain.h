#pragma once

#include <memory>

#include "platform/toolkit/text/FontFace.h"

namespace engine {

class Font;

struct Glyph {
    /// Null for a character that shows nothing. Good for as long as the chain that gave it.
    const FontFace* face = nullptr;
    unsigned index = 0;
};

/// The faces in which a text looks for its characters: that of its font asset, then those of the system.
class FontChain {
public:
    /// A font that is null or destroyed is passed over, and so is a broken one, with one warning. Throws
    /// StateError when that leaves no face at all.
    explicit FontChain(const std::shared_ptr<Font>& font);

    /// The face that sets the height of the lines.
    const FontFace& First() const { return *first_; }

    /// From the first face that has the character, or else the first face's sign for a missing one.
    Glyph Find(char32_t code) const;

private:
    std::shared_ptr<const FontFace> first_;
};

}  // namespace engine
