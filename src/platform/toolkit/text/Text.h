#pragma once

#include <string>
#include <string_view>

#include "platform/toolkit/graphics/Graphic.h"
#include "platform/toolkit/text/TextFormat.h"

namespace engine {

/// A UTF-8 text, set into the object's rectangle.
///
/// Its mesh has one quad for each character, in order and clockwise from the top left. Tags, line breaks and
/// truncated lines have none; a space has one without area, at the pen. Glyphs are drawn at the resolution
/// that the canvas's scale gives them on the screen.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return text_; }
    const TextFormat& Format() const { return format_; }

    // Setting an equal value does nothing.
    void SetText(std::string text);
    void SetFormat(const TextFormat& format);

    /// The width in which no line would wrap.
    float PreferredWidth() const;

    /// The height in which, at the present width, no line would be truncated.
    float PreferredHeight() const;

    std::shared_ptr<Texture> MainTexture() const override { return texture_; }
    void DeclareFields(Fields& fields) override;

protected:
    /// What is drawn and measured, for a class that shows something other than its text.
    virtual std::string_view ShownText() const { return text_; }

    void OnPopulateMesh(Mesh& mesh) override;

private:
    Vec2 Measure(float width) const;

    std::string text_;
    TextFormat format_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
