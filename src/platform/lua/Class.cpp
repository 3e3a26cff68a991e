/*
 * Passes each binding on to the Registry, under the name given at construction. AddFunction also
 * remembers the function that it added to, because SetDefaults applies to that one.
 */
#include "platform/lua/Class.h"

#include "platform/lua/Registry.h"

namespace engine::lua {

ClassBuilder::ClassBuilder(State& state, std::string name, const std::type_info* type)
    : lua_(state.MainThread()), registry_(state.Classes()), name_(std::move(name)), type_(type) {
    if (!name_.empty())
        registry_.AddClass(name_, type_);
}

void ClassBuilder::AddFunction(const char* name, Member::Kind kind, const Overload& overload) {
    latest_ = &registry_.AddMember(name_, type_, name, kind).function;
    latest_->Add(overload);
}

void ClassBuilder::AddSetter(const char* name, Member::Kind kind, const Overload& overload) {
    // `latest_` stays as it was, so defaults set after this still go to the last function.
    registry_.AddMember(name_, type_, name, kind).setter.Add(overload);
}

void ClassBuilder::SetDefaults(int count) {
    if (!latest_)
        throw StateError(name_ + " has no function to give defaults to");
    latest_->SetDefaults(lua_, count);
}

void ClassBuilder::AddConstant(const char* name) {
    registry_.AddConstant(name_, name);
}

void ClassBuilder::AddField(const char* name) {
    registry_.AddField(name_, name);
}

}  // namespace engine::lua
