/*
 * Packs glyph bitmaps into one square texture and remembers where each of them lies. Get looks for
 * a glyph by face, index, rounded size and style. If it is new, Get rasterizes it, and Draw finds
 * a place and writes the coverage into the texture's alpha. Places are not given back, so a page
 * gradually fills up, and null from Get means that the glyph found no room.
 */
#include "platform/toolkit/text/GlyphPage.h"

#include <cmath>
#include <vector>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace engine {
namespace {

/// Clear texels that belong to each glyph, so that filtering neither cuts its edge nor reaches a neighbour.
constexpr int kMargin = 1;

/// White even where it is clear, or filtering would darken the edges.
Picture ClearWhite(int side) {
    Bytes row(static_cast<std::size_t>(side) * 4, 255);
    for (std::size_t i = 3; i < row.size(); i += 4)
        row[i] = 0;
    Picture picture{side, side};
    picture.pixels.reserve(row.size() * side);
    for (int y = 0; y < side; ++y)
        picture.pixels.insert(picture.pixels.end(), row.begin(), row.end());
    return picture;
}

Rect RectOf(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

// The context points into `nodes` and into itself, so neither may move after the start. One node
// for each texel of width lets the packer work without rounding widths up.
struct GlyphPage::Packer {
    explicit Packer(int side) : nodes(side) { stbrp_init_target(&context, side, side, nodes.data(), side); }

    std::vector<stbrp_node> nodes;
    stbrp_context context;
};

GlyphPage::GlyphPage(int side)
    : texture_(std::make_shared<Texture>("Glyphs", ClearWhite(side))),
      packer_(std::make_unique<Packer>(side)) {}

GlyphPage::~GlyphPage() = default;

const GlyphImage* GlyphPage::Get(Glyph glyph, float texelsPerEm, bool bold, bool italic) {
    // Sizes are rounded to quarter texels: 20.1 * 4 = 80.4 becomes 80, so 20.1 and 20 share an
    // image. The face must not be null.
    const Key key{glyph.face->Id(), glyph.index, std::lround(texelsPerEm * 4), bold, italic};
    if (const auto found = images_.find(key); found != images_.end())
        return &found->second;

    // Drawn at the rounded size, so the image does not depend on which size was asked for first.
    const GlyphBitmap bitmap =
        glyph.face->Rasterize(glyph.index, static_cast<float>(key.quarterTexelsPerEm) / 4, bold, italic);
    GlyphImage image;
    // A glyph without ink takes no room, but its empty image is stored too, which saves
    // rasterizing it again.
    if (!bitmap.coverage.empty() && !Draw(bitmap, image))
        return nullptr;
    return &(images_[key] = image);
}

bool GlyphPage::Draw(const GlyphBitmap& bitmap, GlyphImage& image) {
    // A bitmap of 10 by 12 takes up 12 by 14 texels.
    stbrp_rect place{.w = bitmap.width + 2 * kMargin, .h = bitmap.height + 2 * kMargin};
    if (!stbrp_pack_rects(&packer_->context, &place, 1))
        return false;

    Picture& picture = texture_->Edit();
    for (int y = 0; y < bitmap.height; ++y) {
        // The bitmap starts with its top row and the picture with its lowest, so rows are flipped:
        // of 12 rows, row 0 lands 11 above the lowest inner one.
        std::uint8_t* row = picture.At(place.x + kMargin, place.y + kMargin + bitmap.height - 1 - y).data();
        for (int x = 0; x < bitmap.width; ++x)
            row[4 * x + 3] = bitmap.coverage[y * bitmap.width + x];
    }

    const Vec2 size(place.w, place.h);
    const auto side = static_cast<float>(picture.width);
    // In texels from the pen, margin included. With a top of 9 and a height of 12, the lower edge
    // is at 9 - 12 - 1 = -4.
    image.bounds = RectOf(Vec2(bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin), size);
    image.uv = RectOf(Vec2(place.x, place.y) / side, size / side);
    return true;
}

}  // namespace engine
