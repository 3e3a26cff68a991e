/*
 * Registers the tutorial mask QXGuideMask and its event filter EventPenetrate with a Lua state.
 * The methods that put up a mask are wrapped by Show, which swaps their parameter types for ones
 * that also accept a missing value. The remaining methods are bound as they are and get no such
 * leniency.
 */
#include "bindings/guides/GuideBindings.h"

#include "bindings/OrNothing.h"
#include "ui/guide/QXGuideMask.h"

namespace bindings {
namespace {

using namespace engine;

// A parameter that is exactly a Target becomes OrNothing of the bare type, without const or
// reference; one of any other type becomes TextOrNothing.
template <class T>
using Lenient = std::conditional_t<std::same_as<T, GuideMaskBase::Target>, OrNothing<std::remove_cvref_t<T>>,
                                   TextOrNothing<T>>;

/// A tutorial may well point at something that has just been closed, or have nothing to say.
template <class... Parameters>
auto Show(void (GuideMaskBase::*show)(Parameters...)) {
    // Parameters is deduced from the method pointer, so the lambda takes as many arguments as the
    // method. The deduction needs a method declared in GuideMaskBase: once QXGuideMask declares
    // its own version, the pointer has another type and no longer fits.
    return [show](QXGuideMask& mask, Lenient<Parameters>... arguments) { (mask.*show)(arguments...); };
}

}  // namespace

void BindEventPenetrate(lua::State& state) {
    lua::Class<EventPenetrate>(state, "EventPenetrate")
        .Method("SetTargetImage",
                [](EventPenetrate& filter, Lenient<GuideMaskBase::Target> target) {
                    filter.SetTargetImage(target);
                })
        // Every canvas lies directly on the screen, so the camera that scripts pass has no part to play.
        .Method("IsRaycastLocationValid",
                [](const EventPenetrate& filter, Vec2 point, lua::Value /*camera*/) {
                    return filter.IsRaycastLocationValid(point);
                });
}

void BindQXGuideMask(lua::State& state) {
    // The two zeros belong to GetTargetCenter, registered just before them, and not to
    // GetTargetRad after them.
    lua::Class<QXGuideMask>(state, "QXGuideMask")
        .StaticReadOnly("Instance", &QXGuideMask::Instance)
        .Property("InstanceGuide", &QXGuideMask::InstanceGuide)
        .Method("ShowGuideMask", &QXGuideMask::ShowGuideMask)
        .Method("CreateMaskClick", &QXGuideMask::CreateMaskClick)
        .Method("CreateCircleMask", Show(&QXGuideMask::CreateCircleMask))
        .Method("CreateCircleMaskoffset", Show(&QXGuideMask::CreateCircleMaskoffset))
        .Method("CreateCircleMaskPos", Show(&QXGuideMask::CreateCircleMaskPos))
        .Method("CreateBakeMask", Show(&QXGuideMask::CreateBakeMask))
        .Method("ShowBackBtn", Show(&QXGuideMask::ShowBackBtn))
        .Method("CreateRectangleMaskRect", Show(&QXGuideMask::CreateRectangleMaskRect))
        .Method("CreateRectangleMask", Show(&QXGuideMask::CreateRectangleMask))
        .Method("SetFalseGuide", &QXGuideMask::SetFalseGuide)
        .Method("GetGuide", &QXGuideMask::GetGuide)
        .Method("SetTargetNil", &QXGuideMask::SetTargetNil)
        .Method("CloseGuideMask", &QXGuideMask::CloseGuideMask)
        .Method("GetTargetCenter", &QXGuideMask::GetTargetCenter)
        .Defaults(0.0f, 0.0f)
        .Method("GetTargetRad", &QXGuideMask::GetTargetRad);
}

}  // namespace bindings
