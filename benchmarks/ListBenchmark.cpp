/*
 * Times frames that scroll a list by one row, with 100 and with 100,000 cells, and sets the longer
 * list against a plain pass over 100,000 row positions. The cell callback does next to nothing, so
 * the cost is that of the list and the frame. The run also fails if the list holds more objects
 * than its window needs.
 */
#include <vector>

#include "platform/scene/FrameLoop.h"
#include "support/Ratios.h"
#include "support/touch/ScrollStage.h"
#include "ui/lists/QXGameCircleScrollView.h"

using namespace engine;
using namespace QXGAME::QXBoard;

namespace {

constexpr float kWindow = 500;
constexpr float kRowHeight = 50;

/// Whole frames, meshes included, each of which moves the list by one row. The number of objects must not
/// depend on the number of cells.
void ScrollStep(benchmark::State& state) {
    ScrollView& view = test::MakeScrollView({300, kWindow}, {300, kWindow});
    RectTransform& content = *view.content;
    test::AddImage(content, {0, 0, 0, kRowHeight});
    auto& list = *view.Owner().AddComponent<QXGameCircleScrollView>();
    list.m_Direction = e_Direction::Vertical;
    list.Init([](Ref<SceneObject>, int index) { benchmark::DoNotOptimize(index); });
    list.ShowList(static_cast<int>(state.range(0)));

    float step = kRowHeight;
    for (auto _ : state) {
        // At either end the step changes sign, so the list runs back and forth however many
        // iterations there are. The offset that reached the end is still applied.
        const float offset = content.AnchoredPosition().y + step;
        if (offset <= 0 || offset >= view.Overflow().y)
            step = -step;
        content.SetAnchoredPosition({0, offset});
        FrameLoop::Step(0.016f);
    }
    state.counters["objects"] = content.ChildCount();
    // 500 / 50 + 2 = 12 objects at most, for any number of cells.
    if (content.ChildCount() > kWindow / kRowHeight + 2)
        state.SkipWithError("the list keeps more objects than its window and its two edges hold");
    World::UnloadScenes();
    FrameLoop::Step(0.016f);
}
BENCHMARK(ScrollStep)->Arg(100)->Arg(100000);

void PlainPass(benchmark::State& state) {
    std::vector<float> positions(100000);
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = kRowHeight * static_cast<float>(i);
    float offset = 0;
    for (auto _ : state) {
        offset += kRowHeight;
        int inView = 0;
        // Counts rows from one height above the window to its far edge: at offset 50, positions 0
        // to 550, which are 12 rows. The single & evaluates both comparisons without a branch
        // between them.
        for (const float position : positions)
            inView += (position - offset >= -kRowHeight) & (position - offset <= kWindow);
        benchmark::DoNotOptimize(inView);
    }
}
BENCHMARK(PlainPass);

const bench::Ratio step("a scroll step in 100,000 cells / a pass over their positions", "ScrollStep/100000",
                        "PlainPass", 2);

}  // namespace
