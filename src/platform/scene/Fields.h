#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Errors.h"
#include "platform/scene/FieldSource.h"

namespace engine {

/// The copy that a clone has made of each original.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { copies_.emplace(&original, &copy); }

    /// A handle that points outside the cloned tree stays as it is.
    template <class T>
    Ref<T> CopyOf(Ref<T> original) const {
        const auto found = copies_.find(original.Get());
        return found != copies_.end() ? Ref<T>(static_cast<T*>(found->second)) : original;
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

/// The fields of one component, named once for templates and clones alike:
///
///     void Door::DeclareFields(Fields& fields) {
///         Component::DeclareFields(fields);
///         fields("speed", speed_);
///     }
///
/// A field is a bool, a number, an enumeration, a string, a vector type, a Color, a Rect, a Ref, a shared_ptr
/// to an asset, a Prototype, a struct with a DeclareFields of its own, or a std::vector of any of these.
class Fields {
public:
    struct Field {
        std::string_view name;
        std::function<void(const FieldSource&)> load;
        void* value = nullptr;
        void (*copy)(void* to, void* from, const CloneMap&) = nullptr;
    };

    template <class T>
    static Fields Of(T& holder) {
        Fields fields;
        holder.DeclareFields(fields);
        return fields;
    }

    template <class T>
    void operator()(std::string_view name, T& value);

    /// Another name for state that other fields hold: a template may set it, and a clone has nothing to copy.
    template <class T>
    void View(std::string_view name, std::function<void(T)> set);

    const std::vector<Field>& All() const { return fields_; }

    /// `original` must come from the same class.
    void CopyFrom(const Fields& original, const CloneMap& copies) const;

private:
    std::vector<Field> fields_;
};

void LoadField(bool& value, const FieldSource& source);
void LoadField(std::string& value, const FieldSource& source);
void LoadField(Vec2& value, const FieldSource& source);
void LoadField(Vec3& value, const FieldSource& source);
void LoadField(Vec4& value, const FieldSource& source);
void LoadField(Quat& value, const FieldSource& source);
void LoadField(Color& value, const FieldSource& source);
void LoadField(Rect& value, const FieldSource& source);
void LoadField(Prototype& value, const FieldSource& source);

template <class T>
void LoadField(T& value, const FieldSource& source) {
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        LoadField(number, source);
        value = static_cast<T>(number);
    } else if constexpr (std::is_arithmetic_v<T>) {
        static_assert(std::is_floating_point_v<T> || sizeof(T) <= 4,
                      "a double does not hold every such integer");
        const double number = source.ToNumber();
        if (!(number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max()))
            throw FormatError("the number is out of range");
        if (std::is_integral_v<T> && number != std::trunc(number))
            throw FormatError("expected an integer");
        value = static_cast<T>(number);
    } else {
        source.Fill(Fields::Of(value));
    }
}

template <class T>
void LoadField(Ref<T>& value, const FieldSource& source) {
    if (source.IsNull())
        value = nullptr;
    else if constexpr (std::same_as<T, SceneObject>)
        value = source.ToObject();
    else if (!(value = source.ToObject()->GetComponent<T>()))
        throw FormatError("\"" + source.ToText() + "\" has no " + ShortTypeName(typeid(T)));
}

template <class T>
void LoadField(std::shared_ptr<T>& value, const FieldSource& source) {
    value = source.IsNull() ? nullptr : std::dynamic_pointer_cast<T>(source.ToAsset(typeid(T)));
}

template <class T>
void LoadField(std::vector<T>& values, const FieldSource& source) {
    values.clear();
    source.ForEachItem([&](const FieldSource& item) { LoadField(values.emplace_back(), item); });
}

void CopyField(Prototype& to, Prototype& from, const CloneMap& copies);

template <class T>
void CopyField(T& to, T& from, const CloneMap& copies) {
    if constexpr (requires(Fields fields) { to.DeclareFields(fields); })
        Fields::Of(to).CopyFrom(Fields::Of(from), copies);
    else
        to = from;
}

template <class T>
void CopyField(Ref<T>& to, Ref<T>& from, const CloneMap& copies) {
    to = copies.CopyOf(from);
}

template <class T>
void CopyField(std::vector<T>& to, std::vector<T>& from, const CloneMap& copies) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i)
        CopyField(to[i], from[i], copies);
}

template <class T>
void Fields::operator()(std::string_view name, T& value) {
    fields_.push_back({name, [&value](const FieldSource& source) { LoadField(value, source); }, &value,
                       [](void* to, void* from, const CloneMap& copies) {
                           CopyField(*static_cast<T*>(to), *static_cast<T*>(from), copies);
                       }});
}

template <class T>
void Fields::View(std::string_view name, std::function<void(T)> set) {
    fields_.push_back({name, [set = std::move(set)](const FieldSource& source) {
                           T value{};
                           LoadField(value, source);
                           set(std::move(value));
                       }});
}

}  // namespace engine
