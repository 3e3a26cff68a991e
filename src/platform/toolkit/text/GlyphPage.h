#pragma once

#include <compare>
#include <map>
#include <memory>

#include "platform/assets/Texture.h"
#include "platform/base/Geometry.h"
#include "platform/toolkit/text/FontChain.h"

namespace engine {

/// Where a glyph lies on a page. Both rectangles are empty for one without ink.
struct GlyphImage {
    /// In texels, from the pen.
    Rect bounds;
    Rect uv;
};

/// A square texture that glyphs are drawn into on demand: white, with their coverage as opacity. A glyph that
/// is there never moves, so meshes that show it stay valid.
class GlyphPage {
public:
    explicit GlyphPage(int side);
    ~GlyphPage();

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    /// Null when there is no room left for it. The size counts to the nearest quarter of a texel.
    const GlyphImage* Get(Glyph glyph, float texelsPerEm, bool bold, bool italic);

private:
    struct Key {
        std::uint64_t face;
        unsigned glyph;
        long quarterTexelsPerEm;
        bool bold;
        bool italic;

        auto operator<=>(const Key&) const = default;
    };
    struct Packer;

    bool Draw(const GlyphBitmap& bitmap, GlyphImage& image);

    std::shared_ptr<Texture> texture_;
    std::unique_ptr<Packer> packer_;
    std::map<Key, GlyphImage> images_;
};

}  // namespace engine
