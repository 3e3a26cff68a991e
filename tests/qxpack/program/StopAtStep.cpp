// Preloaded into a program, ends it with SIGKILL just before its Nth call that renames or removes a file or a
// folder, where N is the environment's QX_STOP_AT_STEP. Those calls are the moments at which what lies on the
// disk changes, so stopping before each in turn tries every state that a kill can leave behind.

#include <atomic>
#include <csignal>
#include <cstdlib>

#include <dlfcn.h>

namespace {

void Step() {
    static const long stopAt = [] {
        const char* text = std::getenv("QX_STOP_AT_STEP");
        return text ? std::atol(text) : 0;
    }();
    static std::atomic<long> steps = 0;
    if (++steps == stopAt)
        std::raise(SIGKILL);
}

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int rename(const char* from, const char* to) {
    Step();
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    Step();
    static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
    return next(fromFolder, from, toFolder, to);
}

int remove(const char* path) {
    Step();
    static const auto next = Next<int (*)(const char*)>("remove");
    return next(path);
}

int unlink(const char* path) {
    Step();
    static const auto next = Next<int (*)(const char*)>("unlink");
    return next(path);
}

int unlinkat(int folder, const char* path, int flags) {
    Step();
    static const auto next = Next<int (*)(int, const char*, int)>("unlinkat");
    return next(folder, path, flags);
}

int rmdir(const char* path) {
    Step();
    static const auto next = Next<int (*)(const char*)>("rmdir");
    return next(path);
}
}
