/*
 * Sets up a looping vertical list, sizes its content and offers the calls that fill, extend and
 * scroll it. Awake takes the measures from the grid, and the first InitItemData derives from them
 * how many item objects to use and at which heights they change ends. Each change of the count
 * goes through UpdateCountNoRefresh, which keeps the content's height, maxOffset and dataCount in
 * step. Filling and jumping then choose a window of items, whose objects are moved by the
 * functions that work on activeItemList and showRange.
 */
#include "ui/lists/ScrollLoopVertical.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/UIUtils.h"
#include "platform/base/ScopeExit.h"
#include "platform/scene/Fields.h"

using namespace engine;
using QXGAME::QXBoard::UIUtils;

namespace {

/// How many rows have objects beyond those that fit in the view.
constexpr int kSpareRows = 3;
// A double, so that the product in SetUpScrollView is compared before anything is cast to int.
constexpr double kMaxItemObjects = 1'000'000;

}  // namespace

void ScrollLoopVertical::Awake() {
    Init();
    InitGridData();
}

void ScrollLoopVertical::Init() {
    scrollRect = Owner().GetComponent<ScrollView>();
    gridLayoutGroup = Content().Owner().GetComponent<GridLayout>();
}

void ScrollLoopVertical::InitGridData() {
    GridLayout& grid = *gridLayoutGroup;
    // An enabled grid would arrange the children itself and undo the positions that Show gives
    // them.
    grid.SetEnabled(false);
    if (grid.constraint != GridLayout::Constraint::Flexible)
        rawCount = grid.constraintCount;
    const Vec2 pivot = itemObj->Transform().Pivot();
    // The place of item 0's pivot. Cells of 100 by 40 with a centred pivot, 10 of left and 5 of
    // top padding give (60, -25).
    startPos.x = grid.cellSize.x * pivot.x + grid.padding.left;
    startPos.y = -grid.padding.top - grid.cellSize.y * (1 - pivot.y);
    spacingPos = grid.cellSize + grid.spacing;
}

void ScrollLoopVertical::SetUpScrollView() {
    const float height = ViewHeight();
    const float cellHeight = gridLayoutGroup->cellSize.y;
    const double visibleRows = std::floor(std::max(height, 0.0f) / spacingPos.y);
    // The negated form also rejects a NaN, which a row pitch of 0 can produce in the division
    // above.
    if (!(spacingPos.y > 0 && (visibleRows + kSpareRows) * rawCount <= kMaxItemObjects))
        throw ArgumentError("the grid's rows are too low or too long");

    scrollRect->onValueChanged.Clear();
    scrollRect->onValueChanged.Add([self = Ref<ScrollLoopVertical>(this)](Vec2) {
        if (self)
            self->OnScroll();
    });
    Content().SetLocalPosition(Vec3(0));
    // With 5 visible rows of 2 items, showFactNum is 10 and maxItemCount is 16.
    showFactNum = rawCount * static_cast<int>(visibleRows);
    maxItemCount = showFactNum + rawCount * kSpareRows;
    checkdelta = 0.25f * spacingPos.y;
    // Heights are measured from the top of the view, upwards positive. The show limits lie half a
    // cell beyond the hide limits at both ends.
    showTopPos = 2 * cellHeight;
    hideTopPos = 1.5f * cellHeight;
    showDownPos = -height - 2 * cellHeight;
    hideDownPos = -height - 1.5f * cellHeight;
    initScrollRect = true;
}

void ScrollLoopVertical::InitItemData(int count, ItemCallback callback, int jumpIndex, float offset) {
    // Comes first because the jump below is capped by maxOffset and the window is cut to
    // dataCount.
    UpdateCountNoRefresh(count);
    if (!initScrollRect)
        SetUpScrollView();
    onItemCall = std::move(callback);
    if (jumpIndex >= 0 && jumpIndex < count)
        PlaceContent(RowOffset(jumpIndex) + offset);

    // The shown objects stay active for now, as most of them are about to be used again.
    deactiveItemList.insert(deactiveItemList.end(), activeItemList.begin(), activeItemList.end());
    activeItemList.clear();
    showRange = {0, 0};
    // Runs on every way out, exceptions included, and hides the objects that were not reused. It
    // goes by index and rereads the size because hiding can run scripts that change the deque.
    const ScopeExit hideTheRest([this] {
        for (std::size_t i = 0; i < deactiveItemList.size(); ++i)
            UIUtils::SetActive(deactiveItemList[i], false);
    });
    const Range window = WindowFrom(std::max(jumpIndex, 0));
    // The window at jumpIndex may miss what is in view, for instance after a large offset or
    // without a jump. Then it starts at the first item in view instead.
    ShowWindow(Covers(window) ? window : WindowFrom(ItemsInView()[0]));
}

void ScrollLoopVertical::UpdateCount(int count, int jumpIndex, int offsetJump) {
    // While this is set, OnScroll leaves the items alone, so moving the content here does not
    // rearrange a range that is about to be replaced.
    isUpdateCount = true;
    const ScopeExit resume([this] { isUpdateCount = false; });
    curContentPos = 0;
    InitItemData(count, onItemCall, jumpIndex, static_cast<float>(offsetJump));
}

void ScrollLoopVertical::UpdateCountNoRefresh(int count) {
    if (count < 0 || rawCount < 1)
        throw ArgumentError("a list needs a count of at least 0 and rows of at least 1 item");
    const GridLayout& grid = *gridLayoutGroup;
    const auto rows = static_cast<float>(count / rawCount + (count % rawCount != 0));
    const float height =
        grid.cellSize.y * rows + grid.padding.top + grid.padding.bottom + grid.spacing.y * (rows - 1);
    Content().SetSizeDelta({Content().SizeDelta().x, height});
    // With no padding, 10 items in rows of 3 need 4 rows; at 100 high and 10 apart that is 430, so
    // a view of 300 can scroll 130.
    maxOffset = std::max(height - scrollRect->ViewRect().LocalRect().height, 0.0f);
    dataCount = count;
}

void ScrollLoopVertical::AddItemByEnd(bool moveEnd) {
    if (dataCount == std::numeric_limits<int>::max())
        throw RangeError("the list is full");
    UpdateCountNoRefresh(dataCount + 1);
    // While the view still has space, the new item gets its object at once. Otherwise it gets one
    // when scrolling reaches it, which moveEnd brings about immediately.
    if (std::ssize(activeItemList) < showFactNum && showRange[1] < dataCount)
        PushDown();
    else if (moveEnd)
        ScrollToIndex(dataCount - 1, 0);
}

void ScrollLoopVertical::ScrollToIndex(int index, float offset) {
    if (index >= 0 && index < dataCount)
        JumpTo(RowOffset(index) + offset);
}

void ScrollLoopVertical::PlaceContent(float y) {
    scrollRect->StopMovement();
    // Caps only the far end; a negative y is passed on as it is.
    vector3 = Vec3(0, std::min(y, maxOffset), 0);
    Content().SetLocalPosition(vector3);
}

void ScrollLoopVertical::JumpTo(float y) {
    PlaceContent(y);
    CoverView();
}

void ScrollLoopVertical::UpdateItemSingle(int index) {
    // With a shown range of {6, 14}, item 9 is the object at position 3.
    if (index >= showRange[0] && index < showRange[1] && onItemCall)
        onItemCall(index, activeItemList[index - showRange[0]]);
}

void ScrollLoopVertical::UpdateAllItem() {
    // A callback may choose the range anew, after which the remaining indexes would belong to
    // another window.
    const std::uint64_t build = build_;
    for (int index = showRange[1] - 1; index >= showRange[0] && !WasInterrupted(build); --index)
        UpdateItemSingle(index);
}

void ScrollLoopVertical::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("rawCount", rawCount);
    fields("itemObj", itemObj);
}
