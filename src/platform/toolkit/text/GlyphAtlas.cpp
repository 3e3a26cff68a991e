/*
 * Finds each text a page that holds all its glyphs, and limits the memory of the pages together.
 * Place tries the text's present page first; Find then goes on to the newest page, a fresh one and
 * large ones. users_ and newest_ own the pages while all_ only watches them, so a page that is not
 * the newest goes with its last user. KeepToBudget runs in the Layout phase, clears everything
 * when the budget is exceeded, and sets a new budget on its next run.
 */
#include "platform/toolkit/text/GlyphAtlas.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/scene/FrameLoop.h"
#include "platform/toolkit/graphics/Graphic.h"

namespace engine {
namespace {

constexpr int kSharedSide = 1024;

/// For a text that needs a page to itself. Every OpenGL ES 3 device takes textures of this size.
constexpr int kLargeSide = 2048;

constexpr float kLowestResolution = 1.0f / 256;
// 4 * 1024 * 1024 = 4194304 texels: four shared pages, or one large one.
constexpr std::size_t kLeastBudget = 4 * kSharedSide * kSharedSide;

using SharedPage = std::shared_ptr<GlyphPage>;

class Pages {
public:
    Pages() {
        FrameLoop::AddSystem(FrameLoop::Phase::Layout, [this] { KeepToBudget(); });
    }

    std::shared_ptr<Texture> Place(Graphic& user, const GlyphAtlas::Filler& fill) {
        auto own = users_.find(&user);
        // The page may have no room for glyphs that are new to the text. The text then moves to
        // another page and lets go of this one.
        if (own == users_.end() || !fill(*own->second, 1))
            own = users_.insert_or_assign(&user, Find(fill)).first;
        return own->second->GetTexture();
    }

    void Release(Graphic& user) { users_.erase(&user); }

    std::size_t Texels() {
        // Expired pages must go first, because the loop uses the result of lock() unchecked.
        std::erase_if(all_, [](const auto& page) { return page.expired(); });
        std::size_t texels = 0;
        for (const auto& page : all_) {
            const std::size_t side = page.lock()->GetTexture()->Width();
            texels += side * side;
        }
        return texels;
    }

private:
    SharedPage Find(const GlyphAtlas::Filler& fill) {
        if (newest_ && fill(*newest_, 1))
            return newest_;
        // A fresh page becomes the newest only if the text fits on it. Otherwise the old one stays
        // the newest, and large pages are never shared through newest_.
        if (const SharedPage page = Add(kSharedSide); fill(*page, 1))
            return newest_ = page;
        // At most nine tries, from 1 down to 1/256, each on a new page because a failed one may be
        // partly filled.
        for (float resolution = 1; resolution >= kLowestResolution; resolution /= 2) {
            if (const SharedPage page = Add(kLargeSide); fill(*page, resolution))
                return page;
        }
        throw RangeError("a text has more different glyphs than a texture holds");
    }

    SharedPage Add(int side) {
        auto page = std::make_shared<GlyphPage>(side);
        all_.push_back(page);
        return page;
    }

    void KeepToBudget() {
        // The run after a clearing: the pages alive now are those that texts have asked for since.
        // Six shared pages give a budget of twelve; one gives the least budget, four.
        if (std::exchange(justCleared_, false)) {
            budget_ = std::max(kLeastBudget, 2 * Texels());
        } else if (Texels() > budget_) {
            justCleared_ = true;
            newest_ = nullptr;
            // users_ is already empty when the texts are marked, so a call of Place or Release
            // from there cannot disturb the loop.
            for (const auto& [user, page] : std::exchange(users_, {})) {
                // A hidden text holds on to its texture until it shows again, but not to the pixels.
                page->GetTexture()->MarkDestroyed();
                if (!user->IsDestroyed())
                    RunLoggingErrors([graphic = user] { graphic->SetVerticesDirty(); });
            }
        }
    }

    std::unordered_map<Graphic*, SharedPage> users_;
    SharedPage newest_;
    std::vector<std::weak_ptr<GlyphPage>> all_;
    std::size_t budget_ = kLeastBudget;
    bool justCleared_ = false;
};

}  // namespace

std::shared_ptr<Texture> GlyphAtlas::Place(Graphic& user, const Filler& fill) {
    return NeverDestroyed<Pages>().Place(user, fill);
}

void GlyphAtlas::Release(Graphic& user) {
    NeverDestroyed<Pages>().Release(user);
}

std::size_t GlyphAtlas::Texels() {
    return NeverDestroyed<Pages>().Texels();
}

}  // namespace engine
