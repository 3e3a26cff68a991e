/*
 * The whole store lives in memory: the first use reads the file, and after that the getters and
 * setters work on three tables, one for each type. A setter also marks the store as changed and
 * sets a time for saving, which SaveIfDue compares with the clock. Save writes all the tables at
 * once.
 */
#include "platform/scene/Preferences.h"

#include <bit>
#include <map>

#include "platform/base/Files.h"
#include "platform/base/JsonRecords.h"
#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/scene/Application.h"
#include "platform/scene/Clock.h"

namespace engine {
namespace {

constexpr double kSaveDelaySeconds = 1;

template <class T>
using Table = std::map<std::string, T>;

struct Values {
    Table<std::string> strings;
    Table<std::int32_t> ints;
    Table<std::uint32_t> floatBits;  // JSON has no number for an infinity or a NaN.
};
BOOST_DESCRIBE_STRUCT(Values, (), (strings, ints, floatBits))

struct Store {
    std::optional<Values> values;
    bool changed = false;
    std::optional<double> saveAt;
};

std::string FilePath() {
    return Application::PersistentDataPath() + "/preferences.json";
}

Values& Loaded() {
    auto& values = NeverDestroyed<Store>().values;
    if (values)
        return *values;
    // Filled before the file is read, so a missing or unusable file is tried once and not at every
    // access. The tables are replaced only after parsing has succeeded.
    values.emplace();
    try {
        if (FileExists(FilePath()))
            values = ParseRecord<Values>(AsText(ReadFile(FilePath())));
    } catch (const Error& error) {
        LogWarning(FilePath() + " is unusable, so the preferences start empty: " + error.what());
    }
    return *values;
}

// Result is separate from T so that strings can have an empty optional as their fallback.
template <class T, class Result>
Result Get(Table<T> Values::*table, const std::string& key, Result fallback) {
    const Table<T>& entries = Loaded().*table;
    const auto found = entries.find(key);
    return found != entries.end() ? found->second : fallback;
}

template <class T>
void Set(Table<T> Values::*table, const std::string& key, T value) {
    Values& values = Loaded();
    // Erasing the key from every table keeps it to one type: after SetFloat and then SetInt on
    // "volume", GetFloat gives its fallback.
    values.strings.erase(key);
    values.ints.erase(key);
    values.floatBits.erase(key);
    (values.*table)[key] = std::move(value);

    Store& store = NeverDestroyed<Store>();
    store.changed = true;
    // Later changes do not push the time back. Changes at 10.0 and 10.9 seconds are both written
    // by the first check from 11.0 on, so steady changes cannot put off saving for ever.
    if (!store.saveAt)
        store.saveAt = Clock::RealTime() + kSaveDelaySeconds;
}

}  // namespace

void Preferences::SetString(const std::string& key, std::string value) {
    Set(&Values::strings, key, std::move(value));
}

void Preferences::SetInt(const std::string& key, std::int32_t value) {
    Set(&Values::ints, key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    // The exact bits are stored, so 1.0f becomes 1065353216 and comes back unchanged.
    Set(&Values::floatBits, key, std::bit_cast<std::uint32_t>(value));
}

std::optional<std::string> Preferences::GetString(const std::string& key,
                                                  std::optional<std::string> fallback) {
    return Get(&Values::strings, key, std::move(fallback));
}

std::int32_t Preferences::GetInt(const std::string& key, std::int32_t fallback) {
    return Get(&Values::ints, key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return std::bit_cast<float>(Get(&Values::floatBits, key, std::bit_cast<std::uint32_t>(fallback)));
}

void Preferences::Save() {
    Store& store = NeverDestroyed<Store>();
    // Cleared even if the write then fails, so SaveIfDue does not retry in every frame. The
    // changed flag stays set, and the next Set makes a new time.
    store.saveAt.reset();
    if (store.changed)
        store.changed =
            !RunLoggingErrors([] { WriteFileAtomically(FilePath(), AsBytes(WriteJson(ToJson(Loaded())))); });
}

void Preferences::SaveIfDue() {
    const Store& store = NeverDestroyed<Store>();
    if (store.saveAt && Clock::RealTime() >= *store.saveAt)
        Save();
}

}  // namespace engine
