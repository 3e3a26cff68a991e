#include "platform/lua/pb/Fields.h"

#include <algorithm>
#include <string>

namespace engine::lua::pb {

std::vector<NamedField> ExtensionsOf(const proto::Descriptor& type) {
    if (type.extension_range_count() == 0)
        return {};
    std::vector<const proto::FieldDescriptor*> found;
    type.file()->pool()->FindAllExtensions(&type, &found);
    std::ranges::sort(found, {}, &proto::FieldDescriptor::number);

    const auto isShared = [&](const proto::FieldDescriptor& extension) {
        return type.FindFieldByName(extension.name()) ||
               std::ranges::count(found, extension.name(), &proto::FieldDescriptor::name) > 1;
    };
    std::vector<NamedField> named;
    named.reserve(found.size());
    for (const proto::FieldDescriptor* extension : found)
        named.push_back({isShared(*extension) ? extension->full_name() : extension->name(), extension});
    return named;
}

std::string_view NameOf(const proto::FieldDescriptor& field) {
    if (!field.is_extension())
        return field.name();
    for (const NamedField& extension : ExtensionsOf(*field.containing_type())) {
        if (extension.field == &field)
            return extension.name;
    }
    return field.full_name();
}

const proto::FieldDescriptor* FindField(const proto::Descriptor& type, std::string_view name) {
    if (const proto::FieldDescriptor* field = type.FindFieldByName(std::string(name)))
        return field;
    for (const NamedField& extension : ExtensionsOf(type)) {
        if (extension.name == name)
            return extension.field;
    }
    return nullptr;
}

const proto::FieldDescriptor* FindField(const proto::Descriptor& type, int number) {
    if (const proto::FieldDescriptor* field = type.FindFieldByNumber(number))
        return field;
    return type.IsExtensionNumber(number) ? type.file()->pool()->FindExtensionByNumber(&type, number)
                                          : nullptr;
}

}  // namespace engine::lua::pb
