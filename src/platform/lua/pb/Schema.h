#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace engine::lua::pb {

namespace proto = google::protobuf;

inline bool IsProto3(const proto::FieldDescriptor& field) {
    return field.file()->syntax() == proto::FileDescriptor::SYNTAX_PROTO3;
}

/// The types that a Lua state has loaded. Copies share their descriptors, and these stay valid for as long as
/// a copy does, whatever is loaded or cleared meanwhile: so work with a copy where a script may run.
class Schema {
public:
    /// Adds the files of a serialised FileDescriptorSet; one with a known name takes the old one's place. A
    /// file's types appear once all its imports are loaded. Throws FormatError and then changes nothing.
    void Load(std::string_view descriptorSet);

    // A name is a full one, with or without a leading dot. The result is null when there is no such type.
    const proto::Descriptor* FindMessage(std::string_view name) const;
    const proto::EnumDescriptor* FindEnum(std::string_view name) const;

    /// An empty message, which must not outlive this copy. Throws ArgumentError for an unknown type.
    std::unique_ptr<proto::Message> NewMessage(std::string_view name) const;

    /// Of all messages and enumerations, the nested ones included.
    std::vector<std::string> TypeNames() const;

private:
    struct Pool;

    std::shared_ptr<Pool> pool_;
};

}  // namespace engine::lua::pb
