/*
 * Turns a scroll view into pages that it glides between, after a drag, on a timer or on request.
 * OnInit stores the settings, has Init compute one normalized position per page, and only then
 * releases _lock, which holds back Update and the drag handlers. StartMove records the start and
 * the target page, and Update advances the move each frame through StepMove. Automatic paging
 * pauses during a drag, and its wait begins again when the drag ends.
 */
#include "ui/lists/ScrollRectExpand.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/scene/Clock.h"
#include "platform/scene/Fields.h"

namespace QXGAME::QXBoard {

using namespace engine;

void ScrollRectExpand::OnInit(float moveTime, bool IsAutoScroll, float AutoScrollTime, float moveDis,
                              int moveType, int pageCount, PageCallback OnPageChange) {
    if (pageCount < 0 || pageCount > kMaxPages)
        throw ArgumentError(fmt::format("a view has from 0 to {} pages, not {}", kMaxPages, pageCount));
    this->moveTime = moveTime;
    this->IsAutoScroll = IsAutoScroll;
    this->AutoScrollTime = AutoScrollTime;
    this->moveDis = moveDis;
    this->OnPageChange = std::move(OnPageChange);
    _pageCount = pageCount;
    // Any other moveType keeps the direction that is already set.
    if (moveType == 1 || moveType == 2)
        pageScrollType = moveType == 1 ? PageScrollType::Horizontal : PageScrollType::Vertical;
    Init();
    _lock = false;
}

void ScrollRectExpand::Init() {
    rect = Owner().GetComponent<ScrollView>();
    if (!rect)
        throw Error(" 未查询到ScrollRect! ");
    content = Transform().Find("Viewport/Content");
    if (!content)
        throw NullReferenceError(fmt::format("\"{}\" has no \"Viewport/Content\"", Name()));

    // The list of pages is never empty after this, even for a requested count of 0, so
    // pages[currentPage] and the modulo in StepAutoScroll stay valid.
    pageCount = std::max(_pageCount, 1);
    // A second OnInit may bring fewer pages than the current one needs.
    currentPage = std::min(currentPage, pageCount - 1);
    pages.resize(pageCount);
    // Five pages lie 0.25 apart, from 0 to 1. A single page would divide by 0 without the inner
    // max. Vertical pages run from 1 down, since 1 is the top.
    const float step = 1.0f / static_cast<float>(std::max(pageCount - 1, 1));
    for (int i = 0; i < pageCount; ++i) {
        const float fromStart = static_cast<float>(i) * step;
        pages[i] = pageScrollType == PageScrollType::Vertical ? 1 - fromStart : fromStart;
    }
}

void ScrollRectExpand::CustomScrollToPage(int page) {
    if (pages.empty())
        throw NullReferenceError("the view has no pages before OnInit");
    // Pages count from 1 here and from 0 inside: page 3 becomes index 2, and anything beyond the
    // ends becomes the nearest page. The move starts at the current page's position, wherever the
    // view really is.
    StartMove(pages[currentPage], std::clamp(page, 1, pageCount) - 1);
}

void ScrollRectExpand::StartMove(float from, int page) {
    isMoving = true;
    currentPage = page;
    timer = 0;
    startMovePos = from;
    // Without a duration the view arrives at once, before the callback hears of the page.
    if (!_lock && !(moveTime > 0))
        StepMove();
    if (OnPageChange)
        OnPageChange(page);
}

void ScrollRectExpand::Update() {
    if (_lock)
        return;
    if (isMoving)
        StepMove();
    if (IsAutoScroll && !isDraging)
        StepAutoScroll();
}

void ScrollRectExpand::StepMove() {
    // The timer is the finished share of the move: with a moveTime of 0.5, a frame of 0.1 adds
    // 0.2. It can pass 1, which is why the interpolation below caps it.
    timer = moveTime > 0 ? timer + Clock::DeltaTime() * (1 / moveTime) : 1;
    isMoving = timer < 1;
    rect->SetNormalizedPosition(Axis(), std::lerp(startMovePos, pages[currentPage], std::min(timer, 1.0f)));
}

void ScrollRectExpand::StepAutoScroll() {
    AutoScrollTimer += Clock::DeltaTime();
    if (AutoScrollTimer >= AutoScrollTime) {
        AutoScrollTimer = 0;
        // The remainder leads from the last page back to the first.
        ScrollToPage((currentPage + 1) % pageCount);
    }
}

void ScrollRectExpand::OnBeginDrag(const PointerEventData&) {
    if (!_lock)
        isDraging = true;
}

void ScrollRectExpand::OnEndDrag(const PointerEventData&) {
    if (_lock)
        return;
    isDraging = false;
    AutoScrollTimer = 0;
    ScrollToPage(CaculateMinDistancePage());
}

// With a positive moveDis, a drag turns at most one page, and only if it went that far. From page
// 1 at 0.25, a horizontal drag to 0.4 with a moveDis of 0.1 leads to page 2. Otherwise the nearest
// page wins, the earlier one in a tie.
int ScrollRectExpand::CaculateMinDistancePage() const {
    const float position = Position();
    if (moveDis > 0) {
        const float moved = position - pages[currentPage];
        // Vertical positions fall as the pages advance, so the sign is turned to make forwards
        // positive in both directions.
        const float forwards = pageScrollType == PageScrollType::Vertical ? -moved : moved;
        if (std::abs(forwards) < moveDis)
            return currentPage;
        return std::clamp(currentPage + (forwards > 0 ? 1 : -1), 0, pageCount - 1);
    }
    const auto distance = [position](float page) { return std::abs(page - position); };
    return static_cast<int>(std::ranges::min_element(pages, {}, distance) - pages.begin());
}

void ScrollRectExpand::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("moveTime", moveTime);
    fields("moveDis", moveDis);
    fields("IsAutoScroll", IsAutoScroll);
    fields("AutoScrollTime", AutoScrollTime);
    fields("pageScrollType", pageScrollType);
}

}  // namespace QXGAME::QXBoard
