/*
 * Gives scripts a QXJson namespace whose Serialize and Deserialize lead straight to the engine's
 * JSON writer and parser.
 */
#include "bindings/Bind.h"
#include "bindings/library/LibraryBindings.h"
#include "platform/base/Json.h"

namespace bindings {

void BindQXJson(lua::State& state) {
    lua::Namespace(state, "QXJson")
        .Static("Serialize", &engine::WriteJson)
        .Static("Deserialize", &engine::ParseJson);
}

}  // namespace bindings
