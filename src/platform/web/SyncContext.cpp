/*
 * Keeps one context pointer per thread: MakeCurrent sets it, and Current returns it or throws
 * while it is null.
 */
#include "platform/web/SyncContext.h"

#include "platform/base/Errors.h"

namespace engine {
namespace {

thread_local SyncContext* current = nullptr;

}  // namespace

void SyncContext::MakeCurrent() {
    current = this;
}

SyncContext& SyncContext::Current() {
    if (!current)
        throw StateError("this thread has no synchronisation context");
    return *current;
}

}  // namespace engine
