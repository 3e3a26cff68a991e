#include "bindings/OrNothing.h"
#include "bindings/widgets/WidgetBindings.h"
#include "ui/pointer/QXButtonClick.h"
#include "ui/pointer/UIPointerOtherAreaCall.h"

namespace bindings {

using namespace engine;
using QXGAME::QXBoard::QXButtonClick;

void BindQXButtonClick(lua::State& state) {
    lua::Namespace statics(state, "QXButtonClick");
    statics.Static("AddDoubleClick", &QXButtonClick::AddDoubleClick)
        .Static("CloseGuideMask", &QXButtonClick::CloseGuideMask)
        .Static("GetAnimLength", &QXButtonClick::GetAnimLength)
        .Static("GetGuide", &QXButtonClick::GetGuide)
        .Static("GetLocalCorners", &QXButtonClick::GetLocalCorners)
        .Static("GetTargetCenter", &QXButtonClick::GetTargetCenter)
        .Defaults(0.0f, 0.0f)
        .Static("GetTargetRad", &QXButtonClick::GetTargetRad)
        .Static("GetWorldCorners", &QXButtonClick::GetWorldCorners)
        .Static("SetFalseGuideMask", &QXButtonClick::SetFalseGuideMask);
    lua::Class<Button>(state).Method("AddDoubleClick", &QXButtonClick::AddDoubleClick);

    lua::Class<SceneObject> objects(state);
    const auto bindBothWays = [&](const char* name, auto function) {
        statics.Static(name, function);
        objects.Method(name, function);
    };
    bindBothWays("AddDrag", &QXButtonClick::AddDrag);
    bindBothWays("AddDragBegin", &QXButtonClick::AddDragBegin);
    bindBothWays("AddDragEnd", &QXButtonClick::AddDragEnd);
    bindBothWays("AddPointerDown", &QXButtonClick::AddPointerDown);
    bindBothWays("AddPointerUp", &QXButtonClick::AddPointerUp);

    // As with QXGuideMask, the target may have gone and the tip may be left out.
    using Target = OrNothing<QXButtonClick::Target>;
    using Tip = OrNothing<std::string>;
    bindBothWays("CreateGuide",
                 [](Target go, Tip text, bool isShow) { QXButtonClick::CreateGuide(go, text, isShow); });
    bindBothWays("CreateRectangleGuide", [](Target go, Tip text, bool isShow) {
        QXButtonClick::CreateRectangleGuide(go, text, isShow);
    });
    bindBothWays("ShowBackBtn", [](Target go) { QXButtonClick::ShowBackBtn(go); });
}

void BindUIPointerOtherAreaCall(lua::State& state) {
    // Every canvas lies flat on the screen, so scripts have no camera to give but nil.
    lua::Class<UIPointerOtherAreaCall>(state, "UIPointerOtherAreaCall")
        .Method("Init", [](UIPointerOtherAreaCall& watcher, Ref<Component> /*camera*/, Action callback) {
            watcher.Init(std::move(callback));
        });
}

}  // namespace bindings
