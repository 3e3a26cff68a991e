/*
 * Opens scalable fonts through FreeType, measures their characters and turns glyphs into coverage
 * bitmaps. Both ways of opening end in Adopt, which refuses unsuitable faces. The metrics come
 * from unscaled font units and do not depend on any size. Rasterize, in contrast, sets a size on
 * the face, loads the outline into the face's glyph slot, alters it there and copies the result
 * out.
 */
#include "platform/toolkit/text/FontFace.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "platform/base/Errors.h"
#include "platform/base/NeverDestroyed.h"

namespace engine {
namespace {

// FreeType's sizes and scaled outlines are in 26.6 fixed point, 64 units to a pixel.
constexpr int kSubpixels = 64;
// In 16.16 fixed point, 0x10000 is 1 and 0x3666 about 0.21: a point 100 units above the baseline
// moves about 21 to the right, and heights stay as they are.
constexpr FT_Matrix kItalicShear = {0x10000, 0x3666, 0, 0x10000};
constexpr float kLargestGlyphInEms = 6;

struct FreeType {
    FreeType() {
        if (FT_Init_FreeType(&library) != 0)
            throw StateError("FreeType could not be started");
    }

    FT_Library library = nullptr;
    std::uint64_t facesOpened = 0;
};

bool IsWithin(const FT_Outline& outline, FT_Pos reach) {
    // The control box is never smaller than the outline, so an outline that passes does lie within
    // reach.
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    return box.xMin >= -reach && box.yMin >= -reach && box.xMax <= reach && box.yMax <= reach;
}

GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& slot) {
    GlyphBitmap copy{static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows),
                     slot.bitmap_left, slot.bitmap_top};
    for (int y = 0; y < copy.height; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the width; the padding is left out.
        const std::uint8_t* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
        copy.coverage.insert(copy.coverage.end(), row, row + copy.width);
    }
    return copy;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::OpenFile(const std::string& path, int index) {
    FT_Face face = nullptr;
    if (FT_New_Face(NeverDestroyed<FreeType>().library, path.c_str(), index, &face) != 0)
        return nullptr;
    return Adopt(face, nullptr);
}

std::unique_ptr<FontFace> FontFace::OpenBytes(std::shared_ptr<const Bytes> file) {
    FT_Face face = nullptr;
    // FreeType does not copy the bytes but reads them while the face is open, so the FontFace has
    // to hold on to `file`.
    if (FT_New_Memory_Face(NeverDestroyed<FreeType>().library, file->data(), std::ssize(*file), 0, &face) !=
        0)
        return nullptr;
    return Adopt(face, std::move(file));
}

std::unique_ptr<FontFace> FontFace::Adopt(FT_Face face, std::shared_ptr<const Bytes> file) {
    // Owned before the check, so that the destructor closes a face that is refused.
    std::unique_ptr<FontFace> adopted(new FontFace(face, std::move(file)));
    return FT_IS_SCALABLE(face) && face->units_per_EM > 0 ? std::move(adopted) : nullptr;
}

FontFace::FontFace(FT_Face face, std::shared_ptr<const Bytes> file)
    : face_(face), file_(std::move(file)), id_(++NeverDestroyed<FreeType>().facesOpened) {}

FontFace::~FontFace() {
    // This runs before file_ is released, so the bytes outlast the face.
    FT_Done_Face(face_);
}

float FontFace::ToEms(long units) const {
    return static_cast<float>(units) / face_->units_per_EM;
}

float FontFace::Ascent() const {
    return ToEms(face_->ascender);
}

float FontFace::Descent() const {
    // Puts the font's line gap below the line. With 1000 units per em, a height of 1200, an
    // ascender of 900 and a descender of -200, it is max(300, 200), or 0.3 em.
    return ToEms(std::max(face_->height - face_->ascender, -face_->descender));
}

unsigned FontFace::GlyphOf(char32_t code) const {
    return FT_Get_Char_Index(face_, code);
}

float FontFace::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    // FT_LOAD_NO_SCALE gives font units, which ToEms expects. A failure counts as no advance.
    return FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance) == 0 ? ToEms(advance) : 0;
}

float FontFace::Kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    return FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &kerning) == 0 ? ToEms(kerning.x) : 0;
}

GlyphBitmap FontFace::Rasterize(unsigned glyph, float pixelsPerEm, bool bold, bool italic) const {
    const auto subpixels = [&](float ems) { return std::lround(ems * pixelsPerEm * kSubpixels); };
    // At 72 dpi a point is a pixel, so the size can be given in pixels. The 0 makes the width
    // equal to the height.
    if (FT_Set_Char_Size(face_, 0, subpixels(1), 72, 72) != 0 ||
        FT_Load_Glyph(face_, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0)
        return {};

    FT_GlyphSlotRec& slot = *face_->glyph;
    // The limit is halved because it applies to each side of the origin: at 20 pixels per em, 3 *
    // 20 * 64 = 3840 units.
    if (slot.format != FT_GLYPH_FORMAT_OUTLINE || !IsWithin(slot.outline, subpixels(kLargestGlyphInEms / 2)))
        return {};
    // At 28 pixels per em this adds 64 units, one pixel, to the width and half a pixel to the
    // height.
    if (bold)
        FT_Outline_EmboldenXY(&slot.outline, subpixels(kBoldWeight), subpixels(kBoldWeight / 2));
    if (italic)
        FT_Outline_Transform(&slot.outline, &kItalicShear);
    if (FT_Render_Glyph(&slot, FT_RENDER_MODE_NORMAL) != 0 || slot.bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return {};
    // The next glyph loaded reuses the slot and its bitmap, hence the copy.
    return CopyBitmap(slot);
}

}  // namespace engine
