/*
 * Checks how a link put in place of {eventStr} maps to mesh vertices, to boxes that can be tapped
 * and to positions for other content. Show sets a message with a callback that appends the link
 * index and box centre to clicks, and TapAt turns the text's local coordinates into a real touch.
 * The boxes reported by the text can thus be fed straight back as taps.
 */
#include <gmock/gmock.h>

#include "platform/scene/Prototype.h"
#include "platform/toolkit/events/GraphicRaycaster.h"
#include "support/pixels/Pixels.h"
#include "support/pixels/Stage.h"
#include "support/touch/Touches.h"
#include "ui/text/HrefTextEx.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::Pair;

/// Ten Chinese characters fit in a line.
class HrefTextExTest : public testing::Test {
protected:
    HrefTextExTest() {
        canvas.Owner().AddComponent<engine::GraphicRaycaster>();
        // At size 30 ten full-width characters take 300 of the 305 units of width, which fixes
        // where the lines break.
        text.SetFormat({.fontSize = 30});
    }

    void Show(std::string_view message, std::string_view link) {
        text.SetText(message, link, "",
                     [this](int index, Vec2 center) { clicks.emplace_back(index, center); });
    }

    void TapAt(Vec2 local) { test::Tap(Vec2(text.Transform().TransformPoint({local, 0}))); }

    // Must be declared before text, whose initialiser adds a child to it.
    engine::Canvas& canvas = test::MakeCanvas(360, 220);
    HrefTextEx& text = *test::AddChild(canvas, {30, 10, 305, 170}).AddComponent<HrefTextEx>();
    std::vector<std::pair<int, Vec2>> clicks;
};

TEST_F(HrefTextExTest, LinksCountTheQuadsOfWhatIsDrawn) {
    // Ranges are vertex indices with four vertices to a character and the end included. In the
    // first row four characters precede the link, so it starts at 16, and its own four end at 31.
    // Spaces count, while line breaks and formatting tags do not. An ill-formed byte takes one
    // quad, and an unclosed link tag is drawn as its 13 characters.
    const struct {
        const char* message;
        const char* link;
        std::vector<std::pair<int, int>> vertices;
        std::size_t quads;
    } cases[] = {
        {"我已阅读{eventStr}。", "用户协议", {{16, 31}}, 9},
        {"{eventStr} or {eventStr}", "ab", {{0, 7}, {24, 31}}, 8},
        {"a\n\nb{eventStr}c", "d\ne", {{8, 15}}, 5},
        {"<b>a</b>{eventStr}c", "<color=red>b</color>", {{4, 7}}, 3},
        {"\xFF{eventStr}", "", {{4, 3}}, 1},
        {"<a href=open>", "unused", {}, 13},
    };
    for (const auto& [message, link, expected, quads] : cases) {
        Show(message, link);
        std::vector<std::pair<int, int>> vertices;
        for (const HrefTextEx::TextProInfo& info : text.Links()) {
            EXPECT_EQ(info.name, "ClickText");
            // The vector's size before the insertion is the number of links already seen, so
            // indices must run from 0 in order.
            EXPECT_EQ(info.hrefIndex, std::ssize(vertices));
            vertices.emplace_back(info.startIndex, info.endIndex);
        }
        EXPECT_EQ(vertices, expected) << message;
        EXPECT_EQ(text.CurrentMesh().Vertices().size(), 4 * quads) << message;
    }
}

TEST_F(HrefTextExTest, AWrappedLinkHasABoxInEachLine) {
    // Eight characters come before the nine of the link, so two of these fit in the first line and
    // seven wrap to the second.
    Show("我已经阅读并同意{eventStr}，现在就开始游戏吧。", "<color=orange>用户协议和隐私政策</color>");
    ASSERT_EQ(text.Links().size(), 1u);
    const std::vector<engine::Rect> boxes = text.Links()[0].boxes;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NEAR(boxes[0].width, 2 * 30, 4);
    EXPECT_NEAR(boxes[0].height, 2 * 30, 4);
    EXPECT_NEAR(boxes[1].width, 7 * 30, 4);
    // One position is given for the whole link: x from the second line's box and y from the first
    // box, which is 60 high.
    EXPECT_THAT(text.GetAllHrefPosition(), ElementsAre(Vec2(boxes[1].Center().x, boxes[0].Center().y)));

    TapAt(boxes[0].Min() + 5.0f);
    TapAt(boxes[1].Max() - 5.0f);
    // Ten units right of the second box and outside the first, so no third click may appear.
    TapAt(boxes[1].Max() + Vec2(10, -15));
    EXPECT_THAT(clicks, ElementsAre(Pair(0, boxes[0].Center()), Pair(0, boxes[1].Center())));

    for (const engine::Rect& box : boxes) {
        // Boxes are in the text's local space, whereas AddImage places a child from the parent's
        // corner, hence the subtraction. The overlays are for the saved picture.
        const Vec2 corner = box.Min() - text.Transform().LocalRect().Min();
        test::AddImage(text, {corner.x, corner.y, box.width, box.height}, {0, 0.5f, 1, 0.25f});
    }
    test::RenderFrame().Save("text-link");
}

TEST_F(HrefTextExTest, ShowsOnlyItsLastMessage) {
    // Through the base type the plain one-argument SetText is reached, which the link text must
    // not let replace its message.
    engine::Text& plain = text;
    plain.SetText("assigned");
    EXPECT_EQ(text.GetText(), "");
    Show("see {eventStr}", "this");
    plain.SetText("assigned");
    EXPECT_EQ(text.GetText(), "see <a href=ClickText>this</a>");

    const auto copy =
        engine::Instantiate(engine::Ref<engine::SceneObject>(text.Owner()))->GetComponent<HrefTextEx>();
    EXPECT_EQ(copy->GetAllHrefPosition(), text.GetAllHrefPosition());
    // Two empty lists would also compare equal, so the count is checked as well.
    EXPECT_EQ(copy->GetAllHrefPosition().size(), 1u);
}

}  // namespace
