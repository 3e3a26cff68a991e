/*
 * Keeps its parts in a clone: resolving makes one and looks up the pointer and tip below it, and
 * closing destroys it.
 */
#include "ui/guide/GuideMask.h"

#include <utility>

#include "platform/scene/World.h"

using namespace engine;

void GuideMask::CreateRectangleMaskoffset(Target target, Action callback, const std::string& text,
                                          bool isShow) {
    if (target)
        CreateRectangleMask(target, std::move(callback), text, isShow);
}

void GuideMask::ResolveParts() {
    // Must come first, as it sets the `guide` that both lookups search.
    AdoptClone();
    guideObj = guide->Transform().Find("Guide");
    tips = FindText(guide->Transform(), "GuideTip/Tips");
}

void GuideMask::Dismiss() {
    World::Destroy(guide);
}
