/*
 * Turns the hooks of a component into text that tests can compare. Every hook goes through Record,
 * which adds the call to a log shared by all probes and then runs the reaction stored under the
 * same text. TakeCalls returns the log and empties it.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/scene/World.h"

namespace test {

/// Records its hooks as "name.hook ", and runs what a test has put under that same text.
class Probe : public engine::Component {
public:
    static inline std::map<std::string, std::function<void(Probe&)>> reactions;

    static std::string TakeCalls() { return std::exchange(calls_, {}); }

    static engine::Ref<Probe> Make(std::string name, engine::Ref<engine::RectTransform> parent = nullptr) {
        return engine::World::Create(std::move(name), parent)->AddComponent<Probe>();
    }

    void Record(const std::string& hook) {
        const std::string call = Name() + "." + hook;
        calls_ += (calls_.empty() ? "" : " ") + call;
        // Taken out before it runs, so a reaction runs once, and may destroy the probe or cause
        // the same hook again without calling itself.
        if (const auto reaction = reactions.extract(call))
            reaction.mapped()(*this);
    }

private:
    void Awake() override { Record("awake"); }
    void OnEnable() override { Record("enable"); }
    void Start() override { Record("start"); }
    void Update() override { Record("update"); }
    void LateUpdate() override { Record("late"); }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override { Record("destroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Record("quit"); }

    bool OnMessage(std::string_view method, const std::string& argument) override {
        // Logs the argument in place of a hook name, even for a method that it then reports as
        // unknown.
        Record(argument);
        return method == "Known";
    }

    static inline std::string calls_;
};

}  // namespace test
