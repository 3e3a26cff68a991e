// How a QXGameCircleScrollView brings a cell into view.

#include <algorithm>
#include <cmath>

#include "ui/lists/QXGameCircleScrollView.h"

namespace QXGAME::QXBoard {

using namespace engine;

void QXGameCircleScrollView::ShowAtPointByIndex(int index) {
    if (ResetForJump())
        StartTask(ShowAtPoint(index));
}

void QXGameCircleScrollView::ScrollToPointByIndex(int index, int duration, int tweenEase) {
    srollMoveTween.Kill();
    if (ResetForJump())
        StartTask(ScrollToPoint(index, duration, tweenEase));
}

bool QXGameCircleScrollView::ResetForJump() {
    CheckShown();
    if (m_CellInfos.empty())
        return false;
    JumpTo(StartPosition());
    return !IsDestroyed();
}

float QXGameCircleScrollView::StartPosition() const {
    return IsVertical() ? 1 : 0;
}

void QXGameCircleScrollView::JumpTo(float position) {
    m_ScrollRect->SetNormalizedPosition(Axis(), position);
    UpdateCheck();
}

FrameTask QXGameCircleScrollView::ShowAtPoint(int index) {
    co_await NextFrame();
    JumpTo(PositionShowing(index));
}

FrameTask QXGameCircleScrollView::ScrollToPoint(int index, int duration, int tweenEase) {
    co_await NextFrame();
    const float end = PositionShowing(index);
    // The tween ends with its target, so it may hold `this`.
    const auto scroll = [this](float position) { m_ScrollRect->SetNormalizedPosition(Axis(), position); };
    srollMoveTween.Kill();  // Another call of the same frame may have started one since.
    // From where the jump's reset left the list, so that it moves only as far as the cell.
    srollMoveTween =
        Tween::Float([start = StartPosition()] { return start; }, scroll, end, static_cast<float>(duration))
            .SetEase(static_cast<Ease>(tweenEase))
            .SetTarget(this);
    UpdateCheck();
}

float QXGameCircleScrollView::CellProportion(int index) {
    const float pos = CellAt(index).pos[Axis()] - (CellLength() + m_Spacing);
    CheckRow();
    if (index <= m_Row || !IsOutRange(pos))
        return 0;
    const auto lines = [this](std::size_t cells) {
        return std::ceil(static_cast<float>(cells) / static_cast<float>(m_Row));
    };
    const float proportion = lines(index + 1) / lines(m_CellInfos.size());
    return static_cast<double>(1 - proportion) < 0.01 ? 1 : proportion;
}

/// The position that the cell's proportion stands for, counted from the list's start, or, if that does not
/// show the whole cell, the nearest one that does. Of a cell that is longer than the view, the beginning is
/// shown.
float QXGameCircleScrollView::PositionShowing(int index) {
    const float fromStart = CellProportion(index);
    const float position = IsVertical() ? 1 - fromStart : fromStart;
    const float overflow = m_ScrollRect->Overflow()[Axis()];
    if (!(overflow > 0))
        return position;

    // In distances from the content's beginning, which is its top or its left.
    const Vec3 pos = m_CellInfos[index].pos;
    const float cellBegin = IsVertical() ? -pos.y : pos.x;
    const float view = std::min(m_ScrollRect->ViewRect().LocalRect().Size()[Axis()], WindowLength());
    const float scrolled = fromStart * overflow;
    const float showing = std::min(std::max(scrolled, cellBegin + CellLength() - view), cellBegin);
    if (showing == scrolled)
        return position;
    return IsVertical() ? 1 - showing / overflow : showing / overflow;
}

}  // namespace QXGAME::QXBoard
