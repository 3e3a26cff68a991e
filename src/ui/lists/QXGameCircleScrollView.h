#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/scene/Prototype.h"
#include "platform/scene/Tween.h"
#include "platform/toolkit/controls/ScrollView.h"

namespace QXGAME::QXBoard {

enum class e_Direction : int { Horizontal, Vertical };

/// Turns the scroll view on its object into a list or grid that has scene objects only for the cells in view.
/// A cell's object is named by the cell's index, from 0.
///
/// Any callback may show the list anew or destroy it; the pass that it interrupts then ends.
class QXGameCircleScrollView : public engine::Component {
public:
    using CellCallback = engine::Callback<void(engine::Ref<engine::SceneObject> cell, int index)>;
    using ButtonCallback = engine::Callback<void(int, bool, engine::Ref<engine::SceneObject>)>;

    /// Every cell costs memory whether it is in view or not.
    static constexpr int kMaxCells = 10'000'000;

    /// On either axis, the first arrow shows below a normalized position of 0.9 and the end arrow above 0.1.
    /// They must be set before the first Init.
    engine::Ref<engine::SceneObject> m_PointingFirstArrow;
    engine::Ref<engine::SceneObject> m_PointingEndArrow;

    e_Direction m_Direction = e_Direction::Horizontal;

    /// Kept for the scripts; it has no effect.
    bool m_IsShowArrow = true;

    /// Cells side by side across the scroll axis.
    int m_Row = 1;
    float m_Spacing = 0;

    /// Without this call, the content's first child is the cell template.
    void InitPrefab(engine::Prototype cell) { m_CellGameObject = std::move(cell); }

    /// Replaces the fill and the click callback. The first call also takes over the scroll view, whose other
    /// listeners it removes, and makes the cell template the first cell object.
    virtual void Init(CellCallback callBack);
    virtual void Init(CellCallback callBack, CellCallback onClickCallBack,
                      ButtonCallback onButtonClickCallBack);
    virtual void Init(CellCallback callBack, CellCallback onClickCallBack);

    /// Drops the fill and the click callback.
    void DisposeAll();

    /// Lays out `num` cells and fills those in view. A changed count scrolls back to the start. Cells that
    /// were there before keep their places and objects, unless ClearList is in force. Throws ArgumentError
    /// for a count below 0 or above kMaxCells, and for `m_Row` below 1.
    virtual void ShowList(int num);
    void ClearList(bool clear) { m_IsClearList = clear; }

    /// Fill the cells in view again, or the one at `index`, which counts from 1.
    virtual void UpdateList();
    void UpdateCell(int index);

    void UpdateSize();

    /// Both put the list at its start (the top, or the left end) and, from the next frame, bring the whole
    /// cell into view: at once, or scrolling from the start over `duration` seconds.
    void ShowAtPointByIndex(int index);
    void ScrollToPointByIndex(int index, int duration, int tweenEase);

    virtual void OnClickCell(engine::Ref<engine::SceneObject> cell);

    // Scripts may call these, to no effect.
    virtual void ShowList(const std::string& /*numStr*/) {}
    virtual void UpdateSize(const std::string& /*numStr*/) {}
    virtual void OnClickExpand(int /*index*/) {}
    virtual void SetToPageIndex(int /*index*/) {}
    virtual void OnBeginDrag(const engine::PointerEventData& /*eventData*/) {}
    void OnDrag(const engine::PointerEventData& /*eventData*/) {}
    virtual void OnEndDrag(const engine::PointerEventData& /*eventData*/) {}

    void DeclareFields(engine::Fields& fields) override;

protected:
    virtual void ScrollRectListener(engine::Vec2 value);
    virtual engine::Ref<engine::SceneObject> GetPoolsObj();
    virtual void SetPoolsObj(engine::Ref<engine::SceneObject> cell);

private:
    struct CellInfo {
        engine::Vec3 pos{0};
        engine::Ref<engine::SceneObject> obj;
    };

    void OnDestroy() override { DisposeAll(); }

    // Set-up and measures.
    void TakeOverScrollView();
    void CheckAnchor(engine::RectTransform& rect) const;
    void CheckRow() const;
    void UpdateArrows();
    bool IsVertical() const { return m_Direction == e_Direction::Vertical; }
    int Axis() const { return IsVertical() ? 1 : 0; }
    float CellLength() const { return IsVertical() ? m_CellObjectHeight : m_CellObjectWidth; }
    float WindowLength() const;

    // Cells and their objects.
    void CheckShown() const;
    CellInfo& CellAt(std::int64_t index);
    void ResizeContent(int num);
    void LayOutCells(int num, int kept);

    /// Below 0 for a coordinate on the scroll axis that has scrolled past, above 0 for one still to come.
    int SideOf(float pos) const;
    bool IsOutRange(float pos) const { return SideOf(pos) != 0; }
    std::vector<int> IndexesInRange();

    /// Recycles the objects of cells out of range and gives the cells in range one. It fills the new ones, or
    /// with `refill` all of them.
    void UpdateCheck(bool refill = false);
    void Recycle(int index);
    void ListenForClicks(engine::Ref<engine::SceneObject> cell);
    void Fill(engine::Ref<engine::SceneObject> cell);
    bool WasInterrupted(std::uint64_t layout) const { return layout != layout_ || IsDestroyed(); }

    // Jumps.
    /// Resets the list to its start (the top, or the left end) before a jump, so that the jump moves away
    /// from there. False when there is nothing to jump to.
    bool ResetForJump();

    /// The normalized position of the list's start along its axis.
    float StartPosition() const;
    void JumpTo(float position);
    float CellProportion(int index);
    float PositionShowing(int index);
    engine::FrameTask ShowAtPoint(int index);
    engine::FrameTask ScrollToPoint(int index, int duration, int tweenEase);

    engine::Prototype m_CellGameObject;
    CellCallback m_FuncCallBackFunc;
    CellCallback m_FuncOnClickCallBack;
    ButtonCallback m_FuncOnButtonClickCallBack;

    engine::Ref<engine::RectTransform> rectTrans;
    float m_PlaneWidth = 0;
    float m_PlaneHeight = 0;
    float m_ContentWidth = 0;
    float m_ContentHeight = 0;
    float m_CellObjectWidth = 0;
    float m_CellObjectHeight = 0;
    engine::Ref<engine::SceneObject> m_Content;
    engine::Ref<engine::RectTransform> m_ContentRectTrans;

    bool m_isInited = false;  ///< By Init.
    std::unordered_set<std::uint64_t> m_IsAddedListener;
    std::vector<CellInfo> m_CellInfos;
    bool m_IsInited = false;  ///< By ShowList.
    engine::Ref<engine::ScrollView> m_ScrollRect;
    int m_MaxCount = -1;
    int m_MinIndex = -1;
    int m_MaxIndex = -1;
    bool m_IsClearList = false;
    engine::Tween srollMoveTween;
    std::vector<engine::Ref<engine::SceneObject>> poolsObj;

    /// The indexes of the cells that have an object.
    std::set<int> placed_;

    /// The axis along which the cells lie in index order, so that those in range can be found by bisection.
    /// Cells that kept their places through a change of `m_Row` or `m_Spacing` may break that order.
    std::optional<int> orderedAxis_;

    /// Count the calls of ShowList and of UpdateList, so that a pass notices when a callback has made one.
    std::uint64_t layout_ = 0;
    std::uint64_t update_ = 0;
};

}  // namespace QXGAME::QXBoard
