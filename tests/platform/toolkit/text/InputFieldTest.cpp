/*
 * Types into an input field through the fed input and checks its text, its visible part and its
 * reports. A tap selects the field, after which text and keys act at the caret; Return or a tap
 * elsewhere ends editing. The fixture's listeners gather each changed and each final text in
 * order.
 */
#include <gmock/gmock.h>

#include "platform/scene/Input.h"
#include "platform/scene/Prototype.h"
#include "platform/toolkit/events/GraphicRaycaster.h"
#include "platform/toolkit/text/InputField.h"
#include "support/Frames.h"
#include "support/pixels/Pixels.h"
#include "support/pixels/Stage.h"
#include "support/touch/Touches.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// A field from x = 20 to 130, in which five Chinese characters of 20 pixels fit.
class InputFieldTest : public testing::Test {
protected:
    InputFieldTest() {
        const Canvas& canvas = test::MakeCanvas(200, 100);
        canvas.Owner().AddComponent<GraphicRaycaster>();
        const Image& background = test::AddImage(canvas, {20, 30, 110, 30}, {0.2f, 0.2f, 0.3f});
        label = test::AddText(background, {0, 0, 110, 30}, "", 20);
        hint = test::AddText(background, {0, 0, 110, 30}, "Name", 20);
        field = background.Owner().AddComponent<InputField>();
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        field->onValueChanged.Add([this](const std::string& text) { changes.push_back(text); });
        field->onEndEdit.Add([this](const std::string& text) { ends.push_back(text); });
    }

    // Runs before the members are destroyed. A field destroyed while being edited still reports
    // its end, and that listener writes to "ends".
    ~InputFieldTest() override { World::UnloadScenes(); }

    static void Type(std::string_view text) {
        Input::FeedText(text);
        test::StepFrames();
    }

    static void Hit(Key key) {
        Input::FeedKey(key, true);
        Input::FeedKey(key, false);
        test::StepFrames();
    }

    Ref<InputField> field;
    Ref<Text> label, hint;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, EditsCharactersWhileSelected) {
    // Not selected yet, so this text is dropped and the hint stays.
    Type("unheard");
    EXPECT_TRUE(hint->IsEnabled());
    test::Tap(Vec2(50, 45));
    // The line break is dropped: the field takes "你好吗".
    Type("你好\n吗");
    EXPECT_FALSE(hint->IsEnabled());
    Hit(Key::Left);
    Hit(Key::Backspace);
    Hit(Key::Home);
    // With the caret at the start there is nothing to remove, so no change is reported either.
    // Right at the end is likewise without effect.
    Hit(Key::Backspace);
    Hit(Key::Delete);
    Hit(Key::End);
    Hit(Key::Right);
    Type("<b>");
    Hit(Key::Return);
    Type("unheard");
    EXPECT_THAT(changes, ElementsAre("你好吗", "你吗", "吗", "吗<b>"));
    EXPECT_THAT(ends, ElementsAre("吗<b>"));
    // Four characters of four vertices: "<b>" is drawn as text and not read as a tag.
    EXPECT_EQ(label->CurrentMesh().Vertices().size(), 16u);

    field->SetCharacterLimit(2);
    test::Tap(Vec2(50, 45));
    // The limit of 2 leaves no room, so editing ends with the first two characters.
    Type("full");
    test::Tap(Vec2(190, 90));
    EXPECT_THAT(ends, ElementsAre("吗<b>", "吗<"));
}

TEST_F(InputFieldTest, ScrollsWithTheCaretAndPutsItWherePressed) {
    field->SetText("一二三四五六七八");
    EXPECT_EQ(label->GetText(), "一二三四五");
    // x = 25 is in the left half of the first character (20 to 40), so the caret goes before it.
    test::Tap(Vec2(25, 45));
    Type("零");
    Hit(Key::End);
    EXPECT_EQ(label->GetText(), "四五六七八");
    // The view now shows the last five, with "六" from 60 to 80. The press at 63 puts the caret at
    // 60, between "五" and "六".
    test::Tap(Vec2(63, 45));
    EXPECT_THAT(test::RenderFrame().Save("input-field").At(60, 38), test::IsColor(255, 255, 255));
    Type("半");
    EXPECT_EQ(field->GetText(), "零一二三四五半六七八");

    const auto copy = Instantiate(Ref<SceneObject>(field->Owner()))->GetComponent<InputField>();
    // The copy is not being edited: it shows the text from its start and hides the caret.
    EXPECT_EQ(copy->TextComponent()->GetText(), "零一二三四");
    EXPECT_FALSE(
        copy->TextComponent()->Transform().Find("Caret")->Owner().GetComponent<Graphic>()->IsEnabled());
}

TEST_F(InputFieldTest, AListenerMayChangeOrDestroyTheField) {
    field->onValueChanged.Add([this](const std::string& text) {
        if (text == "bye")
            World::DestroyImmediate(field->Owner());
        else
            field->SetText("");
    });
    test::Tap(Vec2(50, 45));
    Type("hello");
    EXPECT_EQ(field->GetText(), "");
    // Return and the text arrive in one frame, and the listener destroys the field in the middle
    // of it. The end must still be reported, once.
    Input::FeedKey(Key::Return, true);
    Type("bye");
    EXPECT_FALSE(field);
    EXPECT_THAT(ends, ElementsAre("bye"));
}

}  // namespace
}  // namespace engine
