#pragma once

#include <utility>

#include "ui/lists/ScrollRectExpand.h"

namespace QXGAME::QXBoard {

/// The scripts' way to a paged view: the operations of ScrollRectExpand, on a scroll view.
class QXScrollExpand {
public:
    /// Adds the ScrollRectExpand if there is none.
    static void OnInit(engine::Ref<engine::ScrollView> scro, float moveTime, bool IsAutoScroll,
                       float AutoScrollTime, float moveDis, int moveType, int pageCount,
                       ScrollRectExpand::PageCallback OnPageChange) {
        scro->Owner().GetOrAddComponent<ScrollRectExpand>()->OnInit(
            moveTime, IsAutoScroll, AutoScrollTime, moveDis, moveType, pageCount, std::move(OnPageChange));
    }

    /// Does nothing for a view without a ScrollRectExpand.
    static void OnCustomPageChange(engine::Ref<engine::ScrollView> scro, int page) {
        if (const auto paged = scro->Owner().GetComponent<ScrollRectExpand>())
            paged->CustomScrollToPage(page);
    }
};

}  // namespace QXGAME::QXBoard
