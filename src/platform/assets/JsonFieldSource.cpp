/*
 * Reads component fields from JSON and turns paths into objects and assets. Fill gives each field
 * a source for its own value and ForEachItem makes one for each array item, so nested values go
 * through the same code with the same context. The JSON and the context are held by reference and
 * must outlive the source.
 */
#include "platform/assets/JsonFieldSource.h"

#include <fmt/format.h>

#include "platform/assets/StrictJson.h"
#include "platform/assets/Template.h"
#include "platform/base/Strings.h"
#include "platform/scene/Fields.h"

namespace engine {
namespace {

// For "Menu/Title", a root must be called "Menu", and "Title" is then looked up below it; "Menu"
// alone gives the root itself. Roots may share a name, so a root without a match below it does not
// end the search.
Ref<RectTransform> FindFromTop(const std::vector<Ref<SceneObject>>& roots, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const Ref<SceneObject>& root : roots) {
        if (root->Name() != path.substr(0, slash))
            continue;
        if (const auto found = root->Transform().Find(slash == path.npos ? "." : path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

}  // namespace

bool JsonFieldSource::ToBool() const {
    return ReadAs<bool>(json_);
}

double JsonFieldSource::ToNumber() const {
    return ReadAs<double>(json_);
}

std::string JsonFieldSource::ToText() const {
    return ReadAs<std::string>(json_);
}

std::shared_ptr<Asset> JsonFieldSource::ToAsset(const std::type_info& type) const {
    return ResolveAs(type, ToText(), context_.resolve);
}

Ref<SceneObject> JsonFieldSource::ToObject() const {
    const std::string path = ToText();
    // A leading slash starts at the roots of the file, any other path at the owner, and an empty
    // path means the owner itself.
    const Ref<RectTransform> found = path.starts_with('/')
                                         ? FindFromTop(context_.roots, std::string_view(path).substr(1))
                                         : context_.owner.Transform().Find(path.empty() ? "." : path);
    if (!found)
        throw FormatError(fmt::format("there is no object \"{}\" in this file", path));
    return found->Owner();
}

Prototype JsonFieldSource::ToPrototype() const {
    const std::string path = ToText();
    // The extension decides: "Ui/Row.Prefab" is loaded as an asset, while "Row" is an object in
    // this file.
    if (ToLower(path).ends_with(".prefab"))
        return PrototypeOf(ResolveAs<Template>(path, context_.resolve));
    return ToObject();
}

void JsonFieldSource::ForEachItem(const std::function<void(const FieldSource&)>& visit) const {
    std::size_t index = 0;
    for (const Json& item : AsArray(json_))
        At(fmt::format("item {}", ++index), [&] { visit(JsonFieldSource(item, context_)); });
}

void JsonFieldSource::Fill(const Fields& fields) const {
    std::vector<std::string_view> known;
    for (const Fields::Field& field : fields.All())
        known.push_back(field.name);
    // Comes before the first load, so an unknown key leaves every field untouched.
    RefuseUnknownKeys(json_, known);
    for (const Fields::Field& field : fields.All()) {
        // A missing key leaves the field as it is, while a null is still passed to the field's
        // loader.
        if (const Json* value = json_.get_object().if_contains(field.name))
            At(field.name, [&] { field.load(JsonFieldSource(*value, context_)); });
    }
}

}  // namespace engine
