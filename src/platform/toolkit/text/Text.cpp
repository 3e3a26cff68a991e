/*
 * Shows a text as a mesh of textured quads and measures it. Changed text or format marks the
 * vertices dirty; OnPopulateMesh lays the text out and gives GlyphAtlas a function that fills the
 * mesh from a page, one AddQuad per character. The preferred sizes come from the same layout,
 * without drawing.
 */
#include "platform/toolkit/text/Text.h"

#include <cmath>
#include <utility>

#include <glm/common.hpp>

#include "platform/assets/FileAssets.h"
#include "platform/scene/Fields.h"
#include "platform/toolkit/text/GlyphAtlas.h"
#include "platform/toolkit/text/TextLayout.h"

namespace engine {
namespace {

/// Glyphs that are larger on the screen are stretched.
constexpr float kMaxTexelsPerEm = 256;

/// A tag's colour replaces that of the text, but still fades with it.
Color32 ColorOf(const CharacterStyle& style, Color32 textColor) {
    if (!style.color)
        return textColor;
    Color32 color = *style.color;
    // The product is computed as int, so it does not overflow a byte: 128 and 128 give 64.
    color.a = static_cast<std::uint8_t>(color.a * textColor.a / 255);
    return color;
}

/// False when the page has no room for the glyph.
bool AddQuad(Mesh& mesh, const PlacedCharacter& character, Color32 textColor, GlyphPage& page, float scale,
             float resolution) {
    const CharacterStyle& style = character.style;
    const auto size = static_cast<float>(style.size);
    // Size 20 at scale 2 and resolution 1 asks for 40 texels per em, so a texel is 0.5 units wide.
    // Size 200 would need 400 and gets 256. The lower bound of 1 keeps the division below finite.
    const float texelsPerEm = std::fmax(std::fmin(size * scale, kMaxTexelsPerEm) * resolution, 1.0f);
    GlyphImage image;
    // A tab or an invisible character has no face. It keeps the default image and still gets a
    // quad, so quads stay in step with characters.
    if (character.glyph.face) {
        const GlyphImage* found = page.Get(character.glyph, texelsPerEm, style.bold, style.italic);
        if (!found)
            return false;
        image = *found;
    }

    // With the pen on a whole pixel, each texel covers exactly one.
    const float texel = size / texelsPerEm;
    // Rounds in screen pixels and goes back to units: a pen at 10.3 with scale 2 becomes 20.6,
    // then 21, then 10.5.
    const Vec2 corner = glm::round(character.pen * scale) / scale + image.bounds.Min() * texel;
    mesh.AddRect({corner.x, corner.y, image.bounds.width * texel, image.bounds.height * texel},
                 ColorOf(style, textColor), image.uv);
    return true;
}

}  // namespace

Text::Text() {
    SnapToPixels();
}

Text::~Text() {
    // texture_ is set only from what the atlas returned, so a text that was never placed has
    // nothing to release.
    if (texture_)
        GlyphAtlas::Release(*this);
}

void Text::SetText(std::string text) {
    if (text_ == text)
        return;
    text_ = std::move(text);
    SetVerticesDirty();
}

void Text::SetFormat(const TextFormat& format) {
    if (format_ == format)
        return;
    format_ = format;
    SetVerticesDirty();
}

float Text::PreferredWidth() const {
    // A width of 0 turns wrapping off, so only line breaks in the text end a line.
    return Measure(0).x;
}

float Text::PreferredHeight() const {
    return Measure(Transform().LocalRect().width).y;
}

Vec2 Text::Measure(float width) const {
    TextFormat format = format_;
    // The rectangle passed below has no height, so truncation would leave only the first line.
    format.verticalOverflow = VerticalOverflow::Overflow;
    return TextLayout(ShownText(), format, {0, 0, width, 0}).Size();
}

void Text::DeclareFields(Fields& fields) {
    Graphic::DeclareFields(fields);
    fields("text", text_);
    fields("font", format_.font);
    fields("fontSize", format_.fontSize);
    fields("fontStyle", format_.fontStyle);
    fields("lineSpacing", format_.lineSpacing);
    fields("supportRichText", format_.supportRichText);
    fields("alignment", format_.alignment);
    fields("horizontalOverflow", format_.horizontalOverflow);
    fields("verticalOverflow", format_.verticalOverflow);
}

void Text::OnPopulateMesh(Mesh& mesh) {
    // An empty text asks the atlas for nothing and keeps the texture it had.
    if (ShownText().empty())
        return;
    const TextLayout layout(ShownText(), format_, Transform().LocalRect());
    const Color32 color = ToColor32(GetColor());
    texture_ = GlyphAtlas::Place(*this, [&](GlyphPage& page, float resolution) {
        // Each call starts afresh, so one that broke off for lack of room leaves no quads behind.
        mesh.Clear();
        for (const PlacedCharacter& character : layout.Characters()) {
            if (character.code != U'\n' && !AddQuad(mesh, character, color, page, CanvasScale(), resolution))
                return false;
        }
        return true;
    });
}

}  // namespace engine
