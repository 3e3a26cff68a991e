/*
 * Builds small canvas trees with the stage helpers, steps frames, and compares what Drawing then
 * holds with values worked out by hand. Drawing::ShownGraphics gives the drawing order;
 * Drawing::Lists gives batches, vertices and revisions, with the first canvas made at index 0.
 * Probe counts mesh builds and lets a test act during one.
 */
#include <gmock/gmock.h>

#include "platform/base/Callback.h"
#include "platform/scene/Screen.h"
#include "platform/toolkit/canvas/CanvasScaler.h"
#include "platform/toolkit/canvas/RectClip.h"
#include "platform/toolkit/graphics/Drawing.h"
#include "platform/toolkit/graphics/RawImage.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/pixels/Stage.h"

namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

constexpr Rect kSquare{0, 0, 10, 10};

struct Probe final : Graphic {
    void OnPopulateMesh(Mesh& mesh) override {
        ++builds;
        Graphic::OnPopulateMesh(mesh);
        if (onBuild)
            onBuild();
    }

    int builds = 0;
    Action onBuild;
};

SceneObject& AddNamedImage(const Component& parent, std::string name) {
    return AddChild(parent, kSquare, std::move(name)).AddComponent<Image>()->Owner();
}

std::vector<std::string> ShownNames() {
    std::vector<std::string> names;
    for (const ShownGraphic& shown : Drawing::ShownGraphics())
        names.push_back(shown.graphic->Name() + (shown.clip ? " clipped" : ""));
    return names;
}

TEST(Canvas, CoversTheScreenAtTheScaleThatItsScalerGives) {
    using enum CanvasScaler::ScreenMatchMode;
    const Canvas& canvas = MakeCanvas(1, 1);
    CanvasScaler& scaler = *canvas.Owner().AddComponent<CanvasScaler>();
    scaler.scaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {100, 200};

    // Screen {400, 200} over reference {100, 200} gives the ratios 4 and 1. Weight 0 takes the 4
    // and weight 1 the 1; weight 0.5 gives 2, their geometric mean and not the average 2.5. Expand
    // ignores the weight and takes the smaller ratio, so {50, 400} scales by 0.5 to {100, 800}.
    const struct {
        Vec2 screen;
        CanvasScaler::ScreenMatchMode mode;
        float weight;
        Vec2 size;
    } cases[] = {
        {{400, 200}, MatchWidthOrHeight, 0, {100, 50}},
        {{400, 200}, MatchWidthOrHeight, 1, {400, 200}},
        {{400, 200}, MatchWidthOrHeight, 0.5f, {200, 100}},
        {{400, 400}, Expand, 0, {200, 200}},
        {{50, 400}, Expand, 1, {100, 800}},
    };
    for (const auto& [screen, mode, weight, size] : cases) {
        Screen::SetSize(screen.x, screen.y);
        scaler.screenMatchMode = mode;
        scaler.matchWidthOrHeight = weight;
        StepFrames();
        EXPECT_EQ(canvas.Transform().LocalRect().Size(), size);
        EXPECT_EQ(canvas.Transform().WorldCorners()[0], Vec3(0));
        EXPECT_EQ(canvas.Transform().WorldCorners()[2], Vec3(screen, 0));
    }
}

TEST(Canvas, DrawsInHierarchyOrderUnlessASortingOrderSaysOtherwise) {
    Canvas& first = MakeCanvas(100, 100);
    first.Owner().AddComponent<RectClip>();
    Canvas& nested = *AddNamedImage(first, "nested").AddComponent<Canvas>();
    AddNamedImage(first, "after");
    AddNamedImage(first, "hidden").SetActive(false);
    Canvas& second = MakeCanvas(100, 100);
    AddNamedImage(second, "second");
    World::Create("without a canvas")->AddComponent<Image>();

    nested.SetSortingOrder(5);
    EXPECT_THAT(ShownNames(), ElementsAre("nested clipped", "after clipped", "second"));
    // Until now the nested canvas has ignored its sorting order. Once it overrides sorting it is
    // placed by number, after the untouched first canvas, and drops the clip from above.
    nested.SetOverrideSorting(true);
    second.SetSortingOrder(-1);
    EXPECT_THAT(ShownNames(), ElementsAre("second", "after clipped", "nested"));
    first.SetEnabled(false);
    EXPECT_THAT(ShownNames(), ElementsAre("second"));

    // Destroys only the Canvas component, so the object and its children stay and the nested
    // canvas becomes a root. The next line destroys a whole object.
    World::DestroyImmediate(first);
    World::DestroyImmediate(second.Owner());
    EXPECT_THAT(ShownNames(), ElementsAre("nested"));
    EXPECT_TRUE(nested.IsRoot());
}

TEST(Canvas, JoinsNeighboursOfOneTextureIntoOneBatch) {
    const Canvas& canvas = MakeCanvas(100, 100);
    const auto texture = std::make_shared<Texture>("Shared", Picture::Blank(1, 1));
    const auto addTextured = [&](const Component& parent) {
        AddChild(parent, kSquare).AddComponent<RawImage>()->SetTexture(texture);
    };
    addTextured(canvas);
    // Fully transparent, so it adds no quad and does not part its neighbours.
    AddImage(canvas, kSquare, {0, 0, 0, 0});
    addTextured(*AddChild(canvas, kSquare).AddComponent<Canvas>());
    AddImage(canvas, kSquare);
    addTextured(canvas);
    StepFrames();

    std::vector<unsigned> quads;
    for (const DrawList::Batch& batch : Drawing::Lists().at(0)->Batches())
        quads.push_back(batch.indexCount / 6);
    // The first textured quad and the one in the nested canvas share a batch. The opaque image
    // ends it, so the last quad needs its own batch despite the same texture.
    EXPECT_THAT(quads, ElementsAre(2, 1, 1));
}

TEST(Canvas, RebuildsOnlyWhatChanged) {
    const Canvas& canvas = MakeCanvas(100, 100);
    Probe& probe = *AddChild(canvas, kSquare).AddComponent<Probe>();
    const auto step = [] {
        StepFrames();
        return Drawing::Lists().at(0)->Revision();
    };
    const auto first = step();

    // Writing values that are already set, or filling another canvas, must leave this list's
    // revision alone.
    probe.SetColor(probe.GetColor());
    probe.Transform().SetSizeDelta(kSquare.Size());
    AddImage(MakeCanvas(100, 100), kSquare);
    EXPECT_EQ(step(), first);

    // A move changes the list but keeps the mesh; a new size or scale factor needs a new mesh.
    probe.Transform().SetAnchoredPosition({20, 20});
    EXPECT_NE(step(), first);
    EXPECT_EQ(probe.builds, 1);

    probe.Transform().SetSizeDelta({20, 20});
    step();
    EXPECT_EQ(probe.builds, 2);

    canvas.Owner().AddComponent<CanvasScaler>()->scaleFactor = 2;
    step();
    EXPECT_EQ(probe.builds, 3);
}

TEST(Canvas, SurvivesWhatAMeshBuilderDoes) {
    const Canvas& canvas = MakeCanvas(100, 100);
    Probe& early = *AddChild(canvas, kSquare).AddComponent<Probe>();
    Probe& late = *AddChild(canvas, kSquare).AddComponent<Probe>();
    const Ref<SceneObject> doomed = AddImage(canvas, kSquare).Owner();
    // Runs while late is built, when early already has its mesh. Marking early dirty gets it built
    // a second time in the same frame.
    late.onBuild = [&] {
        early.SetVerticesDirty();
        World::DestroyImmediate(doomed);
        throw StateError("no mesh");
    };
    StepFrames();

    EXPECT_EQ(early.builds, 2);
    EXPECT_EQ(TakeErrors("no mesh"), 1);
    // Only early's quad is left: late failed and doomed is gone.
    EXPECT_EQ(Drawing::Lists().at(0)->Vertices().size(), 4u);
}

}  // namespace
