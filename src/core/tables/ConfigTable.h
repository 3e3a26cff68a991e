#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Platform.h"
#include "core/files/FileToolsJson.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/TypeName.h"

namespace QXGAME::QXBoard {

// A record's texts and lists are absent unless the file has them.
using ConfigText = std::optional<std::string>;
template <class Element>
using ConfigList = std::optional<std::vector<Element>>;

/// The root object of a table's file.
template <class Data>
struct ConfigContent {
    std::optional<Data> mData;

    BOOST_DESCRIBE_CLASS(ConfigContent, (), (mData), (), ())
};

template <class Record>
using ListContent = ConfigContent<std::vector<Record>>;
template <class Record>
using KeyedContent = ConfigContent<engine::OrderedMap<std::int32_t, Record>>;

/// The reader behind every configuration table. The file is named after the class `Table`. Main thread only.
template <class Table, class Content>
class ConfigTable {
public:
    /// Null while the file is missing or unreadable, and then the next call tries again. Once read, the table
    /// stays the same for the rest of the run.
    static const auto* GetData() {
        if (!mContent) {
            const std::string name = engine::ShortTypeName(typeid(Table));
            FileTools::ReadJsonFile(mContent,
                                    Platform::GAME_DEFAULT_CONFIG_PATH() + "/" + name + ".json.txt");
        }
        return mContent && mContent->mData ? &*mContent->mData : nullptr;
    }

private:
    static inline std::optional<Content> mContent;
};

}  // namespace QXGAME::QXBoard
