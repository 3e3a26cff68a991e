/*
 * Converts the manifest between JSON and a map by bundle name, and answers lookups in it.
 * Dependencies are returned as stored and not followed here, so the writer of the manifest has to
 * list the indirect ones too.
 */
#include "platform/assets/MainManifest.h"

#include "platform/base/JsonRecords.h"

namespace engine {

BOOST_DESCRIBE_STRUCT(MainManifest::Entry, (), (hash, dependencies))

MainManifest::Entries MainManifest::Parse(std::string_view json) {
    return ParseRecord<Entries>(json);
}

std::string MainManifest::Write() const {
    return WriteJson(ToJson(bundles_));
}

std::vector<std::string> MainManifest::AllBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : bundles_)
        names.push_back(name);
    return names;
}

std::vector<std::string> MainManifest::AllDependencies(std::string_view bundle) const {
    // The name must match exactly, including its case.
    const auto found = bundles_.find(bundle);
    return found != bundles_.end() ? found->second.dependencies : std::vector<std::string>();
}

std::string MainManifest::Hash(std::string_view bundle) const {
    const auto found = bundles_.find(bundle);
    return found != bundles_.end() ? found->second.hash : std::string();
}

}  // namespace engine
