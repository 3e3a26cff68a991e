/*
 * Renders whole frames from small scenes and checks the resulting pixels, mostly by counting those
 * of one colour against an area worked out from the rectangles. Rectangles are x, y, width and
 * height, and both they and the pixels count from the lower left. Several tests render, change one
 * thing and render again, which shows that the change alone reaches the next frame.
 */
#include "platform/scene/Screen.h"
#include "platform/toolkit/canvas/CanvasScaler.h"
#include "platform/toolkit/canvas/RectClip.h"
#include "platform/toolkit/graphics/MeshEffect.h"
#include "platform/toolkit/graphics/RawImage.h"
#include "support/Logs.h"
#include "support/pixels/Pixels.h"
#include "support/pixels/Stage.h"

namespace {

using namespace engine;
using namespace test;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

/// Red and green below, blue and yellow above.
std::shared_ptr<Texture> MakeQuadrants() {
    return std::make_shared<Texture>(
        "Quadrants", Picture{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255}});
}

std::shared_ptr<Material> MakeMaterial(std::string source) {
    return std::make_shared<Material>("Test", std::make_shared<Shader>("Test", std::move(source)));
}

TEST(Renderer, BlendsImagesInHierarchyOrder) {
    const Canvas& canvas = MakeCanvas(100, 80);
    AddImage(canvas, {10, 10, 40, 20}, kRed);
    Image& veil = AddImage(canvas, {30, 0, 70, 80}, {0, 0, 1, 0.25f});

    const Pixels pixels = RenderFrame();
    // The red image spans x 10 to 50 and the veil begins at x 30, so 20 of its 40 columns stay
    // pure red.
    EXPECT_EQ(pixels.Count(IsColor(255, 0, 0)), 20 * 20);
    EXPECT_EQ(pixels.At(10, 10), (Color32{255, 0, 0, 255}));
    // A quarter of blue over red: 255 * 0.75 is about 191 and 255 * 0.25 about 64. The frame
    // itself stays opaque.
    EXPECT_THAT(pixels.At(40, 20), IsColor(191, 0, 64));
    EXPECT_EQ(pixels.At(40, 20).a, 255);

    veil.Transform().SetSiblingIndex(0);
    EXPECT_EQ(RenderFrame().Count(IsColor(255, 0, 0)), 40 * 20);
}

TEST(Renderer, DrawsTexturesUprightAndFollowsTheirPixels) {
    const Canvas& canvas = MakeCanvas(80, 40);
    const auto texture = MakeQuadrants();
    AddChild(canvas, {0, 0, 40, 40}).AddComponent<RawImage>()->SetTexture(texture);
    AddImage(canvas, {40, 0, 40, 40})
        .SetSprite(std::make_shared<Sprite>("Yellow", texture, Rect{1, 1, 1, 1}));

    const Pixels pixels = RenderFrame();
    // Samples lie near the corners, away from the borders where the four stretched pixels meet.
    EXPECT_THAT(pixels.At(2, 2), IsColor(255, 0, 0));
    EXPECT_THAT(pixels.At(37, 2), IsColor(0, 255, 0));
    EXPECT_THAT(pixels.At(2, 37), IsColor(0, 0, 255));
    EXPECT_THAT(pixels.At(65, 25), IsColor(255, 255, 0));

    // Adds full blue to the lower left pixel, which turns red into magenta. Neither graphic is
    // told of the edit.
    texture->Edit().At(0, 0)[2] = 255;
    EXPECT_THAT(RenderFrame().At(2, 2), IsColor(255, 0, 255));

    // The test still holds the texture, but marked as destroyed it is no longer sampled, and both
    // graphics fall back to plain white.
    texture->MarkDestroyed();
    EXPECT_EQ(RenderFrame().Count(IsColor(255, 255, 255)), 80 * 40);
}

TEST(Renderer, ClipsToEveryRectangleAbove) {
    const Canvas& canvas = MakeCanvas(100, 100);
    RectClip& outer = *AddChild(canvas, {10, 10, 50, 50}).AddComponent<RectClip>();
    const RectClip& inner = *AddChild(outer, {30, 20, 100, 100}).AddComponent<RectClip>();
    AddImage(inner, {-500, -500, 1000, 1000}, kRed);
    AddImage(canvas, {90, 0, 10, 10}, kGreen);

    const Pixels pixels = RenderFrame();
    // The inner rectangle starts at 10 + 30 = 40 and 10 + 20 = 30, and the outer one ends at 60 on
    // both axes, which leaves 20 by 30.
    EXPECT_EQ(pixels.Count(IsColor(255, 0, 0)), 20 * 30);
    EXPECT_THAT(pixels.At(40, 30), IsColor(255, 0, 0));
    EXPECT_EQ(pixels.Count(IsColor(0, 255, 0)), 10 * 10);

    outer.SetEnabled(false);
    // Without the outer clip the inner one reaches the screen's edge at 100, which leaves 60 by
    // 70.
    EXPECT_EQ(RenderFrame().Count(IsColor(255, 0, 0)), 60 * 70);
}

TEST(Renderer, GivesShadersTheirValuesAndTheCanvasPosition) {
    const Canvas& canvas = MakeCanvas(100, 100);
    canvas.Owner().AddComponent<CanvasScaler>()->scaleFactor = 2;
    const auto material = MakeMaterial(R"(
        uniform vec4 _Tint;
        uniform int _Edge;
        void main() { fragColor = v_canvasPosition.x > float(_Edge) ? _Tint : v_color; })");
    AddImage(canvas, {0, 0, 50, 50}, kRed).SetMaterial(material);
    material->SetColor("_Tint", kGreen);
    material->SetInt("_Edge", 10);
    // Canvas positions count in canvas units from the middle. At scale 2 the canvas is 50 units
    // wide, so x runs from -25 to 25; beyond 10 lie 15 units, or 30 pixels.
    EXPECT_EQ(RenderFrame().Count(IsColor(0, 255, 0)), 30 * 100);

    material->SetInt("_Edge", 0);
    EXPECT_EQ(RenderFrame().Count(IsColor(0, 255, 0)), 50 * 100);
}

TEST(Renderer, PassesOnlyTheChannelsThatTheCanvasNames) {
    struct FillChannels final : MeshEffect {
        void ModifyMesh(Mesh& mesh) override {
            for (Vertex& vertex : mesh.Vertices())
                vertex.uv1 = vertex.uv2 = Vec4(1);
        }
    };
    Canvas& canvas = MakeCanvas(30, 10);
    AddImage(canvas, {0, 0, 10, 10});
    Image& image = AddImage(canvas, {10, 0, 10, 10});
    AddImage(canvas, {20, 0, 10, 10});
    image.Owner().AddComponent<FillChannels>();
    image.SetMaterial(MakeMaterial("void main() { fragColor = vec4(v_uv1.x, v_uv2.y, 1, 1); }"));

    // The effect fills both channels, but the canvas has named neither, so the shader reads 0 for
    // them and only its constant blue shows.
    EXPECT_THAT(RenderFrame().At(15, 5), IsColor(0, 0, 255));
    canvas.SetShaderChannels(Canvas::kUv2);
    EXPECT_THAT(RenderFrame().At(15, 5), IsColor(0, 255, 255));
    canvas.SetShaderChannels(Canvas::kUv1 | Canvas::kUv2);
    // Counting the whole frame also proves that the plain images on both sides are undisturbed by
    // the extra channels.
    EXPECT_EQ(RenderFrame().Count(IsColor(255, 255, 255)), 30 * 10);
}

TEST(Renderer, ReportsAFaultyShaderOnceAndDrawsWithoutIt) {
    AddImage(MakeCanvas(10, 10), {0, 0, 10, 10}, kRed).SetMaterial(MakeMaterial("void main() { nonsense; }"));
    // Two frames are drawn, so a shader compiled anew in each one would log two errors.
    RenderFrame();
    EXPECT_THAT(RenderFrame().At(5, 5), IsColor(255, 0, 0));
    EXPECT_EQ(TakeErrors("shader \"Test\" does not compile"), 1);
}

}  // namespace
