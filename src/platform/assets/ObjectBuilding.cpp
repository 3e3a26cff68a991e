/*
 * Builds object trees from the JSON of a template or a scene. AddRoot creates a tree and queues
 * the JSON of each component, and Finish works through the queue once all roots exist, so it must
 * come after the last AddRoot. The builder owns the roots until Finish hands them over.
 */
#include "platform/assets/ObjectBuilding.h"

#include <fmt/format.h>

#include "platform/assets/JsonFieldSource.h"
#include "platform/assets/StrictJson.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

constexpr char kUnnamed[] = "New Object";

/// Makes every object and component first and sets the fields afterwards, since they may refer ahead.
class TreeBuilder {
public:
    TreeBuilder() = default;
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    // Has roots to destroy only when building threw, since Finish leaves the list empty.
    ~TreeBuilder() {
        for (const Ref<SceneObject>& root : roots_)
            World::DestroyImmediate(root);
    }

    void AddRoot(const Json& json, const std::string& defaultName) {
        // The root is in the list before it is populated, so a throw halfway through still gets it
        // destroyed.
        roots_.push_back(World::CreateDormant(ReadMember(json, "name", defaultName)));
        Populate(*roots_.back(), json, roots_.back()->Name());
    }

    std::vector<Ref<SceneObject>> Finish(const AssetResolver& resolve) {
        // The queue runs from parent to child, with the components of an object in file order.
        // OnFieldsSet is called right after a component's own fields are set, when those further
        // down the queue are still unfilled.
        for (const Unfilled& each : unfilled_) {
            const JsonFieldSource::Context context{each.component->Owner(), roots_, resolve};
            At(each.place, [&] {
                JsonFieldSource(each.fields, context).Fill(Fields::Of(*each.component));
                each.component->OnFieldsSet();
            });
        }
        return std::exchange(roots_, {});
    }

private:
    // The component is not owned: it lives as long as its object, which the builder's roots keep
    // until Finish is through.
    struct Unfilled {
        Component* component;
        Json fields;
        std::string place;
    };

    void Populate(SceneObject& object, const Json& json, const std::string& path) {
        // The pointers lead into the parsed document, which has to stay unchanged until this call
        // returns.
        std::vector<std::pair<Ref<SceneObject>, const Json*>> children;
        const std::string place = fmt::format("object \"{}\"", path);
        At(place, [&] {
            RefuseUnknownKeys(json, {"name", "active", "components", "children"});
            object.SetActive(ReadMember(json, "active", true));
            for (const Json& component : ItemsOf(json, "components"))
                AddComponent(object, component, place);
            for (const Json& child : ItemsOf(json, "children"))
                children.emplace_back(
                    World::Create(ReadMember<std::string>(child, "name", kUnnamed), object.Transform()),
                    &child);
        });
        // All children of an object exist before the first of them is populated. The path grows
        // with each level, so a grandchild gets "Menu/List/Row".
        for (const auto& [child, childJson] : children)
            Populate(*child, *childJson, path + "/" + child->Name());
    }

    void AddComponent(SceneObject& object, const Json& json, const std::string& place) {
        const std::string name = ReadMember<std::string>(json, "type", {});
        if (name.empty())
            throw FormatError("a component has no \"type\"");
        const ComponentType* type = FindComponentType(name);
        if (!type)
            throw FormatError(fmt::format("unknown component \"{}\"", name));
        Json fields = json;
        // "type" selects the component and is not one of its fields, so Fill would refuse it as an
        // unknown key. It is erased from a copy because the document is const.
        fields.get_object().erase("type");
        // The place reads, for instance, object "Menu/Title": Label.
        unfilled_.push_back({object.AddComponent(*type).Get(), std::move(fields), place + ": " + name});
    }

    std::vector<Ref<SceneObject>> roots_;
    std::vector<Unfilled> unfilled_;
};

}  // namespace

std::shared_ptr<Template> BuildTemplate(const std::string& name, std::string_view json,
                                        const AssetResolver& resolve) {
    const Json root = ParseJson(json);
    TreeBuilder builder;
    builder.AddRoot(root, name);
    // AddRoot was called once, so there is exactly one root.
    return std::make_shared<Template>(name, builder.Finish(resolve).front());
}

std::vector<Ref<SceneObject>> BuildScene(std::string_view json, const AssetResolver& resolve) {
    const Json scene = ParseJson(json);
    RefuseUnknownKeys(scene, {"objects"});
    TreeBuilder builder;
    // All roots are made before Finish, so a field in the first one can refer to an object under
    // the last by a path with a leading slash.
    for (const Json& root : ItemsOf(scene, "objects"))
        builder.AddRoot(root, kUnnamed);
    return builder.Finish(resolve);
}

}  // namespace engine
