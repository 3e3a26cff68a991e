/*
 * Imitates the Java side with tables of functions and values, keyed by name. The constructor of
 * OfflineRuntime fills them, and opening a class, calling a method or reading a field then goes
 * through LookUp, which throws for a name that its table lacks. A permission call returns no
 * answer itself: RefusePermissions posts it as a message to the object that receives native
 * results.
 */
#include "platform/android/OfflineRuntime.h"

#include <functional>
#include <map>
#include <string_view>

#include <fmt/core.h>

#include "platform/android/Names.h"
#include "platform/base/Json.h"
#include "platform/scene/Messages.h"

namespace engine::android {
namespace {

constexpr std::int32_t kFailure = 1;

// Returns a reference to the entry in the table, or throws an ArgumentError that lists the names
// it does have. Asking the activity for "Foo" gives: the activity has no method "Foo"; it has
// EnsurePermissionBridge. For an empty table the list is left out.
template <class Table>
const auto& LookUp(const Table& table, std::string_view owner, std::string_view kind,
                   const std::string& name) {
    if (const auto found = table.find(name); found != table.end())
        return found->second;
    std::string known;
    for (const auto& entry : table)
        known += (known.empty() ? "; it has " : ", ") + entry.first;
    throw ArgumentError(fmt::format("{} has no {} \"{}\"{}", owner, kind, name, known));
}

/// No object has state of its own, so one handle serves for a class and for all its instances.
struct OfflineClass final : Handle {
    using Method = std::function<Value(const Arguments&)>;

    explicit OfflineClass(std::string className) : name(std::move(className)) {}

    Value Call(const std::string& method, const Arguments& arguments) override {
        return LookUp(methods, name, "method", method)(arguments);
    }

    Value CallStatic(const std::string& method, const Arguments& arguments) override {
        return LookUp(staticMethods, name, "static method", method)(arguments);
    }

    Value GetStatic(const std::string& field) override {
        return LookUp(staticFields, name, "static field", field);
    }

    std::string name;
    std::map<std::string, Method> methods;
    std::map<std::string, Method> staticMethods;
    std::map<std::string, Value> staticFields;
};

// Expects exactly one argument, a string, and throws before posting anything if it gets something
// else. The request is echoed unparsed in extra_json, so even a malformed one is answered.
Value RefusePermissions(const char* method, const Arguments& arguments) {
    const auto* request = arguments.size() == 1 ? std::get_if<std::string>(&arguments.front()) : nullptr;
    if (!request)
        throw ArgumentError(fmt::format("{} takes one text", method));
    const Json answer = {{"method", method},
                         {"granted", false},
                         {"retCode", kFailure},
                         {"retMsg", "The permission service is not available"},
                         {"extra_json", *request}};
    Messages::Post(kResultObject, kResultMethod, WriteJson(answer));
    return {};
}

class OfflineRuntime final : public Runtime {
public:
    OfflineRuntime() {
        const auto activity = std::make_shared<OfflineClass>("the activity");
        activity->methods[kEnsurePermissionBridge] = [](const Arguments&) { return Value(); };
        // Stored in the Value as a pointer to Handle, the type that CurrentActivity expects.
        Define(kPlayerClass).staticFields[kCurrentActivityField] = activity;

        OfflineClass& plugIn = Define(kPermissionClass);
        // Binding the name lets one function serve all three methods, while each answer still
        // tells which was called.
        for (const char* method : {kRequestPermissions, kGetPermissions, kSkipPermissions})
            plugIn.staticMethods[method] = std::bind_front(RefusePermissions, method);

        Define(kInstallerClass).staticMethods[kInstallApk] = [](const Arguments&) { return Value(kFailure); };
    }

    std::shared_ptr<Handle> OpenClass(const std::string& name) override {
        return LookUp(classes_, "the offline Java runtime", "class", name);
    }

    std::shared_ptr<Handle> NewObject(const std::string& className) override { return OpenClass(className); }

private:
    OfflineClass& Define(const std::string& name) {
        // The map owns the class, so the reference stays valid while the constructor adds others.
        return *(classes_[name] = std::make_shared<OfflineClass>(name));
    }

    std::map<std::string, std::shared_ptr<OfflineClass>> classes_;
};

}  // namespace

std::shared_ptr<Runtime> MakeOfflineRuntime() {
    return std::make_shared<OfflineRuntime>();
}

}  // namespace engine::android
