/*
 * Builds templates from component descriptions with extreme values, then plays and draws those
 * that are accepted. FieldsOf finds out by trial which values each field takes on its own, and
 * Extreme combines some of them at random. Surround places the result in a small tree of objects,
 * and Build turns that into a template or reports a refusal. The trials resolve asset paths
 * through the opened bundle, so it must be open before the first call of FieldsOf.
 */
#include <fmt/format.h>

#include "hostile/HostileTest.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/ObjectBuilding.h"
#include "platform/assets/Template.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/toolkit/canvas/Canvas.h"
#include "resources/store/AssetBundleCommon.h"

using namespace engine;
using namespace test;
using QXGAME::QXBoard::AssetBundleCommon;

namespace {

// clang-format off
constexpr std::string_view kValues[] = {
    "null", "true", "false", "0", "1", "2", "-1", "255", "1000000", "2147483647", "-2147483648", "1e-40", "3e38",
    "-3e38", "1e999", "[]", "[0, 0]", "[60, 60]", "[3e38, -3e38]", "[-1, 1e-40]", "[1e9, 1e9]", "[0, 0, 0]",
    "[3e38, 3e38, -3e38]", "[0, 0, 0, 0]", "[3e38, -3e38, 3e38, -1]", "[null]", R"([".", "Part"])", "{}",
    R"({"left": -3e38, "top": 3e38})", R"([{"points": [[3e38, -3e38], [0, 0], [0, 0]]}])",
    R"("")", R"("\u0000<size=2147483647>字\n<b>")", R"("behaviour")", R"(".")", R"("..")", R"("Part")",
    R"("Part/Content")", R"("Assets/GameRes/Ui/Cell.prefab")", R"("Assets/GameRes/Ui/Red.png")",
    R"("Assets/GameRes/Ui/Broken.ttf")", R"("Assets/GameRes/Ui/Mask.mat")", R"("Assets/GameRes/Ui/Mask.shader")",
    R"("Assets/GameRes/Ui/Tone.wav")", R"("Assets/GameRes/Ui/Door.controller")"};
// clang-format on

/// Each value that the field takes, as `"field": value`.
using Choices = std::vector<std::string>;

class Templates : public HostileTest {
protected:
    /// Null when it is refused.
    std::shared_ptr<Template> Build(const std::string& json) {
        // Only FormatError counts as a refusal; any other exception leaves the function and fails
        // the test.
        try {
            return BuildTemplate("Hostile", json, assets->ResolverFor("hostile"));
        } catch (const FormatError&) {
            return nullptr;
        }
    }

    /// An object with those components, and with a parent and children for its references to point at.
    static std::string Surround(const std::string& components) {
        // The tree is Top, Subject, Part, Content. Paths among kValues, such as "..", "Part" and
        // "Part/Content", are meant from Subject, so renaming an object here would leave them
        // pointing at nothing.
        return R"({"name": "Top", "children": [{"name": "Subject", "components": [)" + components + R"(],
            "children": [{"name": "Part", "components": [{"type": "Image"}], "children": [
                {"name": "Content", "components": [{"type": "Text", "text": "a"}]}]}]}]})";
    }

    const std::vector<Choices>& FieldsOf(const std::string& type) {
        // Adds an empty entry for a new type and says whether it did, so the costly trials run
        // once per type. References into a std::map stay valid as it grows, so callers may keep
        // the result.
        const auto [found, isNew] = fields.try_emplace(type);
        if (!isNew)
            return found->second;
        const auto create = FindComponentType(type)->create;
        const std::unique_ptr<Component> sample = create ? create() : nullptr;
        // A type without a create function, which ComponentNames leaves out, is read from the
        // transform of a new object instead.
        const Fields declared = Fields::Of<Component>(sample ? *sample : World::Create(type)->Transform());
        for (const Fields::Field& field : declared.All()) {
            if (field.name == "enabled")
                continue;
            Choices taken;
            for (const std::string_view value : kValues) {
                const std::string setting = fmt::format(R"("{}": {})", field.name, value);
                // Each value is tried alone, with every other field left at its default, so a
                // refusal can be blamed on that value.
                if (Build(Surround(fmt::format(R"({{"type": "{}", {}}})", type, setting))))
                    taken.push_back(setting);
            }
            // A field that refuses everything would go untested, which calls for a fitting entry
            // in kValues. Its empty list is still stored, and so Extreme has to check for one.
            EXPECT_FALSE(taken.empty()) << "no value for " << type << "." << field.name;
            found->second.push_back(taken);
        }
        return found->second;
    }

    std::string Extreme(const std::string& type) {
        std::string json = R"({"type": ")" + type + '"';
        for (const Choices& settings : FieldsOf(type)) {
            // Most types get each field with a chance of two in three. For RectTransform the
            // divisor is 1 or 2: 1 always skips the field and 2 skips it half the time, so a field
            // is set one time in four.
            if (!settings.empty() && !dice.OneIn(type == "RectTransform" ? 1 + dice.Below(2) : 3))
                json += ", " + dice.Pick(settings);
        }
        return json + "}";
    }

    std::shared_ptr<Bundle> assets;
    std::map<std::string, std::vector<Choices>> fields;
    Dice dice;
};

}  // namespace

TEST_F(Templates, ExtremeFieldsAreRefusedOrCanBePlayedAndDrawn) {
    const std::vector<std::string> types = ComponentNames();
    RunConfined([&] {
        Start();
        assets =
            AssetBundleCommon::OpenBundleFile(AssetBundleCommon::GetFileFullName("assets/gameres/ui_ab"));
        const std::string company[] = {"RectTransform", "Image", "Text", "ScrollView", "Canvas"};

        for (int round = 0; round < Rounds(); ++round) {
            for (const std::string& type : types) {
                // A type with five fields gets six trials, and one with no fields still gets one.
                for (std::size_t trial = 0; trial <= FieldsOf(type).size(); ++trial) {
                    const std::string& other = dice.OneIn(4) ? dice.Pick(types) : dice.Pick(company);
                    // When the neighbour drawn is the type itself, it is left out, so that the
                    // description does not name the same component twice.
                    const std::string components =
                        (other == type ? "" : Extreme(other) + ", ") + Extreme(type);
                    Trace(components);
                    const std::shared_ptr<Template> built = Build(Surround(components));
                    // Values accepted one by one may still be refused together, so this is no
                    // failure.
                    if (!built)
                        continue;
                    const Ref<SceneObject> canvas = World::Create("Canvas");
                    canvas->AddComponent<Canvas>();
                    canvas->AddComponent(*FindComponentType("GraphicRaycaster"));
                    Instantiate(PrototypeOf(built), canvas->Transform());
                    Play(dice);
                    Show();
                    // Takes the instance down with its canvas, so the next trial does not meet it.
                    World::DestroyImmediate(canvas);
                }
            }
        }
    });
}
