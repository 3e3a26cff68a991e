#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "platform/scene/Prototype.h"
#include "platform/toolkit/controls/GridLayout.h"
#include "platform/toolkit/controls/ScrollView.h"

/// Shows a long list in the vertical scroll view on its object with a window's worth of item objects, which
/// it moves from one end of the shown range to the other. It takes its measures from the grid layout on the
/// content, and switches that off. The content and its parent must have their pivots at the upper left.
///
/// Items count from 0. The fill callback may give the list new data or destroy it.
class ScrollLoopVertical : public engine::Component {
public:
    using ItemCallback = engine::Callback<void(int index, engine::Ref<engine::SceneObject> item)>;

    static constexpr int overFlowCount = 2;

    engine::Prototype itemObj;

    /// Shows `count` items, scrolled to `jumpIndex`. The first call removes the scroll view's other
    /// listeners.
    void InitItemData(int count, ItemCallback callback, int jumpIndex, float offset);

    /// The same with the callback that is in place.
    void UpdateCount(int count, int jumpIndex, int offsetJump);

    /// Resizes the content and leaves the item objects alone.
    void UpdateCountNoRefresh(int count);
    void AddItemByEnd(bool moveEnd);

    /// Scrolls `offset` beyond the item's row. Does nothing for an item that does not exist.
    void ScrollToIndex(int index, float offset);
    void ScrollToTop() { JumpTo(0); }
    void ScrollToBottom() { JumpTo(maxOffset); }

    /// Fill again: one item if it is shown, or all that are, from the last to the first.
    void UpdateItemSingle(int index);
    void UpdateAllItem();

    /// After every scroll movement the callback is told where the content was when items last moved.
    void DetectingSlippage(engine::Callback<void(float)> callback) {
        DetectingSlippageCall = std::move(callback);
    }

    void DeclareFields(engine::Fields& fields) override;

private:
    using Range = std::array<int, 2>;

    void Awake() override;
    void Init();
    void InitGridData();
    void SetUpScrollView();

    engine::RectTransform& Content() const { return *scrollRect->content; }
    float ViewHeight() const { return Content().Parent()->LocalRect().height; }
    float RowOffset(int index) const { return spacingPos.y * static_cast<float>(index / rawCount); }
    void PlaceContent(float y);
    void JumpTo(float y);

    // Which items have objects.
    Range ItemsInView() const;
    Range WindowFrom(int index) const;
    bool Covers(Range range) const;
    void ShowWindow(Range window);
    void CoverView();
    void OnScroll();
    void Rearrange();
    void MoveOneItem();

    // The four moves at the ends of the shown range.
    float HeightInView(engine::Ref<engine::SceneObject> item) const;
    void PopTop();
    void PopDown();
    void PushTop();
    void PushDown();
    engine::Ref<engine::SceneObject> GetItem();
    void Hide(engine::Ref<engine::SceneObject> item);
    void Show(int index, engine::Ref<engine::SceneObject> item);
    bool WasInterrupted(std::uint64_t build) const { return build != build_ || IsDestroyed(); }

    /// Items per row. The count of a grid with a fixed constraint replaces it.
    int rawCount = 1;

    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::GridLayout> gridLayoutGroup;
    float curContentPos = 0;
    int maxItemCount = 0;
    int showFactNum = 0;
    engine::Vec2 startPos{0};
    engine::Vec2 spacingPos{0};
    engine::Vec3 showPos{0};
    float checkdelta = 0;
    float showTopPos = 0;
    float showDownPos = 0;
    float hideTopPos = 0;
    float hideDownPos = 0;
    float deltaPos = 0;
    int checkTimes = 0;

    /// The objects of the items of `showRange`, in order.
    std::deque<engine::Ref<engine::SceneObject>> activeItemList;
    std::deque<engine::Ref<engine::SceneObject>> deactiveItemList;
    int dataCount = 0;

    /// The first shown item, and the one after the last.
    Range showRange{0, 0};

    ItemCallback onItemCall;
    engine::Callback<void(float)> DetectingSlippageCall;
    bool isUpdateCount = false;
    bool initScrollRect = false;
    float maxOffset = 0;
    engine::Vec3 vector3{0};

    /// Counts the times that the shown range was chosen anew.
    std::uint64_t build_ = 0;
};
