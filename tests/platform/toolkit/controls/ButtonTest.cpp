/*
 * Builds panels from JSON whose button names methods to call on a click, then taps or clicks the
 * button and counts the calls on a Door. One test follows the calls through copies of the
 * template, listeners and a destroyed target; the other expects a precise error for each malformed
 * call. The fixture has to register the component types before any template is built.
 */
#include <gmock/gmock.h>

#include "platform/assets/ObjectBuilding.h"
#include "platform/scene/ClickMethods.h"
#include "platform/scene/Fields.h"
#include "platform/toolkit/ToolkitComponents.h"
#include "platform/toolkit/controls/Button.h"
#include "platform/toolkit/events/GraphicRaycaster.h"
#include "support/pixels/Stage.h"
#include "support/touch/Touches.h"

namespace {

using namespace engine;
using namespace test;

// Stands in for game code: offers "Open" to click calls by name and counts how often it ran.
class Door final : public Component {
public:
    // The name given here is what "method" in the JSON must match, and what the error for an
    // unknown method lists as available.
    void DeclareClickMethods(ClickMethods& methods) override {
        Component::DeclareClickMethods(methods);
        methods("Open", [this] { ++opened; });
    }

    int opened = 0;
};

// The asset loader throws for any path, so a template that refers to another asset fails to build.
std::shared_ptr<Template> Build(const std::string& json) {
    return BuildTemplate("Panel", json, [](const std::string& path) -> AssetList {
        throw FormatError("there is no asset \"" + path + "\"");
    });
}

/// A panel with a door, and a knob whose click names `call`.
std::string PanelCalling(const std::string& call) {
    // The call text is pasted unchecked into the onClick array, so it may hold several calls
    // separated by commas, or a faulty one.
    return R"({"name": "Panel", "components": [{"type": "Door"}], "children": [{"name": "Knob", "components": [
        {"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"},
        {"type": "Button", "onClick": [)" +
           call + "]}]}]}";
}

class ButtonTest : public testing::Test {
protected:
    ButtonTest() {
        RegisterToolkitComponents();
        RegisterComponents<Door>();
    }
};

TEST_F(ButtonTest, AClickCallsWhatTheTemplateNamesOnItsOwnCopy) {
    // Both paths lead to the same Door, one relative to the knob and one from the root, so each
    // click adds 2.
    const auto panel = Build(PanelCalling(R"({"target": "..", "component": "Door", "method": "Open"},
                                             {"target": "/Panel", "component": "Door", "method": "Open"})"));
    Canvas& canvas = MakeCanvas(1000, 1000);
    canvas.Owner().AddComponent<GraphicRaycaster>();
    const Ref<SceneObject> copy = Instantiate(PrototypeOf(panel), canvas.Transform());
    const Ref<SceneObject> knob = copy->Transform().Find("Knob")->Owner();
    int openedBeforeListener = -1;
    knob->GetComponent<Button>()->onClick.Add(
        [&] { openedBeforeListener = copy->GetComponent<Door>()->opened; });

    Tap(knob);
    // The listener already sees 2, so the template's calls run before the listeners do. The
    // template's own Door stays at 0, because "/Panel" too is resolved within the copy.
    EXPECT_EQ(openedBeforeListener, 2);
    EXPECT_EQ(panel->Root()->GetComponent<Door>()->opened, 0);

    // Listeners come and go without the template's calls.
    knob->GetComponent<Button>()->onClick.Clear();
    // Not being interactable stops the tap but not Click() from code: 2 + 2 = 4, where a counted
    // tap would make 6.
    knob->GetComponent<Button>()->interactable = false;
    Tap(knob);
    knob->GetComponent<Button>()->Click();
    EXPECT_EQ(copy->GetComponent<Door>()->opened, 4);

    const Ref<SceneObject> second = Instantiate(copy);
    second->Transform().Find("Knob")->Owner().GetComponent<Button>()->Click();
    // A copy of a copy calls its own Door, whose count starts at 0 and not at the 4 of its source.
    EXPECT_EQ(second->GetComponent<Door>()->opened, 2);
    EXPECT_EQ(copy->GetComponent<Door>()->opened, 4);

    // A call whose target is gone throws at the click rather than being skipped.
    World::DestroyImmediate(copy->GetComponent<Door>());
    EXPECT_THROW(knob->GetComponent<Button>()->Click(), NullReferenceError);
}

TEST_F(ButtonTest, ATemplateNamesOnlyDeclaredMethodsInItsOwnFile) {
    // The messages are matched as substrings. The first row also checks the prefix that leads to
    // the faulty item; "../.." fails because it climbs above the root.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"target": "..", "component": "Door", "method": "Close"})",
         R"(object "Panel/Knob": Button: onClick: item 1: Door has no method "Close" for clicks (there are: Open))"},
        {R"({"target": ".", "component": "Button", "method": "Click"})",
         R"(Button has no method "Click" for clicks (there are: none))"},
        {R"({"target": "../..", "component": "Door", "method": "Open"})",
         R"(target: there is no object "../.." in this file)"},
        {R"({"target": "/Other", "component": "Door", "method": "Open"})",
         R"(target: there is no object "/Other" in this file)"},
        {R"({"target": "..", "component": "Doors", "method": "Open"})", R"(unknown component "Doors")"},
        {R"({"target": ".", "component": "Door", "method": "Open"})", R"("Knob" has no Door)"},
        {R"({"component": "Door", "method": "Open"})", R"(a click call needs a "target")"},
        {R"({"target": "..", "method": "Open"})", R"(a click call needs a "component")"},
        {R"({"target": "..", "component": "Door", "method": "Open", "argument": 1})",
         R"(unknown field "argument")"},
    };
    for (const auto& [call, message] : cases) {
        EXPECT_THAT([&] { Build(PanelCalling(call)); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr(message)));
    }
}

}  // namespace
