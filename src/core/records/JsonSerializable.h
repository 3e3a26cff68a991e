#pragma once

#include <span>
#include <string>
#include <string_view>

namespace boost::json {
class object;
class value;
}  // namespace boost::json

namespace QXGAME {

struct JsonProperty;

/// The base of records that are filled from JSON, converting loosely ("7" and 7.0 both fill an integer), and
/// written back. A record lists its properties in MappedProperties (see JsonInfo.h). One that is to be made
/// from JSON, or nested in another, has a constructor that calls Fill: a base's constructor could not reach
/// them.
class JsonSerializable {
public:
    virtual ~JsonSerializable() = default;

    /// Sets the properties whose keys the object has, in their order, and leaves the others. Anything but a
    /// JSON object is an ArgumentError. A value that does not convert throws, and the earlier ones stay set.
    void Fill(std::string_view json);
    void Fill(const boost::json::value& json);

    /// The properties that are not null: by name, and by JSON key.
    boost::json::object JsonDict() const;
    boost::json::object JsonKeyDict() const;

    /// JsonKeyDict as text.
    std::string ToString() const;

    /// JsonDict as text.
    std::string ToJsonString() const;

    /// One list for the type, which lasts as long as the process.
    virtual std::span<const JsonProperty> MappedProperties() const;
};

}  // namespace QXGAME
