#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools/Regex.h"
#include "platform/base/Callback.h"
#include "platform/toolkit/events/Handlers.h"
#include "platform/toolkit/text/Text.h"

/// A text with links, "<a href=name>link</a>", that report clicks. It always shows the last message given to
/// SetText, without the link tags: a text that is assigned in any other way is undone.
class HrefTextEx : public engine::Text, public engine::ClickHandler {
public:
    using ClickAction = engine::Callback<void(int link, engine::Vec2 boxCenter)>;

    struct TextProInfo {
        /// Its first and its last vertex in the text's mesh.
        int startIndex = 0;
        int endIndex = 0;

        std::string name;
        int hrefIndex = 0;

        /// In local coordinates, one for each line. The first reaches a font size above the link.
        std::vector<engine::Rect> boxes;
    };

    enum class eventDataType { None, Enter, Exit, Click };

    std::string EventStrReplace() const { return "{eventStr}"; }

    /// Shows the message with a link `eventStr` in place of each EventStrReplace. The colour is only stored:
    /// links have that of the text.
    void SetText(std::string_view messageStr, std::string_view eventStr, std::string_view eventColor,
                 ClickAction clickAc);

    /// In text order.
    const std::vector<TextProInfo>& Links();

    /// For each link that shows: the x of the centre of its last box and the y of that of its first.
    std::vector<engine::Vec2> GetAllHrefPosition();

    void SetVerticesDirty() override;
    void OnPointerClick(const engine::PointerEventData& event) override;
    void DeclareFields(engine::Fields& fields) override;
    void OnFieldsSet() override;

protected:
    /// The text without its link tags. Replaces the links by those of that text.
    virtual std::string GetOutputText(std::string_view outputText);

    std::string_view ShownText() const override { return m_OutputText; }
    void OnPopulateMesh(engine::Mesh& mesh) override;

private:
    const QXGAME::QXBoard::Regex s_HrefRegex{R"((?s)<a href=([^>\n\s]+)>(.*?)(</a>))"};
    std::string m_OutputText;
    std::vector<TextProInfo> m_HrefInfos;
    std::string s_TextBuilder;
    ClickAction clickAction;
    engine::Action enterAction;
    engine::Action exitAction;
    std::string eventStrColor{kDefaultColor};
    std::string textMessage;
    std::optional<engine::PointerEventData> curEventData;
    eventDataType curEventDataType = eventDataType::None;

    static constexpr std::string_view kDefaultColor = "#FF9900";
};
