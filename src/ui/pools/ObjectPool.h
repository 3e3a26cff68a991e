#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Log.h"

namespace QXGAME::QXBoard {

/// A free list of plain objects. It makes none itself: they enter through RecycleToPool. After ClearCache
/// every operation throws StateError.
template <class T>
class ObjectPool {
public:
    using Element = std::shared_ptr<T>;
    using ElementAction = engine::Callback<void(const Element&)>;

    /// For the owner to keep; the pool never changes it.
    std::int32_t countAll = 0;

    /// Either callback may be empty.
    ObjectPool(ElementAction actionOnGet, ElementAction actionOnRelease)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    std::int32_t countInactive() { return static_cast<std::int32_t>(Idle().size()); }
    std::int32_t countActive() { return countAll - countInactive(); }

    /// The element that was returned last, or null.
    Element NextAvailable() {
        if (Idle().empty())
            return nullptr;
        Element element = std::move(Idle().back());
        Idle().pop_back();
        if (m_ActionOnGet)
            m_ActionOnGet(element);
        return element;
    }

    /// Returning the same element twice in a row logs an error, and leaves it in the pool twice.
    void RecycleToPool(Element element) {
        if (!Idle().empty() && Idle().back() == element)
            engine::LogError("Internal error. Trying to destroy object that is already released to pool.");
        if (m_ActionOnRelease)
            m_ActionOnRelease(element);
        Idle().push_back(std::move(element));
    }

    void ClearCache() {
        Idle();
        availableObjStack.reset();
    }

private:
    std::vector<Element>& Idle() {
        if (!availableObjStack)
            throw engine::StateError("the pool has been cleared");
        return *availableObjStack;
    }

    std::optional<std::vector<Element>> availableObjStack{std::in_place};
    ElementAction m_ActionOnGet;
    ElementAction m_ActionOnRelease;
};

}  // namespace QXGAME::QXBoard
