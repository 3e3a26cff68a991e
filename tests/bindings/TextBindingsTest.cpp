/*
 * Drives text, input field and link components from Lua and checks them through taps, typed text
 * and frames. The fixture gives scripts one object the size of the screen, and each test adds its
 * components to that object. Script globals such as the link carry state from one chunk to the
 * next, so the chunks and taps of a test depend on their order.
 */
#include "platform/scene/Input.h"
#include "platform/toolkit/events/GraphicRaycaster.h"
#include "support/Frames.h"
#include "support/lua/LuaTest.h"
#include "support/pixels/Stage.h"
#include "support/touch/Touches.h"

namespace {

using engine::Vec2;

/// The global `object` covers the screen.
class TextBindingsTest : public test::LuaTest {
protected:
    TextBindingsTest() {
        const engine::Canvas& canvas = test::MakeCanvas(400, 200);
        canvas.Owner().AddComponent<engine::GraphicRaycaster>();
        SetGlobal("object", &test::AddChild(canvas, {0, 0, 400, 200}));
    }

    void TapLink(int number) {
        // Link positions are relative to the middle of the 400 by 200 screen, hence the added
        // (200, 100). The number counts from 1, as Lua tables do.
        test::Tap(Vec2(200, 100) + Eval<Vec2>("link:GetAllHrefPosition()[" + std::to_string(number) + "]"));
    }
};

TEST_F(TextBindingsTest, SetsAndMeasuresAText) {
    // The width is 30 + 30 + 60 = 120. Fourteen characters of 30 need 420, more than the 400 there
    // is, so they take two lines, as high together as the single line of 60.
    Run(R"(
        local text = object:AddComponent("Text")
        text.text = "你好<size=60>吗</size>"
        text.fontSize = 30
        text.alignment = Engine.TextAlignment.MiddleCenter
        text.font = nil
        assert(text.preferredWidth == 120 and text.alignment == 4 and text.fontSize == 30)

        local height = text.preferredHeight
        text.supportRichText = false
        text.text = string.rep("字", 14)
        assert(math.abs(text.preferredHeight - height) < 0.01)

        text.fontSize, text.lineSpacing, text.alignment, text.fontStyle = -2^31, 0 / 0, 2^31 - 1, -7
    )");
    // The frame makes the text cope with the extreme values set last.
    test::StepFrames();
}

TEST_F(TextBindingsTest, HearsWhatIsTyped) {
    Run(R"(
        field = object:AddComponent("InputField")
        field.textComponent = object:AddComponent("Text")
        field.characterLimit = 3
        field.text = "早"
        field.onValueChanged:AddListener(function(text) changed = text end)
        field.onEndEdit:AddListener(function(text) ended = text end)
    )");
    test::Tap(Vec2(300, 100));
    // With one character present and a limit of 3, two of the three typed ones fit.
    engine::Input::FeedText("上好啊");
    test::StepFrames();
    Run(R"(
        assert(field.isFocused and changed == "早上好" and field.textComponent.text == changed and not ended)
        object:SetActive(false)
        assert(not field.isFocused and ended == "早上好")
    )");
}

TEST_F(TextBindingsTest, ALinksCallbackMayReplaceOrDestroyItsText) {
    Run(R"(
        link = object:AddComponent("HrefTextEx")
        link.fontSize, link.alignment = 30, Engine.TextAlignment.MiddleLeft
        link:SetText("no callback: {eventStr}", "here", nil, nil)
    )");
    TapLink(1);
    // The callback's index counts from 0, so the second link reports 1. The callback replaces the
    // very text whose click is being handled.
    Run(R"(
        link:OnPointerClick(nil)
        link:SetText(link.EventStrReplace .. "或{eventStr}", "这里", "", function(index, center)
            clicked = index == 1 and center == link:GetAllHrefPosition()[2]
            link:SetText("再见{eventStr}", "朋友", "#fff", function() Engine.DestroyImmediate(object) end)
        end)
        link.text = "undone"
        link:SetVerticesDirty()
    )");
    TapLink(2);
    Run("assert(clicked and #link:GetAllHrefPosition() == 1)");
    // The remaining link destroys its own object from inside its callback.
    TapLink(1);
    Run("assert(Engine.IsNull(link))");
}

}  // namespace
