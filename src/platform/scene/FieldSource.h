#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/scene/Prototype.h"

namespace engine {

class Fields;

/// One value of a template, which a field reads as what it needs. A value that is not that is a FormatError.
class FieldSource {
public:
    virtual ~FieldSource() = default;

    virtual bool IsNull() const = 0;
    virtual bool ToBool() const = 0;
    virtual double ToNumber() const = 0;
    virtual std::string ToText() const = 0;

    /// The asset at a project path, loaded as that class.
    virtual std::shared_ptr<Asset> ToAsset(const std::type_info& type) const = 0;

    /// The object at a path from the one that carries the component. Its components already exist.
    virtual Ref<SceneObject> ToObject() const = 0;

    /// A template or an object, whichever the path names.
    virtual Prototype ToPrototype() const = 0;

    virtual void ForEachItem(const std::function<void(const FieldSource&)>& visit) const = 0;

    /// Loads each of the fields for which this record has a key, in the order of the fields.
    virtual void Fill(const Fields& fields) const = 0;
};

}  // namespace engine
