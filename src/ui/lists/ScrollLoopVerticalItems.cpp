// Which items of a ScrollLoopVertical have objects. While the user scrolls, objects go from one end of the
// shown range to the other ahead of need. Whenever that leaves an item in view without one, as after a jump,
// the range is chosen anew.

#include <algorithm>
#include <cmath>

#include "core/UIUtils.h"
#include "ui/CloneHolder.h"
#include "ui/lists/ScrollLoopVertical.h"

using namespace engine;
using QXGAME::QXBoard::UIUtils;

// Returns the first item in view and the one after the last. With cells 100 high, a pitch of 110,
// 2 items per row, a top of 250 and a view of 300, rows 2 to 4 are in view, which gives {4, 10}.
ScrollLoopVertical::Range ScrollLoopVertical::ItemsInView() const {
    // The content can be pulled past its ends, so the position is clamped to the range where items
    // exist.
    const double top =
        std::clamp(Content().LocalPosition().y, 0.0f, maxOffset) - gridLayoutGroup->padding.top;
    const auto firstItemOf = [this](double row) {
        // The limit is applied while the value is still a double, so the cast cannot overflow.
        return row > 0 ? static_cast<int>(std::min<double>(row * rawCount, dataCount)) : 0;
    };
    return {firstItemOf(std::floor((top - gridLayoutGroup->cellSize.y) / spacingPos.y) + 1),
            firstItemOf(std::ceil((top + ViewHeight()) / spacingPos.y))};
}

/// As many items as may have objects: from the row of `index` on, or the last ones of the list.
ScrollLoopVertical::Range ScrollLoopVertical::WindowFrom(int index) const {
    // Of 20 items with 16 objects, index 6 leaves only 14, so the window is {4, 20}. Comparing the
    // difference avoids an overflow in index + maxItemCount.
    if (dataCount - index < maxItemCount)
        return {std::max(dataCount - maxItemCount, 0), dataCount};
    const int first = index - index % rawCount;
    return {first, first + maxItemCount};
}

bool ScrollLoopVertical::Covers(Range range) const {
    const auto [first, end] = ItemsInView();
    // An empty view counts as covered, so an empty list does not start a rebuild.
    return first >= end || (range[0] <= first && end <= range[1]);
}

void ScrollLoopVertical::CoverView() {
    if (initScrollRect && !IsDestroyed() && !Covers(showRange))
        ShowWindow(WindowFrom(ItemsInView()[0]));
}

// Walks the shown range to the window one item at a time, as each step can run a callback that
// destroys the list or starts another walk. Raising build_ ends any walk that is still under way
// further out.
void ScrollLoopVertical::ShowWindow(Range window) {
    const std::uint64_t build = ++build_;
    while (!WasInterrupted(build)) {
        // Once nothing is shown, the range can leap. From {0, 16} to {100, 116}, 16 pops empty it,
        // it restarts at {100, 100}, and 16 pushes fill it.
        if (activeItemList.empty())
            showRange = {window[0], window[0]};
        // Both pops are tried before the pushes, so the objects they release are there for GetItem
        // to reuse.
        if (showRange[0] < window[0])
            PopTop();
        else if (showRange[1] > window[1])
            PopDown();
        else if (showRange[0] > window[0])
            PushTop();
        else if (showRange[1] < std::min(window[1], dataCount))
            PushDown();
        else
            return;
    }
}

void ScrollLoopVertical::OnScroll() {
    if (!isUpdateCount) {
        // Rearrange moves objects ahead of need, by height; CoverView then replaces the range if
        // an item in view still has none.
        Rearrange();
        CoverView();
    }
    if (DetectingSlippageCall && !IsDestroyed())
        DetectingSlippageCall(curContentPos);
}

void ScrollLoopVertical::Rearrange() {
    const float position = Content().LocalPosition().y;
    deltaPos = position - curContentPos;
    // curContentPos stays unchanged here, so small movements add up until they reach a quarter of
    // a row's pitch.
    if (std::abs(deltaPos) < checkdelta)
        return;
    curContentPos = position;

    // Walking further than the shown range is long would fill items only to drop them again.
    const double rounds = rawCount * std::ceil(double{std::abs(deltaPos)} / spacingPos.y);
    // A move of 130 at a pitch of 110 counts as 2 rows, hence 4 rounds with 2 items per row.
    // Beyond maxItemCount no item is walked, and CoverView does the work.
    checkTimes = rounds > 0 && rounds <= maxItemCount ? static_cast<int>(rounds) : 0;
    const std::uint64_t build = build_;
    for (; checkTimes > 0 && !WasInterrupted(build); --checkTimes)
        MoveOneItem();
}

void ScrollLoopVertical::MoveOneItem() {
    const auto& items = activeItemList;
    // Evaluated again after each pop, since hiding an object can run scripts that change the list.
    const auto hasRoom = [&] { return !items.empty() && std::ssize(items) < maxItemCount; };
    // A growing position means that the content moves up, so items leave at the top and join at
    // the bottom.
    if (deltaPos > 0 && showRange[1] < dataCount) {
        if (!items.empty() && HeightInView(items.front()) > hideTopPos)
            PopTop();
        if (hasRoom() && HeightInView(items.back()) > showDownPos)
            PushDown();
    } else if (deltaPos < 0 && showRange[0] > 0) {
        if (!items.empty() && HeightInView(items.back()) < hideDownPos)
            PopDown();
        if (hasRoom() && HeightInView(items.front()) < showTopPos)
            PushTop();
    }
}

// The height of the item's pivot above the top of the view; below the top it is negative. Content
// at 250 and an item at -225 give 25.
float ScrollLoopVertical::HeightInView(Ref<SceneObject> item) const {
    return Content().LocalPosition().y + item->Transform().LocalPosition().y;
}

void ScrollLoopVertical::PopTop() {
    const Ref<SceneObject> item = activeItemList.front();
    activeItemList.pop_front();
    // The list and showRange change together before Hide, so a script run by it finds them
    // matching.
    ++showRange[0];
    Hide(item);
}

void ScrollLoopVertical::PopDown() {
    const Ref<SceneObject> item = activeItemList.back();
    activeItemList.pop_back();
    --showRange[1];
    Hide(item);
}

void ScrollLoopVertical::PushTop() {
    const Ref<SceneObject> item = GetItem();
    activeItemList.push_front(item);
    // The decrement comes first because the new item lies just before the old start. PushDown
    // increments afterwards, as the old end is the new item's index. Either way the range already
    // includes the item when its callback runs.
    Show(--showRange[0], item);
}

void ScrollLoopVertical::PushDown() {
    const Ref<SceneObject> item = GetItem();
    activeItemList.push_back(item);
    Show(showRange[1]++, item);
}

Ref<SceneObject> ScrollLoopVertical::GetItem() {
    Ref<SceneObject> item;
    while (!item && !deactiveItemList.empty()) {
        item = deactiveItemList.front();
        deactiveItemList.pop_front();
    }
    if (!item) {
        QXGAME::QXBoard::CheckCloneHolder(Content(), itemObj);
        item = Instantiate(itemObj, Content());
    }
    UIUtils::SetActive(item, true);
    return item;
}

void ScrollLoopVertical::Hide(Ref<SceneObject> item) {
    deactiveItemList.push_back(item);
    UIUtils::SetActive(item, false);
}

void ScrollLoopVertical::Show(int index, Ref<SceneObject> item) {
    // With 3 items per row, item 7 is in column 1 of row 2. From a start of (60, -25) and a pitch
    // of (110, 50) it lands at (170, -125).
    showPos = Vec3(startPos.x + spacingPos.x * static_cast<float>(index % rawCount),
                   startPos.y - RowOffset(index), 0);
    item->Transform().SetLocalPosition(showPos);
    if (onItemCall && index < dataCount)
        onItemCall(index, item);
}
