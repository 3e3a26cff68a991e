#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Bytes.h"

struct FT_FaceRec_;

namespace engine {

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;

    /// From the pen, which stands on the baseline, to the upper left corner.
    int left = 0;
    int top = 0;

    Bytes coverage;
};

/// One scalable font, opened. Lengths are in ems and unhinted, so a layout is the same at every scale. Bold
/// and italic are derived from the regular outlines. Main thread only.
class FontFace {
public:
    /// How much wider than a regular glyph a bold one is.
    static constexpr float kBoldWeight = 1.0f / 28;

    /// Both give null for anything but a scalable font.
    static std::unique_ptr<FontFace> OpenFile(const std::string& path, int index);
    static std::unique_ptr<FontFace> OpenBytes(std::shared_ptr<const Bytes> file);

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    /// No other face, past or future, has the same.
    std::uint64_t Id() const { return id_; }

    /// How far a line reaches above and below its baseline.
    float Ascent() const;
    float Descent() const;

    /// 0, the font's sign for a missing character, when it has none.
    unsigned GlyphOf(char32_t code) const;

    float Advance(unsigned glyph) const;
    float Kerning(unsigned left, unsigned right) const;

    /// Empty for a glyph without ink, and for one that is broken or many ems large.
    GlyphBitmap Rasterize(unsigned glyph, float pixelsPerEm, bool bold, bool italic) const;

private:
    FontFace(FT_FaceRec_* face, std::shared_ptr<const Bytes> file);
    static std::unique_ptr<FontFace> Adopt(FT_FaceRec_* face, std::shared_ptr<const Bytes> file);

    float ToEms(long units) const;

    FT_FaceRec_* face_;
    std::shared_ptr<const Bytes> file_;
    std::uint64_t id_;
};

}  // namespace engine
