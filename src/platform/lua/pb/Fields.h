#pragma once

#include <string_view>
#include <vector>

#include "platform/lua/pb/Schema.h"

namespace engine::lua::pb {

/// A field under the key that scripts use for it.
struct NamedField {
    std::string_view name;
    const proto::FieldDescriptor* field;
};

/// The extensions that the loaded files declare for the type, by number. Each goes by its own name, as a
/// field does, unless a field or another extension of the type has that name too: then by its full name
/// without the leading dot, such as "x.tags". Empty, and cheap, for a type without extension ranges.
std::vector<NamedField> ExtensionsOf(const proto::Descriptor& type);

/// Calls `visit(name, field)` for each field in the order of declaration, and then for each extension.
void ForEachField(const proto::Descriptor& type, auto visit) {
    for (int i = 0; i < type.field_count(); ++i)
        visit(std::string_view(type.field(i)->name()), *type.field(i));
    for (const NamedField& extension : ExtensionsOf(type))
        visit(extension.name, *extension.field);
}

/// The key of a field or an extension in the tables of the message that it belongs to.
std::string_view NameOf(const proto::FieldDescriptor& field);

// Null when the type has no such field or extension.
const proto::FieldDescriptor* FindField(const proto::Descriptor& type, std::string_view name);
const proto::FieldDescriptor* FindField(const proto::Descriptor& type, int number);

}  // namespace engine::lua::pb
