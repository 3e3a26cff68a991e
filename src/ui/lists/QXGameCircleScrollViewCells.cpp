// The cells of a QXGameCircleScrollView: their places, their objects and the pool.
//
// Filling, showing and hiding an object can all run scripts. So every step leaves the state whole before it
// does one of them, and a pass asks WasInterrupted before it looks at a cell again.

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/UIUtils.h"
#include "platform/base/Integers.h"
#include "platform/toolkit/controls/Button.h"
#include "ui/CloneHolder.h"
#include "ui/lists/QXGameCircleScrollView.h"

namespace QXGAME::QXBoard {

using namespace engine;

namespace {

// UpdateCheck names an object after the index of its cell, and Fill and OnClickCell read that name
// back here, so a script that renames an object changes which cell it answers for.
int ParseIndex(std::string_view name) {
    const std::optional<int> index = ParseInteger<int>(name);
    if (!index)
        throw FormatError(fmt::format("a cell's name must be its index, not \"{}\"", name));
    return *index;
}

}  // namespace

void QXGameCircleScrollView::CheckShown() const {
    if (!m_IsInited)
        throw NullReferenceError("the list has no cells before ShowList");
}

QXGameCircleScrollView::CellInfo& QXGameCircleScrollView::CellAt(std::int64_t index) {
    CheckShown();
    if (index < 0 || index >= std::ssize(m_CellInfos))
        throw RangeError(fmt::format("the index lies outside the list's {} cells", m_CellInfos.size()));
    return m_CellInfos[index];
}

// Keeps the objects of the cells that both the old and the new list have, unless m_IsClearList is
// set, and fills every cell in range again. The guard reads m_isInited, a different flag from
// m_IsInited, which is set below and which CheckShown tests.
void QXGameCircleScrollView::ShowList(int num) {
    if (!m_isInited)
        throw NullReferenceError("the list has no content before Init");
    CheckRow();
    if (num < 0 || num > kMaxCells)
        throw ArgumentError(fmt::format("a list has from 0 to {} cells, not {}", kMaxCells, num));

    ResizeContent(num);
    // A ShowList called by a script during this one raises the number again, so the outer call can
    // tell that its layout is stale and stop.
    const std::uint64_t layout = ++layout_;
    // Going from 10 cells to 6 keeps 6 and recycles the objects of cells 6 to 9. Going from 6 to
    // 10 keeps 6 and recycles nothing.
    const int kept = m_IsClearList ? 0 : std::clamp(m_MaxCount, 0, num);
    // The search starts afresh each time because Recycle erases from placed_, which would leave an
    // iterator dangling. It must finish before LayOutCells shrinks m_CellInfos, as Recycle still
    // indexes the old cells.
    for (auto dropped = placed_.lower_bound(kept); dropped != placed_.end();
         dropped = placed_.lower_bound(kept)) {
        Recycle(*dropped);
        if (WasInterrupted(layout))
            return;
    }
    LayOutCells(num, kept);
    m_MaxCount = num;
    m_IsInited = true;

    const std::vector<int> inRange = IndexesInRange();
    m_MinIndex = inRange.empty() ? -1 : inRange.front();
    m_MaxIndex = inRange.empty() ? -1 : inRange.back();
    UpdateCheck(true);
}

void QXGameCircleScrollView::ResizeContent(int num) {
    // Rounds up without a sum that could overflow: 7 cells in rows of 3 give 2 + 1 = 3 lines.
    const int lines = num / m_Row + (num % m_Row != 0);
    Vec2 recorded = m_ContentRectTrans->SizeDelta();
    recorded[Axis()] = (m_Spacing + CellLength()) * static_cast<float>(lines);

    Vec2 size = recorded;
    // The content is never shorter than the list itself, while m_ContentWidth and m_ContentHeight
    // record the length that the cells alone need.
    size[Axis()] = std::max(size[Axis()], rectTrans->LocalRect().Size()[Axis()]);
    m_ContentRectTrans->SetSizeDelta(size);
    m_ContentWidth = recorded.x;
    m_ContentHeight = recorded.y;

    // A new count scrolls back to the start; the same count leaves the list where the user had it.
    if (num != m_MaxCount) {
        Vec2 position = m_ContentRectTrans->AnchoredPosition();
        position[Axis()] = 0;
        m_ContentRectTrans->SetAnchoredPosition(position);
    }
}

void QXGameCircleScrollView::LayOutCells(int num, int kept) {
    const Vec2 step(m_CellObjectWidth + m_Spacing, -(m_CellObjectHeight + m_Spacing));
    m_CellInfos.resize(num);
    for (int i = kept; i < num; ++i) {
        const Vec2 place = IsVertical() ? Vec2(i % m_Row, i / m_Row) : Vec2(i / m_Row, i % m_Row);
        m_CellInfos[i].pos = Vec3(step * place + 0.0f, 0);  // The sum turns -0 into 0.
    }
    const auto distance = [this](const CellInfo& cell) { return IsVertical() ? -cell.pos.y : cell.pos.x; };
    // Remembers the axis along which the distances never decrease, since only then may
    // IndexesInRange use a binary search. A spacing negative enough to reverse the lines leaves it
    // empty.
    orderedAxis_ = std::ranges::is_sorted(m_CellInfos, {}, distance) ? std::optional(Axis()) : std::nullopt;
}

// Returns -1 for a cell before the window, 0 for one in it and 1 for one after it. Vertically,
// content at 300 and a cell at -120 give a distance of -180, which is -1 for cells 50 long. A cell
// that just touches an edge counts as inside.
int QXGameCircleScrollView::SideOf(float pos) const {
    const float inWindow = m_ContentRectTrans->AnchoredPosition()[Axis()] + pos;
    const float distance = IsVertical() ? -inWindow : inWindow;
    if (distance < -CellLength())
        return -1;
    return distance > WindowLength() ? 1 : 0;
}

std::vector<int> QXGameCircleScrollView::IndexesInRange() {
    const auto side = [this](const CellInfo& cell) { return SideOf(cell.pos[Axis()]); };
    std::ranges::subrange candidates(m_CellInfos);
    if (orderedAxis_ == Axis())
        candidates = std::ranges::equal_range(m_CellInfos, 0, {}, side);

    std::vector<int> indexes;
    for (const CellInfo& cell : candidates) {
        // Needed when the candidates are still the whole list, because the order is unknown or
        // belongs to the other axis.
        if (side(cell) == 0)
            indexes.push_back(static_cast<int>(&cell - m_CellInfos.data()));
    }
    return indexes;
}

void QXGameCircleScrollView::ScrollRectListener(Vec2) {
    UpdateCheck();
}

// Recycles what has left the window first, so that the second loop can reuse those objects before
// it clones new ones. With refill, cells that already have an object are placed and filled again
// too.
void QXGameCircleScrollView::UpdateCheck(bool refill) {
    const std::uint64_t layout = layout_;
    // Iterates over a copy, as Recycle erases from placed_.
    for (const int index : std::vector(placed_.begin(), placed_.end())) {
        if (IsOutRange(m_CellInfos[index].pos[Axis()]))
            Recycle(index);
        if (WasInterrupted(layout))
            return;
    }

    for (const int index : IndexesInRange()) {
        if (!m_CellInfos[index].obj) {
            const Ref<SceneObject> fresh = GetPoolsObj();
            // Getting an object activates it, and a script run by that may have replaced the
            // layout or served this cell already. The interruption is tested first because the
            // index may no longer exist; the unused object goes back to the pool.
            if (WasInterrupted(layout) || m_CellInfos[index].obj) {
                SetPoolsObj(fresh);
                return;
            }
            m_CellInfos[index].obj = fresh;
            placed_.insert(index);
        } else if (!refill) {
            continue;
        }

        // A copy, since a script may resize m_CellInfos and leave a reference dangling.
        const CellInfo cell = m_CellInfos[index];
        cell.obj->Transform().SetAnchoredPosition(cell.pos);
        // The name has to be in place before Fill, which takes the index from it.
        cell.obj->SetName(std::to_string(index));
        ListenForClicks(cell.obj);
        cell.obj->SetActive(true);
        if (!WasInterrupted(layout))
            Fill(cell.obj);
        if (WasInterrupted(layout))
            return;
    }
}

void QXGameCircleScrollView::UpdateList() {
    CheckShown();
    const std::uint64_t layout = layout_;
    // If a fill callback calls UpdateList again, the inner call fills everything, and the outer
    // one sees the changed number and stops.
    const std::uint64_t update = ++update_;
    for (const int index : std::vector(placed_.begin(), placed_.end())) {
        UpdateCell(index + 1);
        if (WasInterrupted(layout) || update != update_)
            return;
    }
}

// Counts cells from 1, unlike the callbacks, which receive indexes from 0. The subtraction is done
// in 64 bits so that the lowest int cannot overflow before CellAt rejects it.
void QXGameCircleScrollView::UpdateCell(int index) {
    const CellInfo cell = CellAt(std::int64_t{index} - 1);
    if (!IsOutRange(cell.pos[Axis()]))
        Fill(cell.obj);
}

void QXGameCircleScrollView::Fill(Ref<SceneObject> cell) {
    if (!cell)
        return;
    const int index = ParseIndex(cell->Name());
    if (m_FuncCallBackFunc)
        m_FuncCallBackFunc(cell, index);
}

// Objects return from the pool with their listener still attached, so the set of ids prevents a
// second one, which would report each click twice. The index is read from the name at the click
// and thus follows the object to its new cell.
void QXGameCircleScrollView::ListenForClicks(Ref<SceneObject> cell) {
    const Ref<Button> button = cell->GetComponent<Button>();
    if (!button || !m_IsAddedListener.insert(cell.Id().Packed()).second)
        return;
    button->onClick.Add([self = Ref<QXGameCircleScrollView>(this), cell] {
        if (self && cell)
            self->OnClickCell(cell);
    });
}

void QXGameCircleScrollView::OnClickCell(Ref<SceneObject> cell) {
    const std::string_view name = cell->Name();
    // Only the part before a '-' counts: "12-a" gives 12. Without one, find returns npos and the
    // whole name is used.
    const int index = ParseIndex(name.substr(0, name.find('-')));
    if (m_FuncOnClickCallBack)
        m_FuncOnClickCallBack(cell, index);
}

void QXGameCircleScrollView::Recycle(int index) {
    // Both records of the cell are cleared before SetPoolsObj hides the object, as hiding can run
    // scripts.
    placed_.erase(index);
    SetPoolsObj(std::exchange(m_CellInfos[index].obj, nullptr));
}

Ref<SceneObject> QXGameCircleScrollView::GetPoolsObj() {
    Ref<SceneObject> cell;
    // Skips pooled references that no longer lead to an object.
    while (!cell && !poolsObj.empty()) {
        cell = poolsObj.back();
        poolsObj.pop_back();
    }
    RectTransform& content = m_Content->Transform();
    if (!cell) {
        CheckCloneHolder(content, m_CellGameObject);
        cell = Instantiate(m_CellGameObject, content);
    }

    RectTransform& rect = cell->Transform();
    rect.SetParent(content, false);
    rect.SetLocalScale(Vec3(1));
    rect.SetLocalRotation(Quat(1, 0, 0, 0));
    rect.SetLocalPosition(Vec3(0));
    UIUtils::SetActive(cell, true);
    return cell;
}

void QXGameCircleScrollView::SetPoolsObj(Ref<SceneObject> cell) {
    if (!cell)
        return;
    poolsObj.push_back(cell);
    UIUtils::SetActive(cell, false);
}

}  // namespace QXGAME::QXBoard
