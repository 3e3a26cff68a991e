/*
 * Turns serialised file descriptors into message and enumeration types that can be looked up by
 * name. Load merges new files with those already known and hands the whole map to Pool::Build,
 * which builds the files whose imports are there and leaves the others waiting in the map. The
 * lookups, NewMessage and TypeNames then read from that pool. Copies of a Schema share the pool,
 * so Load swaps in a new one when something already built has to change.
 */
#include "platform/lua/pb/Schema.h"

#include <map>
#include <utility>

#include <fmt/core.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include "platform/base/Errors.h"

namespace engine::lua::pb {
namespace {

using Files = std::map<std::string, std::shared_ptr<const proto::FileDescriptorProto>>;

// Keeps the first error alone, since later ones are often just consequences of it.
class FirstError : public proto::DescriptorPool::ErrorCollector {
public:
    void AddError(const std::string& file, const std::string& element, const proto::Message*, ErrorLocation,
                  const std::string& message) override {
        if (text.empty())
            text = fmt::format("{}: {}: {}", file, element, message);
    }

    std::string text;
};

// Takes off one dot at most: ".game.Card" becomes "game.Card", and a name without a dot stays as
// it is.
std::string WithoutLeadingDot(std::string_view name) {
    return std::string(name.substr(name.starts_with('.') ? 1 : 0));
}

/// Supplies the imports that the library knows by itself, such as "google/protobuf/timestamp.proto".
void AddWellKnownImports(const proto::FileDescriptorProto& file, Files& files) {
    for (const std::string& name : file.dependency()) {
        const proto::FileDescriptor* const known =
            proto::DescriptorPool::generated_pool()->FindFileByName(name);
        // A file that is already in the map wins over the library's own copy. An import that the
        // library does not know is left out, and its importer has to wait.
        if (!known || files.contains(name))
            continue;
        const auto copy = std::make_shared<proto::FileDescriptorProto>();
        known->CopyTo(copy.get());
        // Entered before the recursion, so an import reached by several paths is copied once.
        files[name] = copy;
        AddWellKnownImports(*copy, files);
    }
}

void AddNames(const proto::Descriptor& message, std::vector<std::string>& names) {
    names.push_back(message.full_name());
    for (int i = 0; i < message.nested_type_count(); ++i)
        AddNames(*message.nested_type(i), names);
    for (int i = 0; i < message.enum_type_count(); ++i)
        names.push_back(message.enum_type(i)->full_name());
}

}  // namespace

// The factory's prototypes refer to the descriptors, so it is declared after them and destroyed
// first.
struct Schema::Pool {
    /// Null when the file has all it needs.
    const std::string* MissingImport(const proto::FileDescriptorProto& file) const {
        for (const std::string& name : file.dependency()) {
            if (!descriptors.FindFileByName(name))
                return &name;
        }
        return nullptr;
    }

    /// Builds each of the files that is not built yet and has its imports.
    void Build(Files all) {
        // Repeats until a pass builds nothing, because the map is in order of name and not of
        // dependency. If a.proto imports b.proto, the first pass skips a and builds b, the second
        // builds a, and the third finds nothing to do and ends the loop.
        for (bool hasGrown = true; std::exchange(hasGrown, false);) {
            for (const auto& [name, file] : all) {
                if (descriptors.FindFileByName(name) || MissingImport(*file))
                    continue;
                FirstError error;
                if (!descriptors.BuildFileCollectingErrors(*file, &error))
                    throw FormatError(error.text);
                hasGrown = true;
            }
        }
        // Reached only if no file failed. The files that still wait for an import are kept too, so
        // a later load can complete them.
        files = std::move(all);
    }

    Files files;
    proto::DescriptorPool descriptors;
    proto::DynamicMessageFactory factory;
};

void Schema::Load(std::string_view descriptorSet) {
    const proto::LogSilencer silence;
    proto::FileDescriptorSet set;
    // Foreign bytes can parse without an error and end up as unknown fields, so these count as a
    // failure too.
    if (!set.ParseFromString(std::string(descriptorSet)) || !set.unknown_fields().empty())
        throw FormatError("the data is not a FileDescriptorSet");

    // Kept for the rollback below. The map is copied, but its descriptors are shared.
    const Files before = pool_ ? pool_->files : Files();
    Files files = before;
    bool replaces = false;
    for (const proto::FileDescriptorProto& file : set.file()) {
        // A new name yields a null entry here and replaces nothing. Loading identical content
        // again does not count as replacing either, so the present pool can stay.
        auto& known = files[file.name()];
        replaces |= known && known->SerializeAsString() != file.SerializeAsString();
        known = std::make_shared<const proto::FileDescriptorProto>(file);
    }
    // Runs after all files of the set are in the map, so that a set's own version of a well-known
    // file is preferred.
    for (const proto::FileDescriptorProto& file : set.file())
        AddWellKnownImports(file, files);

    // A pool can only grow, so it takes a new one to replace a file or to take back half a load.
    if (!pool_ || replaces)
        pool_ = std::make_shared<Pool>();
    try {
        pool_->Build(std::move(files));
    } catch (const FormatError&) {
        // The failed pool may already hold some of the new files, so the earlier ones are built
        // again in a fresh pool before the error goes on to the caller.
        pool_ = std::make_shared<Pool>();
        pool_->Build(before);
        throw;
    }
}

const proto::Descriptor* Schema::FindMessage(std::string_view name) const {
    return pool_ ? pool_->descriptors.FindMessageTypeByName(WithoutLeadingDot(name)) : nullptr;
}

const proto::EnumDescriptor* Schema::FindEnum(std::string_view name) const {
    return pool_ ? pool_->descriptors.FindEnumTypeByName(WithoutLeadingDot(name)) : nullptr;
}

std::unique_ptr<proto::Message> Schema::NewMessage(std::string_view name) const {
    // The prototype belongs to the factory; New makes a separate message that the caller owns.
    if (const proto::Descriptor* type = FindMessage(name))
        return std::unique_ptr<proto::Message>(pool_->factory.GetPrototype(type)->New());

    std::string text = fmt::format("there is no message type '{}'", name);
    // Names the files that still wait, as a likely reason why the type is absent: "there is no
    // message type 'a.B'; a.proto waits for its import b.proto". Without a pool the map is empty
    // and the body never runs.
    for (const auto& [fileName, file] : pool_ ? pool_->files : Files()) {
        if (const std::string* missing = pool_->MissingImport(*file))
            text += fmt::format("; {} waits for its import {}", fileName, *missing);
    }
    throw ArgumentError(text);
}

std::vector<std::string> Schema::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& entry : pool_ ? pool_->files : Files()) {
        // Null for a file that still waits for an import; both loops test for it and add nothing.
        const proto::FileDescriptor* const file = pool_->descriptors.FindFileByName(entry.first);
        for (int i = 0; file && i < file->message_type_count(); ++i)
            AddNames(*file->message_type(i), names);
        for (int i = 0; file && i < file->enum_type_count(); ++i)
            names.push_back(file->enum_type(i)->full_name());
    }
    return names;
}

}  // namespace engine::lua::pb
