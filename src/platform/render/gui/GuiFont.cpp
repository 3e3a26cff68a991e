/*
 * Collects the characters that text needs and rebuilds the whole atlas when they or the scale
 * change. Request only marks the texture out of date by dropping it; the next Prepare does the
 * work. Build reserves places for the system's glyphs, lets Dear ImGui lay out the atlas, then
 * copies the glyphs into their places.
 */
#include "platform/render/gui/GuiFont.h"

#include <cmath>
#include <utility>
#include <vector>

#include <imgui.h>

#include "platform/base/Utf8.h"
#include "platform/toolkit/text/FontChain.h"

namespace engine {
namespace {

/// The size that Dear ImGui's own font was drawn for.
constexpr float kLineHeight = 13;
constexpr float kEm = 12;
constexpr float kBaseline = 10;

/// Keeps the texture small whatever is logged. Further characters show as "?".
constexpr std::size_t kMaxCharacters = 4096;

struct AddedGlyph {
    int area;
    GlyphBitmap bitmap;
};

/// Reserves room in the atlas for each of the characters that the system can draw.
std::vector<AddedGlyph> AddGlyphs(const std::set<char32_t>& characters, ImFont& font, float scale) {
    std::vector<AddedGlyph> added;
    if (characters.empty())
        return added;
    const FontChain faces(nullptr);
    for (const char32_t code : characters) {
        const Glyph glyph = faces.Find(code);
        GlyphBitmap bitmap =
            glyph.face ? glyph.face->Rasterize(glyph.index, kEm * scale, false, false) : GlyphBitmap{};
        // No face or nothing to draw: the character gets no place in the atlas.
        if (bitmap.coverage.empty())
            continue;
        // The offset runs from the top of the line down to the bitmap. At scale 2 the baseline is
        // at 20, so a bitmap that rises 18 above it starts at 2.
        const int area = ImGui::GetIO().Fonts->AddCustomRectFontGlyph(
            &font, static_cast<ImWchar>(code), bitmap.width, bitmap.height,
            std::ceil(glyph.face->Advance(glyph.index) * kEm * scale),
            {static_cast<float>(bitmap.left), kBaseline * scale - static_cast<float>(bitmap.top)});
        added.push_back({area, std::move(bitmap)});
    }
    return added;
}

}  // namespace

void GuiFont::Request(std::string_view text) {
    while (!text.empty() && characters_.size() < kMaxCharacters) {
        const char32_t code = TakeCharacter(text);
        // Dear ImGui's default font covers the range up to 0xFF. A character already in the set
        // does not cost a rebuild.
        if (code > 0xFF && code <= IM_UNICODE_CODEPOINT_MAX && characters_.insert(code).second)
            texture_ = nullptr;
    }
}

std::shared_ptr<Texture> GuiFont::Prepare(float scale) {
    // The exchange stands first so that the new scale is stored even when the texture is missing,
    // as Build reads scale_.
    if (std::exchange(scale_, scale) != scale || !texture_)
        Build();
    return texture_;
}

void GuiFont::Build() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    atlas.TexDesiredWidth = 2048;
    ImFontConfig config;
    config.SizePixels = kLineHeight * scale_;
    config.OversampleH = 1;
    config.PixelSnapH = true;
    const std::vector<AddedGlyph> glyphs = AddGlyphs(characters_, *atlas.AddFontDefault(&config), scale_);

    // The rows stay in Dear ImGui's order, which its texture coordinates go by.
    Picture picture;
    unsigned char* pixels = nullptr;
    // This call packs the atlas, so the glyphs must be added before it, and their areas have
    // positions only after it.
    atlas.GetTexDataAsRGBA32(&pixels, &picture.width, &picture.height);
    picture.pixels.assign(pixels, pixels + std::size_t{4} * picture.width * picture.height);
    // The picture has its own copy by now. Glyph data and areas survive this call.
    atlas.ClearTexData();

    for (const auto& [index, bitmap] : glyphs) {
        const ImFontAtlasCustomRect& area = *atlas.GetCustomRectByIndex(index);
        for (int y = 0; y < bitmap.height; ++y) {
            // The atlas pixels are white with coverage in alpha, so alpha is all that a glyph has
            // to write.
            for (int x = 0; x < bitmap.width; ++x)
                picture.At(area.X + x, area.Y + y)[3] = bitmap.coverage[y * bitmap.width + x];
        }
    }
    texture_ = std::make_shared<Texture>("GuiFont", std::move(picture));
}

}  // namespace engine
