/*
 * Builds object trees from prefab JSON and checks what their copies hold. The fixture packs a
 * panel whose references lead to another bundle, to assets beside it and to objects within its own
 * tree. The tests then instantiate it, unload its bundle underneath a copy, and feed BuildTemplate
 * faulty JSON to compare the messages. Opening the "art" bundle or leaving it closed decides
 * whether the panel's sprite is found.
 */
#include <gmock/gmock.h>

#include "Probe.h"
#include "platform/assets/Animator.h"
#include "platform/assets/AssetsComponents.h"
#include "platform/assets/ObjectBuilding.h"
#include "platform/assets/Template.h"
#include "platform/scene/World.h"
#include "support/Logs.h"
#include "support/content/TestProject.h"

namespace engine {
namespace {

class TemplateTest : public testing::Test {
protected:
    TemplateTest() {
        RegisterComponents<Probe>();
        RegisterAssetsComponents();
        // Paths such as "Body/Leaf" and "../.." start at the object that holds the component. From
        // Leaf, two steps up is Panel, so the two Probes refer to each other.
        test::TestProject()
            .Picture("Assets/GameRes/Art/Dot.png", 2, 2)
            .File("Assets/GameRes/Ui/Cell.prefab", "{}")
            .File("Assets/GameRes/Ui/Target.renderTexture", R"({"width": 3, "height": 3})")
            .File("Assets/GameRes/Ui/Moves.controller", R"({"clips": [{"name": "Open", "length": 2}]})")
            .File(kPanel, R"({"name": "Panel", "components": [
                {"type": "Probe", "color": [1, 0, 0, 1], "other": "Body/Leaf", "sprite": "Assets/GameRes/Art/Dot.png",
                 "textures": [null, "Assets/GameRes/Ui/Target.renderTexture"],
                 "prototypes": ["Assets/GameRes/Ui/Cell.prefab", "Body"]},
                {"type": "RectTransform", "sizeDelta": [330, 500]},
                {"type": "Animator", "controller": "Assets/GameRes/Ui/Moves.controller"}],
                "children": [{"name": "Body", "active": false, "children": [
                    {"name": "Leaf", "components": [{"type": "Probe", "count": 3, "other": "../.."}]}]}]})")
            .Pack();
    }

    static constexpr char kPanel[] = "Assets/GameRes/Ui/Panel.prefab";
};

TEST_F(TemplateTest, ACopyHasTheFieldsAndItsOwnReferences) {
    // The panel's sprite lies in this bundle, which therefore has to be open before the panel is
    // loaded.
    const auto art = OpenBundle("art");
    const auto panel = OpenBundle("ui")->Load<Template>(kPanel);
    // The template's own tree stays asleep and outside the world; Awake runs for the copy.
    EXPECT_FALSE(panel->Root()->GetComponent<Probe>()->awake);
    EXPECT_TRUE(World::Roots().empty());

    const Ref<SceneObject> copy = Instantiate(PrototypeOf(panel));

    const Ref<Probe> probe = copy->GetComponent<Probe>();
    EXPECT_TRUE(probe->awake);
    // The JSON gives no count for this Probe, so the default of the class remains.
    EXPECT_EQ(probe->count, 7);
    EXPECT_EQ(probe->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(copy->Transform().SizeDelta(), Vec2(330, 500));
    EXPECT_EQ(probe->sprite, art->Load<Sprite>("Assets/GameRes/Art/Dot.png"));
    EXPECT_EQ(probe->textures.at(1)->Width(), 3);
    EXPECT_EQ(probe->other->count, 3);
    // Leaf is beneath Body, which is inactive, so its Awake has not run.
    EXPECT_FALSE(probe->other->awake);
    // The way back from Leaf ends at the copy's Probe, not at the template's.
    EXPECT_EQ(probe->other->other, probe);
    EXPECT_EQ(Instantiate(probe->prototypes.at(0))->Name(), "Cell");
    // A prototype may be an asset, like Cell above, or an object within the tree. The latter must
    // point into this copy.
    EXPECT_EQ(probe->prototypes.at(1).Root().Get(), &copy->Transform().GetChild(0).Owner());
    EXPECT_EQ(copy->GetComponent<Animator>()->Controller()->Clips().at(0).name, "Open");
}

TEST_F(TemplateTest, ItsTreeGoesWithItAndItsCopiesStay) {
    const auto ui = OpenBundle("ui");
    const auto panel = ui->Load<Template>(kPanel);
    // A missing reference does not stop the load: it gives one warning and leaves the sprite null.
    EXPECT_EQ(test::TakeWarnings("refers to Assets/GameRes/Art/Dot.png, which is in no open bundle"), 1);
    const Ref<SceneObject> copy = Instantiate(PrototypeOf(panel));

    ui->Unload(true);

    // The pointer still exists, but the unloaded template has no tree left to copy.
    EXPECT_THROW(Instantiate(PrototypeOf(panel)), NullReferenceError);
    EXPECT_FALSE(copy->GetComponent<Probe>()->sprite);
    // Cell came from the same bundle, so the copy's reference to it is now empty, although the
    // copy itself lives on.
    EXPECT_FALSE(copy->GetComponent<Probe>()->prototypes.at(0));

    // Bundle and template are temporaries that end with this statement. The tree goes with them,
    // and the reference reads as null instead of dangling.
    const Ref<SceneObject> dropped =
        OpenBundle("ui")->Load<Template>("Assets/GameRes/Ui/Cell.prefab")->Root();
    EXPECT_FALSE(dropped);
}

TEST_F(TemplateTest, AFaultIsReportedWithItsPlace) {
    const auto art = OpenBundle("art");
    // Puts the component into B beneath A, so that a message has to name the nested place "A/B".
    const auto inChild = [](std::string component) {
        return R"({"name": "A", "children": [{"name": "B", "components": [)" + component + "]}]}";
    };
    // Pairs of JSON and a part of the expected message. Items are counted from 1: in [1, true, 0]
    // the fault is item 2. An object without a name goes by the name given to BuildTemplate,
    // "File".
    const std::pair<std::string, std::string> cases[] = {
        {inChild(R"({"type": "Nope"})"), R"(object "A/B": unknown component "Nope")"},
        {inChild(R"({"count": 1})"), R"(object "A/B": a component has no "type")"},
        {inChild(R"({"type": "Probe", "cuont": 1})"),
         R"(object "A/B": Probe: unknown field "cuont" (there are: )"},
        {inChild(R"({"type": "Probe", "count": "1"})"), "Probe: count: expected a number"},
        {inChild(R"({"type": "Probe", "count": null})"), "Probe: count: expected a value"},
        {inChild(R"({"type": "Probe", "color": [1, true, 0]})"), "color: item 2: expected a number"},
        {inChild(R"({"type": "Probe", "other": "C"})"), R"(other: there is no object "C")"},
        {inChild(R"({"type": "Probe", "other": "/A"})"), R"(other: "/A" has no Probe)"},
        {inChild(R"({"type": "Animator", "controller": "Assets/GameRes/Art/Dot.png"})"),
         "is no AnimatorController"},
        {R"({"childs": []})", R"(object "File": unknown field "childs")"},
        {R"({"children": {}})", "children: expected an array"},
        {"[]", "expected an object"},
    };
    for (const auto& [json, message] : cases) {
        // The resolver comes from the open art bundle, so Dot.png is found and then refused as a
        // controller for its type, not for being absent.
        EXPECT_THAT([&] { BuildTemplate("File", json, art->ResolverFor("File")); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace engine
