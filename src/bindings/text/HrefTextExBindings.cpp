#include "bindings/Bind.h"
#include "bindings/OrNothing.h"
#include "bindings/text/TextBindings.h"
#include "ui/text/HrefTextEx.h"

namespace bindings {

void BindHrefTextEx(lua::State& state) {
    using Text = OrNothing<std::string>;

    lua::Class<HrefTextEx>(state, "HrefTextEx")
        .Method("GetAllHrefPosition", &HrefTextEx::GetAllHrefPosition)
        .Method("OnPointerClick",
                [](HrefTextEx& text, std::optional<engine::PointerEventData> event) {
                    if (event)
                        text.OnPointerClick(*event);
                })
        .Method("SetText",
                [](HrefTextEx& text, std::string message, Text link, Text color,
                   HrefTextEx::ClickAction onClick) {
                    text.SetText(message, link.value, color.value, std::move(onClick));
                })
        .Method("SetVerticesDirty", &HrefTextEx::SetVerticesDirty)
        .ReadOnly("EventStrReplace", &HrefTextEx::EventStrReplace);
}

}  // namespace bindings
