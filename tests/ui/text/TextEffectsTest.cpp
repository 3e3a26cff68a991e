/*
 * Checks the outline and gradient effects, first by passing hand-made meshes to ModifyMesh and
 * then by rendering a template that uses both. The mesh tests compare exact vertex values,
 * including rectangles without area, where scaling by size would divide by zero. The rendering
 * test counts pixels by colour, then changes and disables the outline on the same object.
 */
#include <gmock/gmock.h>

#include "platform/assets/BuiltInContent.h"
#include "platform/assets/Package.h"
#include "platform/assets/Template.h"
#include "platform/toolkit/ToolkitComponents.h"
#include "platform/toolkit/canvas/CanvasScaler.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/content/TestProject.h"
#include "support/pixels/Pixels.h"
#include "support/pixels/Stage.h"
#include "ui/UiComponents.h"
#include "ui/text/FontGradient.h"
#include "ui/text/TextOutline.h"

namespace {

using engine::Color32;
using engine::Mesh;
using engine::Vec2;
using engine::Vec4;
using test::IsColor;

engine::SceneObject& AddLabel() {
    return test::AddText(test::MakeCanvas(100, 100), {0, 0, 100, 100}, "a", 20).Owner();
}

TEST(TextOutline, GrowsQuadsAndTheirTextureCoordinates) {
    TextOutline& outline = *AddLabel().AddComponent<TextOutline>();
    // Set before the first frame; without a shader that frame logs an error, as the next test
    // expects.
    outline.OutlineShader = std::make_shared<engine::Shader>("Any", "");
    test::StepFrames();
    for (const int width : {0, 2}) {
        outline.OutlineWidth = width;
        Mesh mesh;
        // Texture coordinates run from (1, 2) to (6, 7) over 10 by 20 units, so they grow by 1/2
        // and 1/4 per unit. With width 2 the corner at (-2, -2) gets (0, 1.5), while uv1 and uv2
        // keep the original limits.
        mesh.AddRect({0, 0, 10, 20}, {}, {1, 2, 5, 5});
        // A rectangle without area has no such ratio. Its corners all move to 7 - width and its
        // coordinates stay 0.
        mesh.AddRect({7, 7, 0, 0}, {}, {});
        outline.ModifyMesh(mesh);

        // Each quad goes in as four vertices and comes out as six, two separate triangles.
        ASSERT_EQ(mesh.Vertices().size(), 12u);
        for (const engine::Vertex& vertex : mesh.Vertices().first(6)) {
            const Vec2 position = vertex.position;
            // Measuring the distance from the centre checks all corners alike, whatever their
            // order.
            EXPECT_EQ(glm::abs(position - Vec2(5, 10)), Vec2(5 + width, 10 + width));
            EXPECT_EQ(vertex.uv0, Vec4(1 + position.x / 2, 2 + position.y / 4, 0, 0));
            EXPECT_EQ(vertex.uv1, Vec4(1, 2, 0, 0));
            EXPECT_EQ(vertex.uv2, Vec4(6, 7, 0, 0));
        }
        for (const engine::Vertex& vertex : mesh.Vertices().last(6)) {
            EXPECT_EQ(Vec2(vertex.position), Vec2(7 - width));
            EXPECT_EQ(vertex.uv0, Vec4(0));
        }
    }
}

TEST(TextOutline, WithoutItsShaderTheTextStaysPlain) {
    TextOutline& outline = *AddLabel().AddComponent<TextOutline>();
    outline.OutlineWidth = 5;
    test::StepFrames();
    EXPECT_EQ(test::TakeErrors("Custom_Shader/TextOutlineEx"), 1);
    // Still four vertices for the one character: the mesh was not expanded.
    EXPECT_EQ(outline.GetGraphic()->CurrentMesh().Vertices().size(), 4u);
}

TEST(FontGradient, RunsFromTheLowestVertexToTheHighest) {
    FontGradient& gradient = *AddLabel().AddComponent<FontGradient>();
    Mesh mesh;
    // All vertices share one height, so there is no range to interpolate over, and the bottom
    // colour is used. The mesh's own colour is overwritten.
    mesh.AddRect({0, 10, 5, 0}, {1, 2, 3, 4});
    gradient.ModifyMesh(mesh);
    EXPECT_EQ(mesh.Vertices()[0].color, gradient.bottomColor);

    mesh.AddRect({0, 0, 5, 20}, {});
    gradient.ModifyMesh(mesh);
    // With the second rectangle the range is 0 to 20 across the whole mesh, not per quad. The
    // first one lies at 10, halfway, and 127.5 is cut to 127.
    EXPECT_EQ(mesh.Vertices()[0].color, (Color32{127, 127, 127, 255}));
    EXPECT_EQ(mesh.Vertices()[4].color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(mesh.Vertices()[7].color, (Color32{0, 0, 0, 255}));
}

TEST(TextEffects, AreDrawnFromATemplateWithTheSamplesShader) {
    // The prefab names its components as strings, so both sets of types are registered before it
    // is loaded.
    engine::RegisterToolkitComponents();
    QXGAME::QXBoard::RegisterUiComponents();
    test::TestProject project;
    project.File("Resources/Outline.shader",
                 test::ReadText(test::SourcePath("sample/Assets/GameRes/Effects/TextOutline.shader")));
    project.File("Resources/Title.prefab", R"({"name": "Title", "components": [
        {"type": "RectTransform", "sizeDelta": [300, 120]},
        {"type": "Text", "text": "一起来玩\nPlay now!", "fontSize": 48, "alignment": 4},
        {"type": "FontGradient", "topColor": [255, 255, 255], "bottomColor": [1, 0.6, 0, 1]},
        {"type": "TextOutline", "OutlineColor": [1, 0, 0, 1], "OutlineWidth": 3}]})");
    // LoadResource below finds the template in this content, so mounting has to come first.
    engine::MountBuiltInContent(engine::Package(project.Pack()));

    engine::Canvas& canvas = test::MakeCanvas(640, 280);
    // Doubles everything drawn, so the outline width of 3 covers 6 pixels.
    canvas.Owner().AddComponent<engine::CanvasScaler>()->scaleFactor = 2;
    const auto title =
        engine::Instantiate(PrototypeOf(engine::LoadResource<engine::Template>("Title")), canvas.Transform());
    const auto outline = title->GetComponent<TextOutline>();
    const test::Pixels pixels = test::RenderFrame().Save("text-effects");

    // A column through the single stroke of the first character crosses 6 pixels of outline on either side.
    int red = 0;
    // The rows are limited to the half that holds the first line, which keeps the outline of the
    // second line out of the count.
    for (int y = 150; y < 280; ++y)
        red += testing::Value(pixels.At(170, y), IsColor(255, 0, 0, 127));
    EXPECT_NEAR(red, 12, 1);
    // The gradient runs from (255, 255, 255) to (255, 153, 0). This colour lies a tenth of the way
    // down, and the next about four fifths, so both ends are seen to be drawn.
    EXPECT_GT(pixels.Count(IsColor(255, 245, 230, 12)), 200);
    EXPECT_GT(pixels.Count(IsColor(255, 175, 55, 12)), 200);

    const auto first = outline->GetGraphic()->GetMaterial();
    outline->SetOutlineColor({0, 0, 1, 1});
    // A new colour must lead to a different material, and the following frame must show it.
    EXPECT_NE(outline->GetGraphic()->GetMaterial(), first);
    EXPECT_GT(test::RenderFrame().Count(IsColor(0, 0, 255)), 5000);

    outline->SetEnabled(false);
    const test::Pixels plain = test::RenderFrame();
    // Without the outline no blue remains, but the gradient text is still there.
    EXPECT_EQ(plain.Count(IsColor(0, 0, 255)), 0);
    EXPECT_GT(plain.Count(IsColor(255, 245, 230, 12)), 200);
}

}  // namespace
