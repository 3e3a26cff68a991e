/*
 * Registers text, its format choices and the input field with a Lua state. BindText is the entry
 * point; it binds the enums, then the text class, then the input field. The engine keeps a text's
 * format in one structure, which BindFormat spreads over single properties of the text. The input
 * field's events reach scripts as ScriptEvent handles.
 */
#include "bindings/Bind.h"
#include "bindings/engine/EngineBindings.h"
#include "bindings/engine/ScriptEvent.h"
#include "platform/assets/FileAssets.h"
#include "platform/toolkit/text/InputField.h"
#include "platform/toolkit/text/Text.h"

namespace bindings {
namespace {

using namespace engine;

/// Scripts see each member of the format as a property of the text.
template <class Value>
void BindFormat(lua::Class<Text>& type, const char* name, Value TextFormat::*member) {
    // The lambdas capture the member pointer by value because they run long after BindFormat has
    // returned.
    type.Property(
        name, [member](const Text& text) { return text.Format().*member; },
        [member](Text& text, Value value) {
            // The format is copied, changed in one member and handed back whole, so SetFormat
            // learns of each change and the other members keep their values. Setting font and then
            // fontSize calls SetFormat twice, the second time starting from the format that the
            // first call left.
            TextFormat format = text.Format();
            format.*member = std::move(value);
            text.SetFormat(format);
        });
}

void BindFormatChoices(lua::State& state) {
    using enum TextAlignment;

    // clang-format off
    lua::Enum<FontStyle>(state, "Engine.FontStyle", {
        {"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold},
        {"Italic", FontStyle::Italic}, {"BoldAndItalic", FontStyle::BoldAndItalic}});

    // These names stand unqualified thanks to the using declaration at the top of the function.
    lua::Enum<TextAlignment>(state, "Engine.TextAlignment", {
        {"UpperLeft", UpperLeft}, {"UpperCenter", UpperCenter}, {"UpperRight", UpperRight},
        {"MiddleLeft", MiddleLeft}, {"MiddleCenter", MiddleCenter}, {"MiddleRight", MiddleRight},
        {"LowerLeft", LowerLeft}, {"LowerCenter", LowerCenter}, {"LowerRight", LowerRight}});

    // Both overflow enums have an enumerator called Overflow, so their names stay qualified here
    // and below.
    lua::Enum<HorizontalOverflow>(state, "Engine.HorizontalOverflow", {
        {"Wrap", HorizontalOverflow::Wrap}, {"Overflow", HorizontalOverflow::Overflow}});

    lua::Enum<VerticalOverflow>(state, "Engine.VerticalOverflow", {
        {"Truncate", VerticalOverflow::Truncate}, {"Overflow", VerticalOverflow::Overflow}});
    // clang-format on
}

}  // namespace

void BindText(lua::State& state) {
    BindFormatChoices(state);

    // Kept in a variable, unlike the other classes, because BindFormat needs the class object to
    // add properties to it.
    lua::Class<Text> text(state, "Engine.Text");
    text.Property("text", &Text::GetText, &Text::SetText)
        .ReadOnly("preferredWidth", &Text::PreferredWidth)
        .ReadOnly("preferredHeight", &Text::PreferredHeight);
    BindFormat(text, "font", &TextFormat::font);
    BindFormat(text, "fontSize", &TextFormat::fontSize);
    BindFormat(text, "fontStyle", &TextFormat::fontStyle);
    BindFormat(text, "lineSpacing", &TextFormat::lineSpacing);
    BindFormat(text, "supportRichText", &TextFormat::supportRichText);
    BindFormat(text, "alignment", &TextFormat::alignment);
    BindFormat(text, "horizontalOverflow", &TextFormat::horizontalOverflow);
    BindFormat(text, "verticalOverflow", &TextFormat::verticalOverflow);

    using TextEvent = ScriptEvent<std::string>;
    // Bound once, although two events of the input field use it: both pass a single string.
    TextEvent::Bind(state, "Engine.TextEvent");
    lua::Class<InputField>(state, "Engine.InputField")
        .Property("text", &InputField::GetText, &InputField::SetText)
        .Property("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit)
        .Property("textComponent", &InputField::TextComponent, &InputField::SetTextComponent)
        .Property("placeholder", &InputField::Placeholder, &InputField::SetPlaceholder)
        .ReadOnly("isFocused", &InputField::IsFocused)
        .ReadOnly("onValueChanged", [](InputField& field) { return TextEvent(field, field.onValueChanged); })
        .ReadOnly("onEndEdit", [](InputField& field) { return TextEvent(field, field.onEndEdit); });
}

}  // namespace bindings
