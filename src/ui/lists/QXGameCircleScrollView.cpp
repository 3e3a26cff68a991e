/*
 * Prepares a scroll view for a list of reused cells. The first Init anchors and measures the cell
 * template and the content, hooks the list to the view's scrolling and puts the template into the
 * pool; later calls just exchange callbacks. Scrolling then passes through one listener, which
 * updates the cells first and the arrows after them.
 */
#include "ui/lists/QXGameCircleScrollView.h"

#include "core/UIUtils.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Screen.h"

namespace QXGAME::QXBoard {

using namespace engine;

namespace {

constexpr Vec2 kTopLeft(0, 1);

/// A content that overflows by less than this shows no arrows.
constexpr float kLeastOverflowForArrows = 10;

bool SameAnchor(Vec2 a, Vec2 b) {
    // Compares the squared distance, so anchors less than 0.00001 apart count as equal.
    return glm::dot(a - b, a - b) < 1e-10f;
}

}  // namespace

void QXGameCircleScrollView::Init(CellCallback callBack) {
    Init(std::move(callBack), nullptr);
}

void QXGameCircleScrollView::Init(CellCallback callBack, CellCallback onClickCallBack,
                                  ButtonCallback onButtonClickCallBack) {
    // An empty button callback leaves the earlier one in place, unlike the other two, which are
    // replaced even by nothing.
    if (onButtonClickCallBack)
        m_FuncOnButtonClickCallBack = std::move(onButtonClickCallBack);
    Init(std::move(callBack), std::move(onClickCallBack));
}

void QXGameCircleScrollView::Init(CellCallback callBack, CellCallback onClickCallBack) {
    m_FuncCallBackFunc = std::move(callBack);
    m_FuncOnClickCallBack = std::move(onClickCallBack);
    if (!m_isInited)
        TakeOverScrollView();
}

void QXGameCircleScrollView::DisposeAll() {
    m_FuncCallBackFunc = nullptr;
    m_FuncOnClickCallBack = nullptr;
}

void QXGameCircleScrollView::TakeOverScrollView() {
    const Ref<ScrollView> view = Owner().GetComponent<ScrollView>();
    RectTransform& content = *view->content;
    if (!m_CellGameObject)
        m_CellGameObject = Prototype(content.GetChild(0).Owner());
    // A loaded template cannot join the scene itself, so a copy takes its place.
    if (m_CellGameObject->IsDormant())
        m_CellGameObject = Instantiate(m_CellGameObject, content);

    RectTransform& cell = m_CellGameObject->Transform();
    // With pivot and anchors at the top left, positions count from that corner of the content.
    cell.SetPivot(kTopLeft);
    CheckAnchor(cell);
    cell.SetAnchoredPosition(Vec2(0));
    // Measured after anchoring, since new anchors can change the size.
    m_CellObjectWidth = cell.LocalRect().width;
    m_CellObjectHeight = cell.LocalRect().height;

    rectTrans = Transform();
    UpdateSize();
    m_Content = content.Owner();
    m_ContentRectTrans = content;
    m_ContentWidth = content.LocalRect().width;
    m_ContentHeight = content.LocalRect().height;
    content.SetPivot(kTopLeft);
    CheckAnchor(content);

    m_ScrollRect = view;
    const bool hasArrows = m_PointingFirstArrow || m_PointingEndArrow;
    // The view can outlive the list, so the listener holds a reference that it can test. It tests
    // again before the arrows, as a callback run while scrolling may have destroyed the list.
    const Ref<QXGameCircleScrollView> self = this;
    view->onValueChanged.Clear();
    view->onValueChanged.Add([self, hasArrows](Vec2 value) {
        if (self)
            self->ScrollRectListener(value);
        if (self && hasArrows)
            self->UpdateArrows();
    });
    // Set before the pool is touched, so that a script which calls Init from there does not take
    // over the view a second time.
    m_isInited = true;

    // Last, as showing and hiding objects can run scripts.
    SetPoolsObj(cell.Owner());
    if (hasArrows)
        UpdateArrows();
}

void QXGameCircleScrollView::CheckAnchor(RectTransform& rect) const {
    const Vec2 edgeMin = IsVertical() ? kTopLeft : Vec2(0, 0);
    const Vec2 edgeMax = IsVertical() ? Vec2(1, 1) : kTopLeft;
    // A rectangle fixed to the top left corner keeps its own size. Others are stretched across the
    // scroll axis: along the top edge for a vertical list, along the left edge for a horizontal
    // one.
    if (SameAnchor(rect.AnchorMin(), kTopLeft) && SameAnchor(rect.AnchorMax(), kTopLeft))
        return;
    rect.SetAnchorMin(edgeMin);
    rect.SetAnchorMax(edgeMax);
}

void QXGameCircleScrollView::CheckRow() const {
    if (m_Row < 1)
        throw ArgumentError("m_Row must be at least 1");
}

void QXGameCircleScrollView::UpdateSize() {
    m_PlaneWidth = Transform().LocalRect().width;
    m_PlaneHeight = Transform().LocalRect().height;
}

float QXGameCircleScrollView::WindowLength() const {
    const float length = rectTrans->LocalRect().Size()[Axis()];
    // A size that is not positive is taken as relative to the screen: -100 on a screen 1920 high
    // gives 1820.
    return length > 0 ? length
                      : length + static_cast<float>(IsVertical() ? Screen::Height() : Screen::Width());
}

void QXGameCircleScrollView::UpdateArrows() {
    const double position = m_ScrollRect->NormalizedPosition()[Axis()];
    const float overflow =
        (IsVertical() ? m_ContentHeight : m_ContentWidth) - rectTrans->LocalRect().Size()[Axis()];
    // A content of 1000 in a window of 400 overflows by 600, so arrows may show: at position 0.5
    // both do, at 1 just the end arrow, at 0 just the first. An overflow of 5 hides both.
    const bool scrolls = overflow >= kLeastOverflowForArrows;
    UIUtils::SetActive(m_PointingFirstArrow, scrolls && position < 0.9);
    UIUtils::SetActive(m_PointingEndArrow, scrolls && position > 0.1);
}

void QXGameCircleScrollView::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("m_PointingFirstArrow", m_PointingFirstArrow);
    fields("m_PointingEndArrow", m_PointingEndArrow);
    fields("m_Direction", m_Direction);
    fields("m_IsShowArrow", m_IsShowArrow);
    fields("m_Row", m_Row);
    fields("m_Spacing", m_Spacing);
    fields("m_CellGameObject", m_CellGameObject);
}

}  // namespace QXGAME::QXBoard
