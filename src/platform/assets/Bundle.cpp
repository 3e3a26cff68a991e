/*
 * Turns the entries of bundle files into shared asset objects. Find and FindAnywhere lead from a
 * path to a bundle and an index, and LoadAt builds that slot, giving the build a resolver that
 * leads back to LoadAt, so one load can recurse through several bundles. Prepare walks the same
 * references ahead of time and leaves futures in the slots, which LoadAt then uses up. The bundles
 * share one Loading record, with the search order and the depth of the running load.
 */
#include "platform/assets/Bundle.h"

#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/assets/AssetBuilding.h"
#include "platform/assets/Background.h"
#include "platform/assets/BundleRequests.h"
#include "platform/assets/Shader.h"
#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/Strings.h"

namespace engine {
namespace {

// The pointers in `open` own nothing. Unload, which the destructor calls too, takes a bundle out
// of the list before it is gone.
struct Loading {
    std::vector<Bundle*> open;
    int depth = 0;  ///< How many assets are being built, each for a reference of the one before.
};

// Runs on a background thread for Prepare, or on the loading thread when nothing was prepared. It
// uses only the file and never the slots.
DecodedAsset ReadAndDecode(const BundleFile& file, std::size_t index) {
    return DecodeAsset(file.Entries()[index].kind, file.Read(index));
}

}  // namespace

struct Bundle::Slot {
    /// False again when someone has destroyed one of the objects: the next load makes new ones.
    bool IsLoaded() const { return !objects.empty() && std::ranges::none_of(objects, &Asset::IsDestroyed); }

    AssetList objects;
    // Valid from Prepare until LoadAt calls get(), which empties it. After a failed decode the
    // next load therefore reads the file again.
    std::future<DecodedAsset> prepared;
    bool isBeingBuilt = false;
};

Bundle::Bundle(std::shared_ptr<const BundleFile> file)
    : file_(std::move(file)), slots_(file_->Entries().size()) {
    // An existing key is left alone: if entries 0 and 3 have the same path, that path leads to 0.
    for (std::size_t index = 0; index < slots_.size(); ++index)
        indexByPath_.TryEmplace(file_->Entries()[index].path, index);
}

Bundle::~Bundle() {
    Unload(false);
}

std::shared_ptr<Bundle> Bundle::Open(const std::string& path, std::uint64_t offset) {
    return Open(BundleFile::Open(path, offset), Role::Content);
}

std::shared_ptr<BundleRequest> Bundle::OpenAsync(const std::string& path, std::uint64_t offset) {
    return std::make_shared<BundleRequest>(path, offset);
}

std::shared_ptr<Bundle> Bundle::Open(std::shared_ptr<const BundleFile> file, Role role) {
    if (!file)
        return nullptr;
    std::shared_ptr<Bundle> bundle(new Bundle(std::move(file)));
    std::vector<Bundle*>& open = NeverDestroyed<Loading>().open;
    // Content goes to the front and the built-in bundle to the back: opening the built-in one,
    // then A, then B gives the order B, A, built-in.
    open.insert(role == Role::BuiltIn ? open.end() : open.begin(), bundle.get());
    return bundle;
}

std::vector<std::shared_ptr<Bundle>> Bundle::AllOpen() {
    std::vector<std::shared_ptr<Bundle>> bundles;
    for (Bundle* bundle : NeverDestroyed<Loading>().open)
        bundles.push_back(bundle->shared_from_this());
    return bundles;
}

const std::vector<BundleEntry>& Bundle::Entries() const {
    // The result is a reference, so an unloaded bundle needs an empty vector that outlives the
    // call.
    return file_ ? file_->Entries() : NeverDestroyed<std::vector<BundleEntry>>();
}

const BundleEntry* Bundle::FindNamed(AssetKind kind, std::string_view name) const {
    const std::string wanted = ToLower(name);
    for (const BundleEntry& entry : Entries()) {
        if (entry.kind == kind && ToLower(entry.name) == wanted)
            return &entry;
    }
    return nullptr;
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    for (const BundleEntry& entry : Entries()) {
        if (entry.kind != AssetKind::Scene)
            names.push_back(entry.path);
    }
    return names;
}

AssetList Bundle::LoadAll(std::string_view name) {
    const Place place = Find(name);
    return place.bundle ? LoadAt(place.index) : AssetList();
}

std::shared_ptr<AssetRequest> Bundle::LoadAsync(std::string_view name) {
    return std::make_shared<AssetRequest>(shared_from_this(), std::string(name));
}

// Each step finds nothing left to do on a second call. A background read that is still running
// holds the file by its own shared pointer, so dropping `file_` here does not take it away.
void Bundle::Unload(bool destroyLoadedObjects) {
    std::erase(NeverDestroyed<Loading>().open, this);
    indexByPath_.clear();
    file_.reset();
    for (const Slot& slot : std::exchange(slots_, {})) {
        if (destroyLoadedObjects)
            std::ranges::for_each(slot.objects, &Asset::MarkDestroyed);
    }
}

AssetResolver Bundle::ResolverFor(std::string referrer) {
    return [this, referrer = std::move(referrer)](const std::string& path) {
        if (const Place place = FindAnywhere(path); place.bundle)
            return place.bundle->LoadAt(place.index);
        LogWarning(fmt::format("{}: refers to {}, which is in no open bundle", referrer, path));
        return AssetList();
    };
}

Bundle::Place Bundle::Find(std::string_view path) {
    const auto* found = indexByPath_.Find(path);
    return found ? Place{this, found->second} : Place{};
}

// An entry of this bundle wins even over one in a bundle opened later. The loop meets this bundle
// again, which merely repeats a failed lookup.
Bundle::Place Bundle::FindAnywhere(std::string_view path) {
    if (const Place own = Find(path); own.bundle)
        return own;
    for (Bundle* other : NeverDestroyed<Loading>().open) {
        if (const Place place = other->Find(path); place.bundle)
            return place;
    }
    return {};
}

AssetList Bundle::LoadAt(std::size_t index) {
    Slot& slot = slots_[index];
    if (slot.IsLoaded())
        return slot.objects;

    const BundleEntry& entry = Entries()[index];
    int& depth = NeverDestroyed<Loading>().depth;
    // If A refers to B and B to A, the second call for A finds isBeingBuilt set and stops here
    // instead of recursing forever. The depth is compared before it is raised, so
    // kMaxReferenceDepth + 1 builds may be nested. The throw is outside the try block below, so it
    // goes to whoever asked for this reference.
    if (slot.isBeingBuilt || depth > kMaxReferenceDepth)
        throw FormatError(entry.path + " refers to itself, or ends too long a chain of references");
    slot.isBeingBuilt = true;
    ++depth;
    // Runs on a throw and on the early return as well. Otherwise an asset that failed once would
    // count as being built from then on.
    const ScopeExit finish([&] {
        slot.isBeingBuilt = false;
        --depth;
    });

    try {
        // An exception from the background thread comes out of get(), so a prepared and an
        // unprepared asset fail in the same way. Since `objects` is then not assigned, a later
        // load tries again.
        DecodedAsset decoded = slot.prepared.valid() ? slot.prepared.get() : ReadAndDecode(*file_, index);
        slot.objects = BuildAsset(entry, std::move(decoded), ResolverFor(entry.path));
    } catch (const Error& error) {
        LogError(fmt::format("{}: {}", entry.path, error.what()));
        return {};
    }
    if (const auto shader = FirstOf<Shader>(slot.objects))
        Shader::Remember(shader);
    return slot.objects;
}

bool Bundle::Prepare(std::string_view path) {
    bool ready = true;
    std::unordered_set<const Slot*> seen;
    std::vector<Place> pending{Find(path)};
    while (!pending.empty()) {
        const auto [bundle, index] = pending.back();
        pending.pop_back();
        Slot* slot = bundle ? &bundle->slots_[index] : nullptr;
        // Skipping slots already seen ends the walk when references form a circle. A loaded slot
        // is skipped with its references.
        if (!slot || slot->IsLoaded() || !seen.insert(slot).second)
            continue;
        if (!slot->prepared.valid())
            slot->prepared =
                RunInBackground([file = bundle->file_, at = index] { return ReadAndDecode(*file, at); });
        // One unfinished asset makes the answer false, but the walk goes on, so the first call
        // already starts the decoding of everything it reaches. A failed decode counts as ready:
        // its exception waits in the future for LoadAt.
        ready = ready && !IsUnderWay(slot->prepared);
        for (const std::string& reference : bundle->Entries()[index].references)
            pending.push_back(bundle->FindAnywhere(reference));
    }
    return ready;
}

}  // namespace engine
