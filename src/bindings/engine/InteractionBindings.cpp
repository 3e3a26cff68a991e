/*
 * Registers buttons, scroll views, grid layouts and pointer event data with a Lua state.
 * BindInteraction is the entry point and calls the two file-local functions for the larger
 * controls. Component events reach scripts as ScriptEvent handles, built anew by the getter around
 * the component and its event. Listeners are kept in the component's event, so they outlast the
 * handle through which they were added.
 */
#include "bindings/engine/EngineBindings.h"
#include "bindings/engine/ScriptEvent.h"
#include "platform/toolkit/controls/Button.h"
#include "platform/toolkit/controls/GridLayout.h"
#include "platform/toolkit/controls/ScrollView.h"

namespace bindings {
namespace {

using namespace engine;

void BindScrollView(lua::State& state) {
    // The class of the handle that onValueChanged returns. Each argument list is a separate
    // instantiation and needs its own Bind.
    ScriptEvent<Vec2>::Bind(state, "Engine.ScrollEvent");
    lua::Class<ScrollView>(state, "Engine.ScrollView")
        .Property("content", &ScrollView::content)
        .Property("viewport", &ScrollView::viewport)
        .Property("horizontal", &ScrollView::horizontal)
        .Property("vertical", &ScrollView::vertical)
        .Property("inertia", &ScrollView::inertia)
        .Property("normalizedPosition", &ScrollView::NormalizedPosition,
                  [](ScrollView& view, Vec2 position) {
                      // The engine sets one axis per call, 0 for horizontal and 1 for vertical.
                      // Assigning (0.25, 1) therefore becomes the calls (0, 0.25) and (1, 1).
                      view.SetNormalizedPosition(0, position.x);
                      view.SetNormalizedPosition(1, position.y);
                  })
        .Property(
            "horizontalNormalizedPosition", [](ScrollView& view) { return view.NormalizedPosition().x; },
            [](ScrollView& view, float position) { view.SetNormalizedPosition(0, position); })
        .Property(
            "verticalNormalizedPosition", [](ScrollView& view) { return view.NormalizedPosition().y; },
            [](ScrollView& view, float position) { view.SetNormalizedPosition(1, position); })
        .ReadOnly("onValueChanged",
                  [](ScrollView& view) { return ScriptEvent<Vec2>(view, view.onValueChanged); })
        .Method("StopMovement", &ScrollView::StopMovement);
}

void BindGridLayout(lua::State& state) {
    using Constraint = GridLayout::Constraint;
    lua::Enum<Constraint>(state, "Engine.GridConstraint",
                          {{"Flexible", Constraint::Flexible},
                           {"FixedColumnCount", Constraint::FixedColumnCount},
                           {"FixedRowCount", Constraint::FixedRowCount}});
    lua::Class<GridLayout>(state, "Engine.GridLayout")
        .Property("cellSize", &GridLayout::cellSize)
        .Property("spacing", &GridLayout::spacing)
        .Property("constraint", &GridLayout::constraint)
        .Property("constraintCount", &GridLayout::constraintCount)
        .Method("SetPadding", [](GridLayout& grid, float left, float right, float top, float bottom) {
            // The braces fill the padding by position, so these four must keep the order of its
            // fields. All sides are replaced together: a script that changes one has to pass the
            // other three as well.
            grid.padding = {left, right, top, bottom};
        });
}

}  // namespace

void BindInteraction(lua::State& state) {
    // Scripts can read the data of a pointer event but change none of it.
    lua::Class<PointerEventData>(state, "Engine.PointerEventData")
        .ReadOnly("finger", &PointerEventData::finger)
        .ReadOnly("position", &PointerEventData::position)
        .ReadOnly("delta", &PointerEventData::delta)
        .ReadOnly("pressPosition", &PointerEventData::pressPosition)
        .ReadOnly("dragging", &PointerEventData::dragging)
        .ReadOnly("currentObject", &PointerEventData::currentObject)
        .ReadOnly("pressObject", &PointerEventData::pressObject);

    ScriptEvent<>::Bind(state, "Engine.ClickEvent");
    // The cast in the invoker holds because the handle is built with this very button as its
    // owner. The invoker captures nothing, as it has to convert to a plain function pointer.
    lua::Class<Button>(state, "Engine.Button")
        .Property("interactable", &Button::interactable)
        .ReadOnly("onClick", [](Button& button) {
            // Invoke does what a click does: the template's calls too.
            return ScriptEvent<>(button, button.onClick,
                                 [](Component& owner) { static_cast<Button&>(owner).Click(); });
        });

    BindScrollView(state);
    BindGridLayout(state);
}

}  // namespace bindings
