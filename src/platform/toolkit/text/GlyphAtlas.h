#pragma once

#include <functional>
#include <memory>

#include "platform/toolkit/text/GlyphPage.h"

namespace engine {

class Graphic;

/// The glyph pages of all texts. Texts of any font and size share the newest page, and so one draw call,
/// until it is full; an older page lives for as long as a text uses it.
///
/// A few stale texts could keep many pages alive that way. So when the pages outgrow their budget, all are
/// thrown away, and the texts that are showing draw their glyphs anew in that frame. The budget is then twice
/// what those needed. Main thread only.
class GlyphAtlas {
public:
    /// Puts all glyphs of a text on the page, at that share of their full resolution. False if they do not
    /// fit.
    using Filler = std::function<bool(GlyphPage& page, float resolution)>;

    /// Offers pages, then larger ones, then lower resolutions, until `fill` succeeds. That page's texture is
    /// the result, and stays good until the user is marked dirty or released. Throws RangeError if nothing
    /// serves.
    static std::shared_ptr<Texture> Place(Graphic& user, const Filler& fill);

    /// A user that has been given a texture must call this before it goes.
    static void Release(Graphic& user);

    /// The size of all living pages together.
    static std::size_t Texels();
};

}  // namespace engine
