#pragma once

#include "platform/scene/Application.h"
#include "platform/scene/World.h"

namespace QXGAME::QXBoard {

/// The base of the managers that live on a scene object. Nothing keeps a second T from existing; the one that
/// was found first stays the instance until it is destroyed or the application quits.
template <class T, class Base = engine::Component>
class MonoSingleton : public Base {
public:
    /// The T on an active object, left where it is, or else a new one on an object of its own that is kept
    /// across scenes. Nothing once the application has stopped playing.
    static engine::Ref<T> Instance() {
        if (!instance)
            instance = engine::World::FindComponent<T>();
        if (!instance && engine::Application::IsPlaying()) {
            const auto object = engine::World::Create("INSTANCE_" + engine::ComponentTypeOf<T>().fullName);
            engine::World::KeepAcrossScenes(*object);
            instance = object->template AddComponent<T>();
        }
        return instance;
    }

    static engine::Ref<T> CreateSingleton() { return Instance(); }

protected:
    void OnApplicationQuit() override { instance = nullptr; }

private:
    static inline engine::Ref<T> instance;
};

}  // namespace QXGAME::QXBoard
