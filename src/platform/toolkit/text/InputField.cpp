/*
 * Turns typed keys and presses into a new string and caret position, and hands a label the stretch
 * of the text that fits. User edits and SetText go through Change, which stores the result,
 * redraws and then tells the listeners. Show picks the visible stretch from the caret and the
 * label's width, and ShowCaret puts a blinking bar at the caret. The text is stored as UTF-8 while
 * positions count characters, so an edit converts to UTF-32 and back.
 */
#include "platform/toolkit/text/InputField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Utf8.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Input.h"
#include "platform/scene/World.h"
#include "platform/toolkit/events/Selection.h"
#include "platform/toolkit/graphics/RawImage.h"
#include "platform/toolkit/text/TextLayout.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidthPerHeight = 1.0f / 16;
constexpr const char* kCaretName = "Caret";

TextLayout LayOut(std::string_view text, const Text& label) {
    return TextLayout(text, label.Format(), label.Transform().LocalRect());
}

/// The x of each place where a caret can stand in one line: one more than there are characters.
std::vector<float> CaretStops(const TextLayout& layout) {
    // Stop i lies before character i and the last one after the text. An origin of 10 with
    // advances 5 and 7 gives 10, 15 and 22.
    std::vector<float> stops{layout.Lines().front().origin.x};
    for (const PlacedCharacter& character : layout.Characters())
        stops.push_back(character.pen.x + character.advance);
    return stops;
}

// Finds the child by its name at each call and creates it when there is none, so no reference to
// it has to be kept.
Graphic& CaretOf(const Text& label) {
    const Ref<RectTransform> found = label.Transform().Find(kCaretName);
    SceneObject& object = found ? found->Owner() : *World::Create(kCaretName, label.Transform());
    return *object.GetOrAddComponent<RawImage>();
}

}  // namespace

void InputField::SetText(std::string_view text) {
    const std::u32string characters = Accept(text, 0);
    // A text that is the same once filtered leaves the caret where it is and raises no event.
    if (ToUtf8(characters) != text_)
        Change(characters, characters.size());
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit;
    // Accept copies the characters out before Change replaces text_, so the member can be passed
    // as its own new value.
    SetText(text_);
}

void InputField::SetTextComponent(Ref<Text> text) {
    textComponent_ = text;
    Show();
}

void InputField::SetPlaceholder(Ref<Graphic> placeholder) {
    placeholder_ = placeholder;
    Show();
}

void InputField::OnSelect() {
    // Nothing scrolls before the next update: a press that follows must find what the user aimed at.
    focused_ = true;
    caret_ = ToCharacters(text_).size();
    caretMovedAt_ = Clock::RealTime();
}

void InputField::OnDeselect() {
    // Clearing the flag first makes a second call do nothing, so onEndEdit is raised once per
    // editing. Show then sees an unfocused field, returns to the start of the text and hides the
    // caret.
    if (!std::exchange(focused_, false))
        return;
    Show();
    onEndEdit.Raise(text_);
}

void InputField::OnPointerDown(const PointerEventData& event) {
    if (!focused_ || !textComponent_)
        return;
    const float x = textComponent_->Transform().InverseTransformPoint({event.position, 0}).x;
    const std::vector<float> stops = CaretStops(LayOut(textComponent_->GetText(), *textComponent_));
    const auto nearest = std::ranges::min_element(stops, {}, [&](float stop) { return std::abs(stop - x); });
    // The label holds only the visible stretch, so its stops count from firstShown_: the third
    // stop (index 2) with firstShown_ at 3 puts the caret at 5. The text stays the same, so this
    // raises no event.
    Change(ToCharacters(text_), firstShown_ + (nearest - stops.begin()));
}

void InputField::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("text", text_);
    fields("characterLimit", characterLimit_);
    fields("textComponent", textComponent_);
    fields("placeholder", placeholder_);
}

void InputField::OnFieldsSet() {
    // Loaded fields bypass SetText, so the filter and the limit are applied here, without an
    // event.
    text_ = ToUtf8(Accept(text_, 0));
}

void InputField::OnEnable() {
    Show();
}

void InputField::Update() {
    // A focused field is shown again at each update, which also drives the blinking. Otherwise
    // only a changed label rectangle calls for it, as another stretch may fit then.
    if (focused_ || (textComponent_ && textComponent_->Transform().LocalRect() != shownArea_))
        Show();
    if (focused_)
        HandleKeys();
}

void InputField::OnDisable() {
    Unselect();
}

// The length is what the text already holds: with a limit of 10 and a length of 8, two more
// characters get in. Control characters are taken off the input without counting. The cap at
// kMaxTextCharacters holds even without a limit, since the layout drops what lies beyond and Show
// needs a stop for each character.
std::u32string InputField::Accept(std::string_view text, std::size_t length) const {
    const std::size_t limit =
        characterLimit_ > 0 ? std::min<std::size_t>(characterLimit_, kMaxTextCharacters) : kMaxTextCharacters;
    std::u32string accepted;
    while (!text.empty() && length + accepted.size() < limit) {
        if (const char32_t code = TakeCharacter(text); !IsControl(code))
            accepted += code;
    }
    return accepted;
}

// Works on copies, so typing and several keys in one frame end in a single Change and at most one
// event. Typed text goes in before the keys act.
void InputField::HandleKeys() {
    std::u32string characters = ToCharacters(text_);
    std::size_t caret = caret_;
    const std::u32string typed = Accept(Input::TypedText(), characters.size());
    characters.insert(caret, typed);
    caret += typed.size();

    if (Input::WentDown(Key::Backspace) && caret > 0)
        characters.erase(--caret, 1);
    // With the caret at the end this removes nothing, as erase accepts a position equal to the
    // size.
    if (Input::WentDown(Key::Delete))
        characters.erase(caret, 1);
    if (Input::WentDown(Key::Left) && caret > 0)
        --caret;
    if (Input::WentDown(Key::Right) && caret < characters.size())
        ++caret;
    if (Input::WentDown(Key::Home))
        caret = 0;
    if (Input::WentDown(Key::End))
        caret = characters.size();

    if (caret != caret_ || ToUtf8(characters) != text_)
        Change(characters, caret);
    // Comes after Change, so that onEndEdit reports the text with this frame's input.
    if (Input::WentDown(Key::Return) || Input::WentDown(Key::Escape))
        Unselect();
}

void InputField::Change(std::u32string_view characters, std::size_t caret) {
    const std::string before = std::exchange(text_, ToUtf8(characters));
    caret_ = std::min(caret, characters.size());
    caretMovedAt_ = Clock::RealTime();
    // The label is brought up to date before listeners hear of the change.
    Show();
    if (text_ != before)
        onValueChanged.Raise(text_);
}

// A focused field that is the current selection gives up the selection. In the other cases
// OnDeselect is called directly, which does nothing without focus.
void InputField::Unselect() {
    if (focused_ && Selection::Current().Get() == &Owner())
        Selection::Set(nullptr);
    else
        OnDeselect();
}

void InputField::Show() {
    if (placeholder_)
        placeholder_->SetEnabled(text_.empty());
    if (!textComponent_)
        return;
    Text& label = *textComponent_;
    TextFormat format = label.Format();
    // Tags must count as plain characters and the line must not wrap, or the stops would no longer
    // match the positions in text_.
    format.supportRichText = false;
    format.horizontalOverflow = HorizontalOverflow::Overflow;
    label.SetFormat(format);
    shownArea_ = label.Transform().LocalRect();

    // Scroll no further than it takes to keep the caret in view, and back when the end leaves room.
    const std::vector<float> stops = CaretStops(LayOut(text_, label));
    const auto fits = [&](std::size_t from, std::size_t to) {
        // Without a width everything counts as fitting, so nothing scrolls.
        return shownArea_.width <= 0 || stops[to] - stops[from] <= shownArea_.width;
    };
    const std::size_t length = stops.size() - 1;
    const std::size_t kept = focused_ ? caret_ : 0;
    // Take characters 10 wide, an area of 50 and a text of 10. With the caret at 8, the first loop
    // moves the start from 0 to 3 and characters 3 to 7 are shown. If the text shrinks to 5 with
    // the caret at its end, the second loop brings the start back to 0.
    firstShown_ = std::min(firstShown_, kept);
    while (firstShown_ < kept && !fits(firstShown_, kept))
        ++firstShown_;
    while (firstShown_ > 0 && fits(firstShown_ - 1, length))
        --firstShown_;
    std::size_t end = kept;
    while (end < length && fits(firstShown_, end + 1))
        ++end;

    label.SetText(ToUtf8(ToCharacters(text_).substr(firstShown_, end - firstShown_)));
    ShowCaret(label);
}

void InputField::ShowCaret(const Text& label) {
    // A field that has never been edited gets no caret child.
    if (!focused_ && !label.Transform().Find(kCaretName))
        return;
    Graphic& caret = CaretOf(label);
    caret.SetRaycastTarget(false);
    caret.SetColor(label.GetColor());
    // Visible in the first half of each period, counted from the last move, so the caret shows at
    // once after a key.
    caret.SetEnabled(focused_ &&
                     std::fmod(Clock::RealTime() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2);

    const TextLayout layout = LayOut(label.GetText(), label);
    const TextLayout::Line& line = layout.Lines().front();
    const std::vector<float> stops = CaretStops(layout);
    // Show has kept firstShown_ at or below caret_, so the difference cannot wrap around.
    const float x = stops[std::min(caret_ - firstShown_, stops.size() - 1)];
    const float height = line.ascent + line.descent;
    caret.Transform().SetSizeDelta({std::max(height * kCaretWidthPerHeight, 1.0f), height});
    // The line's lower edge plus half the height. With the baseline at -12, an ascent of 12 and a
    // descent of 4, the height is 16 and y is -8.
    caret.Transform().SetLocalPosition({x, line.origin.y - line.descent + height / 2, 0});
}

}  // namespace engine
