/*
 * Times 2,000 moving images drawn through the scene and its painter against an OpenGL loop that
 * draws the same quads directly, and checks that a canvas in which nothing changes builds no mesh
 * again. Both drawing loops take their positions and their texture from the same helpers, and the
 * target is read back at the end to prove that the quads really arrived. Each loop draws once
 * before timing starts.
 */
#include <cstdlib>
#include <vector>

#include "platform/render/FramePainter.h"
#include "platform/render/GlContext.h"
#include "platform/render/RenderTarget.h"
#include "platform/toolkit/canvas/CanvasScaler.h"
#include "platform/toolkit/graphics/Drawing.h"
#include "platform/toolkit/graphics/MeshEffect.h"
#include "support/Frames.h"
#include "support/Ratios.h"
#include "support/pixels/Stage.h"
#include "ui/adaptation/CanvasAdapter.h"
#include "ui/adaptation/PanelAdapter.h"

using namespace engine;

namespace {

// Small quads on a small screen, so that filling pixels does not hide the cost of getting them there.
constexpr int kImages = 2000;
// Less than the 10 pixels between centres, so the quads never overlap and their pixels can be
// counted.
constexpr float kSide = 8;
// Holds all quads in every frame: the rightmost centre is at 10 + 490 + 15 = 515 and the topmost
// at 10 + 390 = 400, each with 4 pixels beyond it.
constexpr glm::ivec2 kScreen{540, 480};

// A software driver then works on this thread, and timings do not depend on how many cores happen to be free.
[[maybe_unused]] const int singleThreadedDriver = setenv("LP_NUM_THREADS", "0", 0);

// Rows of 50, all shifted sideways by 0 to 15 pixels. Index 123 in frame 20 gives x = 10 + 230 + 4
// = 244 and y = 10 + 20 = 30.
Vec2 CenterAt(int index, int frame) {
    return {10 + index % 50 * 10 + frame % 16, 10 + index / 50 * 10};
}

// Opaque white, so blending leaves it at 255, the value that CheckAllQuadsDrawn counts.
Picture WhitePicture() {
    return {8, 8, Bytes(8 * 8 * 4, 255)};
}

// The images share one sprite and so one texture, which MovingImages needs for its single draw
// call.
std::vector<Ref<Image>> AddImages(const Component& parent) {
    const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>("Shared", WhitePicture()));
    std::vector<Ref<Image>> images;
    for (int i = 0; i < kImages; ++i)
        images.emplace_back(test::AddImage(parent, {0, 0, kSide, kSide}))->SetSprite(sprite);
    return images;
}

// Expects 2,000 * 8 * 8 = 128,000 pixels with full red. The count is exact only while the quads
// lie on whole pixels, apart from each other and inside the screen.
void CheckAllQuadsDrawn(benchmark::State& state, const RenderTarget& target) {
    const Bytes pixels = target.Read().pixels;
    std::size_t lit = 0;
    for (std::size_t red = 0; red < pixels.size(); red += 4)
        lit += pixels[red] == 255;
    if (lit != static_cast<std::size_t>(kImages * kSide * kSide))
        state.SkipWithError("the picture is not that of all the quads");
}

void MovingImages(benchmark::State& state) {
    const GlContext context;
    const RenderTarget target(kScreen);
    FramePainter painter;
    const auto images = AddImages(test::MakeCanvas(kScreen.x, kScreen.y));

    int frame = 0;
    int drawCalls = 0;
    const auto draw = [&] {
        // Consecutive frames differ in their shift, so every image really moves each time.
        ++frame;
        for (int i = 0; i < kImages; ++i)
            images[i]->Transform().SetAnchoredPosition(CenterAt(i, frame));
        test::StepFrames();
        drawCalls = painter.Paint();
        // Waits for the drawing to finish. Otherwise the time could cover no more than handing
        // over the commands.
        glFinish();
    };
    draw();  // The driver compiles its shaders now.
    for (auto _ : state)
        draw();

    state.counters["drawCalls"] = drawCalls;
    if (drawCalls != 1)
        state.SkipWithError("images of one texture took more than one draw call");
    CheckAllQuadsDrawn(state, target);
    World::UnloadScenes();
}
BENCHMARK(MovingImages)->UseRealTime();

/// Everything that does not change is set up once; a frame writes the vertices and makes one call.
void HandWrittenQuads(benchmark::State& state) {
    // Comes first, so that the GL objects declared below are destroyed while the context still
    // exists.
    const GlContext context;
    const RenderTarget target(kScreen);
    const ShaderProgram program;
    program.Use(kScreen, Mat4(1), nullptr);
    TextureCache textures;
    textures.Bind(std::make_shared<Texture>("Shared", WhitePicture()));
    glViewport(0, 0, kScreen.x, kScreen.y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<GLushort> indices;
    for (int i = 0; i < kImages; ++i) {
        // Two triangles per quad, 0-1-2 and 2-3-0. The highest index is 1999 * 4 + 3 = 7999, which
        // fits in 16 bits.
        for (const int corner : {0, 1, 2, 2, 3, 0})
            indices.push_back(static_cast<GLushort>(i * 4 + corner));
    }
    const GlBuffer vertexBuffer, indexBuffer;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    // Records the buffer bound to GL_ARRAY_BUFFER at this moment, so the bind has to come before
    // it. A vertex is one Vec4: the position, then the texture coordinates.
    glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, false, sizeof(Vec4), nullptr);
    glVertexAttribPointer(ShaderProgram::kUv0, 2, GL_FLOAT, false, sizeof(Vec4),
                          reinterpret_cast<void*>(sizeof(Vec2)));
    glEnableVertexAttribArray(ShaderProgram::kPosition);
    glEnableVertexAttribArray(ShaderProgram::kUv0);
    // No array is enabled for the colour, so every vertex takes this constant white.
    glVertexAttrib4f(ShaderProgram::kColor, 1, 1, 1, 1);

    std::vector<Vec4> vertices(kImages * 4);
    int frame = 0;
    const auto draw = [&] {
        ++frame;
        auto vertex = vertices.begin();
        for (int i = 0; i < kImages; ++i) {
            // Each coordinate less 0.5, times 8, is the corner's offset from the centre: (0, 1)
            // gives (-4, 4).
            for (const Vec2 uv : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)})
                *vertex++ = {CenterAt(i, frame) + (uv - 0.5f) * kSide, uv};
        }
        glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vec4), vertices.data(), GL_DYNAMIC_DRAW);
        glClear(GL_COLOR_BUFFER_BIT);
        // With an index buffer bound, the null pointer means offset 0 in that buffer.
        glDrawElements(GL_TRIANGLES, kImages * 6, GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    };
    draw();
    for (auto _ : state)
        draw();
    CheckAllQuadsDrawn(state, target);
}
BENCHMARK(HandWrittenQuads)->UseRealTime();

const bench::Ratio moving("2,000 moving images / a hand-written OpenGL loop", "MovingImages",
                          "HandWrittenQuads", 1.5);

// Leaves the mesh as it is and only counts the calls. The count is shared by all instances, so it
// has to be set back before a measurement.
struct BuildCounter final : MeshEffect {
    void ModifyMesh(Mesh&) override { ++builds; }

    static inline int builds = 0;
};

/// The arguments are the screen's size, which decides how the layers adapt.
void UnchangedAdaptedCanvas(benchmark::State& state) {
    const Canvas& canvas = test::MakeCanvas(state.range(0), state.range(1));
    canvas.Owner().AddComponent<CanvasScaler>();
    canvas.Owner().AddComponent<QXGAME::QXBoard::CanvasAdapter>();
    const auto layer =
        World::Create("Layer", canvas.Transform())->AddComponent<QXGAME::QXBoard::PanelAdapter>();
    for (const Ref<Image>& image : AddImages(*layer)) {
        image->Transform().SetAnchorMax(Vec2(1));  // Its mesh then depends on the layer's size.
        image->Owner().AddComponent<BuildCounter>();
    }
    // Lets the adapters and the layout settle, so that the first builds are over before counting
    // starts.
    test::StepFrames(3);

    BuildCounter::builds = 0;
    // The revision shows changes to the draw list that the count of mesh builds would miss.
    const std::uint64_t list = Drawing::Lists().at(0)->Revision();
    for (auto _ : state)
        test::StepFrames();

    state.counters["meshesBuilt"] = BuildCounter::builds;
    if (BuildCounter::builds != 0 || Drawing::Lists().at(0)->Revision() != list)
        state.SkipWithError("an unchanged canvas was built again");
    World::UnloadScenes();
}
// One upright screen and one wide one.
BENCHMARK(UnchangedAdaptedCanvas)->Args({1080, 1920})->Args({1024, 768});

}  // namespace
