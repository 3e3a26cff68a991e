#pragma once

#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/toolkit/events/Handlers.h"
#include "platform/toolkit/text/Text.h"

namespace engine {

/// One line of text that the user edits while its object is selected, as it is after a press on it. Return,
/// Escape or a press elsewhere ends the editing.
class InputField final : public Component, public SelectionHandler, public PressHandler {
public:
    /// With the new text, whether the user or SetText changed it. A clone starts without listeners.
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& GetText() const { return text_; }

    /// Drops control characters and whatever exceeds the limit, and puts the caret at the end.
    void SetText(std::string_view text);

    /// In characters. Below 1 there is no limit. A new limit cuts the present text.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    /// Shows as much of the text as fits, tags as they are typed. It gets a child "Caret".
    Ref<Text> TextComponent() const { return textComponent_; }
    void SetTextComponent(Ref<Text> text);

    /// Enabled only while the text is empty.
    Ref<Graphic> Placeholder() const { return placeholder_; }
    void SetPlaceholder(Ref<Graphic> placeholder);

    bool IsFocused() const { return focused_; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData&) override {}
    void DeclareFields(Fields& fields) override;
    void OnFieldsSet() override;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    /// What may be added to a text of that length.
    std::u32string Accept(std::string_view text, std::size_t length) const;

    void HandleKeys();
    void Change(std::u32string_view characters, std::size_t caret);
    void Unselect();
    void Show();
    void ShowCaret(const Text& label);

    std::string text_;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;

    bool focused_ = false;
    double caretMovedAt_ = 0;
    Rect shownArea_;

    // Both count characters.
    std::size_t caret_ = 0;
    std::size_t firstShown_ = 0;
};

}  // namespace engine
