/*
 * Builds a scroll list from a packed JSON template, drives it with simulated touches and checks
 * both the clicked index and the drawn pixels. The template is packed, mounted and instantiated in
 * C++, and Lua then fills the list through the global `object`. The click handler stores its index
 * in the Lua global `clicked`, which the C++ side reads back.
 */
#include "platform/assets/BuiltInContent.h"
#include "platform/assets/Package.h"
#include "platform/assets/Template.h"
#include "platform/toolkit/events/GraphicRaycaster.h"
#include "support/content/TestProject.h"
#include "support/lua/LuaTest.h"
#include "support/pixels/Pixels.h"
#include "support/pixels/Stage.h"
#include "support/touch/Touches.h"

namespace {

using namespace engine;
using namespace test;

using WidgetTemplateTest = LuaTest;

TEST_F(WidgetTemplateTest, AListFromAPackedTemplateScrollsAndClicks) {
    TestProject project;
    project.File("Resources/List.prefab", R"({"name": "List", "components": [
        {"type": "RectTransform", "sizeDelta": [330, 500]},
        {"type": "Image"},
        {"type": "ScrollView", "viewport": "Viewport", "content": "Viewport/Content"},
        {"type": "QXGameCircleScrollView", "m_Direction": 1, "m_Row": 3, "m_Spacing": 10},
        {"type": "StorageMapBGEditPanel"}, {"type": "QXGAME.StorageGame.StorageMapListWindow"}],
      "children": [{"name": "Viewport", "children": [{"name": "Content", "children": [{"name": "Cell", "components": [
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [100, 50]},
            {"type": "Image", "color": [1, 0, 0, 1]}, {"type": "Button"}, {"type": "ButtonOnClick"}]}]}]}]})");
    project.Script("main", "");
    MountBuiltInContent(Package(project.Pack()));
    Canvas& canvas = MakeCanvas(330, 600);
    canvas.Owner().AddComponent<GraphicRaycaster>();
    // The file is List.prefab but is asked for as "list", so the lookup must ignore case.
    SetGlobal("object", Instantiate(PrototypeOf(LoadResource<Template>("list")), canvas.Transform()));

    Run(R"(assert(object:GetComponent("StorageMapEditPanel"))
           local list = object:GetComponent("QXGameCircleScrollView")
           list:Init(nil, function(cell, index) clicked = index end)
           list:ShowList(100))");
    // The drag begins on a cell, and must scroll the list without counting as a click.
    Drag({150, 100}, {100, 420});
    EXPECT_TRUE(Eval<bool>("clicked == nil"));
    Tap({150, 540});
    // Rows are 60 apart (50 high plus 10) and columns 110. The 320 dragged plus the 10 from the
    // viewport's top at 550 down to the tap make 330, which is in row 5; x 150 is in column 1; 5 *
    // 3 + 1 = 16.
    EXPECT_EQ(Eval<int>("clicked"), 16);

    const Pixels pixels = RenderFrame();
    pixels.Save("grid-list");
    EXPECT_THAT(pixels.At(150, 545), IsColor(255, 0, 0));
    EXPECT_THAT(pixels.At(150, 555), IsColor(0, 0, 0)) << "the cell reaches beyond the viewport here";
}

}  // namespace
