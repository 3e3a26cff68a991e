/*
 * Reads template values into fields and copies fields from an original to its clone. The vector
 * types, Color and Rect all go through one reader of number arrays, while copying walks two field
 * lists side by side and redirects handles by means of the CloneMap.
 */
#include "platform/scene/Fields.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// Reads an array of numbers into `targets`. Those beyond the first `required` may be left out.
void LoadNumbers(const FieldSource& source, std::size_t required, std::initializer_list<float*> targets) {
    std::vector<float> numbers;
    LoadField(numbers, source);
    // The count is checked before anything is written, so a wrong one leaves the value as it was.
    // A shorter array that passes keeps the rest: a Color given three numbers retains its alpha.
    if (numbers.size() < required || numbers.size() > targets.size())
        throw FormatError(fmt::format("expected {} numbers", targets.size()));
    for (std::size_t i = 0; i < numbers.size(); ++i)
        *targets.begin()[i] = numbers[i];
}

}  // namespace

// Fields are paired by position, not by name, so both lists must declare the same fields in the
// same order. Those made by View have no copy function and are skipped.
void Fields::CopyFrom(const Fields& original, const CloneMap& copies) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].copy)
            fields_[i].copy(fields_[i].value, original.fields_[i].value, copies);
    }
}

void LoadField(bool& value, const FieldSource& source) {
    value = source.ToBool();
}

void LoadField(std::string& value, const FieldSource& source) {
    value = source.ToText();
}

void LoadField(Vec2& value, const FieldSource& source) {
    LoadNumbers(source, 2, {&value.x, &value.y});
}

void LoadField(Vec3& value, const FieldSource& source) {
    LoadNumbers(source, 2, {&value.x, &value.y, &value.z});
}

void LoadField(Vec4& value, const FieldSource& source) {
    LoadNumbers(source, 4, {&value.x, &value.y, &value.z, &value.w});
}

void LoadField(Quat& value, const FieldSource& source) {
    LoadNumbers(source, 4, {&value.x, &value.y, &value.z, &value.w});
}

void LoadField(Color& value, const FieldSource& source) {
    LoadNumbers(source, 3, {&value.r, &value.g, &value.b, &value.a});
}

void LoadField(Rect& value, const FieldSource& source) {
    LoadNumbers(source, 4, {&value.x, &value.y, &value.width, &value.height});
}

void LoadField(Prototype& value, const FieldSource& source) {
    value = source.IsNull() ? Prototype() : source.ToPrototype();
}

void CopyField(Prototype& to, Prototype& from, const CloneMap& copies) {
    // A root inside the cloned tree is replaced by its copy and one outside it stays; the owner is
    // carried over unchanged.
    to = Prototype(copies.CopyOf(from.Root()), from.Owner());
}

}  // namespace engine
