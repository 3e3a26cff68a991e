#include "bindings/OrNothing.h"
#include "bindings/widgets/WidgetBindings.h"
#include "ui/lists/QXGameCircleScrollView.h"
#include "ui/lists/QXScrollExpand.h"

namespace bindings {
namespace {

using namespace QXGAME::QXBoard;

/// Scripts cannot make event data, so they may pass nil.
auto DragStep(void (QXGameCircleScrollView::*step)(const engine::PointerEventData&)) {
    return [step](QXGameCircleScrollView& list, OrNothing<engine::PointerEventData> event) {
        (list.*step)(event);
    };
}

}  // namespace

void BindQXScrollExpand(lua::State& state) {
    lua::Namespace(state, "QXScrollExpand")
        .Static("OnCustomPageChange", &QXScrollExpand::OnCustomPageChange)
        .Static("OnInit", &QXScrollExpand::OnInit)
        .Defaults(nullptr);
    lua::Class<engine::ScrollView>(state)
        .Method("OnCustomPageChange", &QXScrollExpand::OnCustomPageChange)
        .Method("OnInit", &QXScrollExpand::OnInit)
        .Defaults(nullptr);
}

void BindQXGameCircleScrollView(lua::State& state) {
    using List = QXGameCircleScrollView;
    using Cell = List::CellCallback;
    lua::Class<List>(state, "QXGameCircleScrollView")
        .Method("ClearList", &List::ClearList)
        .Method("DisposeAll", &List::DisposeAll)
        .Method("Init", lua::Pick<Cell>(&List::Init))
        .Method("Init", lua::Pick<Cell, Cell>(&List::Init))
        .Method("Init", lua::Pick<Cell, Cell, List::ButtonCallback>(&List::Init))
        .Method("InitPrefab", &List::InitPrefab)
        .Method("OnBeginDrag", DragStep(&List::OnBeginDrag))
        .Method("OnClickCell", &List::OnClickCell)
        .Method("OnClickExpand", &List::OnClickExpand)
        .Method("OnDrag", DragStep(&List::OnDrag))
        .Method("OnEndDrag", DragStep(&List::OnEndDrag))
        .Method("ScrollToPointByIndex", &List::ScrollToPointByIndex)
        .Method("SetToPageIndex", &List::SetToPageIndex)
        .Method("ShowAtPointByIndex", &List::ShowAtPointByIndex)
        .Method("ShowList", lua::Pick<int>(&List::ShowList))
        .Method("ShowList", lua::Pick<const std::string&>(&List::ShowList))
        .Method("UpdateCell", &List::UpdateCell)
        .Method("UpdateList", &List::UpdateList)
        .Method("UpdateSize", lua::Pick<>(&List::UpdateSize))
        .Method("UpdateSize", lua::Pick<const std::string&>(&List::UpdateSize))
        .Property("m_Direction", &List::m_Direction)
        .Property("m_IsShowArrow", &List::m_IsShowArrow)
        .Property("m_PointingEndArrow", &List::m_PointingEndArrow)
        .Property("m_PointingFirstArrow", &List::m_PointingFirstArrow)
        .Property("m_Row", &List::m_Row)
        .Property("m_Spacing", &List::m_Spacing);
}

}  // namespace bindings
