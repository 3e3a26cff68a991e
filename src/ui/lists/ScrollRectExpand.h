#pragma once

#include <vector>

#include "platform/toolkit/controls/ScrollView.h"

namespace QXGAME::QXBoard {

enum class PageScrollType : int { Horizontal, Vertical };

/// Turns the scroll view on its object into a paged view, which settles on a page after every drag and can
/// turn its pages on a timer.
///
/// It locks itself when it wakes and does nothing until OnInit. So one that wakes only after OnInit, on an
/// object that was inactive, needs the call again.
class ScrollRectExpand : public engine::Component, public engine::DragHandler {
public:
    using PageCallback = engine::Callback<void(int page)>;

    static constexpr int kMaxPages = 1'000'000;

    /// Seconds. With 0 a move arrives at once.
    float moveTime = 0.3f;

    /// How far from its page, in normalized units, a drag must end to turn it. With 0 or less the view
    /// settles on the nearest page instead.
    float moveDis = 0;

    bool IsAutoScroll = false;
    float AutoScrollTime = 2;
    PageScrollType pageScrollType = PageScrollType::Horizontal;

    /// Told where every move goes, counting from 0, even when that is the current page.
    PageCallback OnPageChange;

    /// `moveType` is 1 for horizontal and 2 for vertical; any other keeps the axis. No pages count as one.
    /// The object needs a scroll view and a descendant "Viewport/Content".
    void OnInit(float moveTime, bool IsAutoScroll, float AutoScrollTime, float moveDis, int moveType,
                int pageCount, PageCallback OnPageChange);

    void OnCustomPageChange(int page) { CustomScrollToPage(page); }

    /// Moves from the current page's position to `page`, which counts from 1 and is held to what exists.
    void CustomScrollToPage(int page);

    void OnBeginDrag(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& /*event*/) override {}
    void OnEndDrag(const engine::PointerEventData& event) override;
    void DeclareFields(engine::Fields& fields) override;

private:
    void Awake() override { _lock = true; }
    void Update() override;

    void Init();
    int Axis() const { return pageScrollType == PageScrollType::Vertical ? 1 : 0; }
    float Position() const { return rect->NormalizedPosition()[Axis()]; }
    int CaculateMinDistancePage() const;
    void ScrollToPage(int page) { StartMove(Position(), page); }
    void StartMove(float from, int page);
    void StepMove();
    void StepAutoScroll();

    bool _lock = false;
    engine::Ref<engine::ScrollView> rect;
    int pageCount = 0;
    engine::Ref<engine::RectTransform> content;
    std::vector<float> pages;
    float timer = 0;
    float startMovePos = 0;
    int currentPage = 0;
    int _pageCount = 0;
    bool isDraging = false;
    bool isMoving = false;
    float AutoScrollTimer = 0;
};

}  // namespace QXGAME::QXBoard
