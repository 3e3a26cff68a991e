#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/base/OrderedMap.h"
#include "platform/base/Strings.h"

namespace engine {

/// Values under names that are kept exactly as they were stored, such as the asset paths of a package, and
/// found by a name in whatever case it is written.
///
/// The packer lower-cases every letter of a path (ToLower). The packer before it lower-cased only the ASCII
/// letters, and its packages are still on devices: their paths may hold other capitals ("Ärger.png"), and
/// two of them may differ in those alone ("icon.png" and "İcon.png"). So a name means the stored name that
/// the first of these finds:
///  1. the name itself;
///  2. the name with its ASCII letters lower-cased, as both packers lower-case them;
///  3. the stored name that lower-cases in full to what the name lower-cases to, but only when exactly one
///     stored name does: of several, none is found, since any of them could be the one that is meant.
/// Among names that the packer wrote, which are lower-cased and which it refuses to let collide, a name
/// therefore means the stored name equal to ToLower(name), or none.
///
/// Entries keep the order in which they were added. There is no erasing one.
template <class Value>
class NameMap {
public:
    using Entry = std::pair<std::string, Value>;

    /// Adds an entry unless the name is stored already. Returns the value under that exact name.
    Value& operator[](const std::string& stored) { return TryEmplace(stored, Value()).first; }

    /// Like the map's try_emplace: an entry that is there already is left as it is.
    std::pair<Value&, bool> TryEmplace(const std::string& stored, Value value) {
        const std::size_t position = exact_.size();
        auto [entry, isNew] = exact_.try_emplace(stored, std::move(value));
        if (isNew) {
            if (std::string lower = ToLower(stored); lower != stored) {
                const auto [fold, isFirst] = folded_.try_emplace(std::move(lower), position);
                if (!isFirst)
                    fold->second = kSeveral;
            }
        }
        return {entry.value(), isNew};
    }

    /// What a name means by the rule above. Good until the map is changed.
    struct Meaning {
        const Entry* entry = nullptr;  ///< Null when it means none.
        bool ambiguous = false;        ///< It means none since several stored names could be meant.
    };

    Meaning Resolve(std::string_view name) const {
        std::string key(name);
        if (const auto found = exact_.find(key); found != exact_.end())
            return {&*found};
        if (std::string lowerAscii = ToLowerAscii(key); lowerAscii != key) {
            if (const auto found = exact_.find(lowerAscii); found != exact_.end())
                return {&*found};
        }
        return ResolveFolded(ToLower(key));
    }

    /// The entry that `name` means, or null.
    const Entry* Find(std::string_view name) const { return Resolve(name).entry; }

    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    std::size_t size() const { return exact_.size(); }
    bool empty() const { return exact_.empty(); }
    void reserve(std::size_t count) { exact_.reserve(count); }
    void clear() {
        exact_.clear();
        folded_.clear();
    }

    auto begin() const { return exact_.begin(); }
    auto end() const { return exact_.end(); }

private:
    static constexpr std::size_t kSeveral = std::numeric_limits<std::size_t>::max();

    /// The one stored name that lower-cases to `lower`. A stored name that is its own lower case is found in
    /// `exact_`, any other through `folded_`.
    Meaning ResolveFolded(const std::string& lower) const {
        const Entry* match = nullptr;
        if (const auto found = exact_.find(lower); found != exact_.end() && ToLower(found->first) == lower)
            match = &*found;
        if (const auto fold = folded_.find(lower); fold != folded_.end()) {
            if (match || fold->second == kSeveral)
                return {nullptr, true};
            match = &*exact_.nth(fold->second);
        }
        return {match};
    }

    OrderedMap<std::string, Value> exact_;
    /// For each stored name that ToLower changes: by its lower case, its position in `exact_`, or kSeveral
    /// when more than one lowers to it. Empty for the names that the packer writes.
    std::unordered_map<std::string, std::size_t> folded_;
};

}  // namespace engine
