/*
 * Strips the link tags from a message, shows what remains and maps clicks back to the links.
 * SetText stores the message and calls SetVerticesDirty, which hands it to the base class and has
 * GetOutputText cut out the tags and note each link's vertices. When the mesh is built,
 * OnPopulateMesh measures those vertices into boxes, which OnPointerClick then tests. Between
 * these two steps the links have no boxes, so readers go through Links().
 */
#include "ui/text/HrefTextEx.h"

#include <algorithm>
#include <utility>

#include <glm/common.hpp>

#include "core/tools/TextEncoding.h"
#include "platform/base/Strings.h"
#include "platform/scene/Fields.h"
#include "platform/toolkit/text/RichText.h"

using engine::Rect;
using engine::Vec2;

namespace {

/// Finds the vertices that belong to a place in a text, in which tags and line breaks have none.
class VertexIndex {
public:
    VertexIndex(std::string_view text, const engine::TextFormat& format)
        : quads_(engine::ParseRichText(text, format)) {
        std::erase_if(quads_,
                      [](const engine::StyledCharacter& character) { return character.code == U'\n'; });
    }

    /// How many vertices the bytes before the offset make.
    int At(std::size_t offset) const {
        // Counts the characters that start before the offset, four vertices each; the binary
        // search needs them in text order. In "a\nb" with offset 2, one character lies before it,
        // so the result is 4.
        const auto next = std::ranges::lower_bound(quads_, offset, {}, &engine::StyledCharacter::offset);
        return 4 * static_cast<int>(next - quads_.begin());
    }

private:
    std::vector<engine::StyledCharacter> quads_;
};

std::vector<Rect> HitBoxes(const HrefTextEx::TextProInfo& link, std::span<const engine::Vertex> vertices,
                           int fontSize) {
    const auto count = static_cast<int>(vertices.size());
    // A link can start beyond the mesh's last vertex; reading its first vertex below would then
    // leave the span.
    if (link.startIndex >= count)
        return {};

    std::vector<Rect> boxes;
    Vec2 min = Vec2(vertices[link.startIndex].position) + Vec2(0, fontSize);
    Vec2 max = min;
    const auto finishBox = [&] { boxes.push_back({min.x, min.y, max.x - min.x, max.y - min.y}); };
    // endIndex names the link's last vertex, which the loop leaves out: the other three corners of
    // an upright quad span it already.
    for (int i = link.startIndex; i < std::min(link.endIndex, count); ++i) {
        const Vec2 point = vertices[i].position;
        if (point.x < min.x) {  // The text has wrapped.
            finishBox();
            min = max = point;
        }
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    finishBox();
    return boxes;
}

}  // namespace

void HrefTextEx::SetText(std::string_view messageStr, std::string_view eventStr, std::string_view eventColor,
                         ClickAction clickAc) {
    textMessage = engine::ReplaceAll(messageStr, EventStrReplace(),
                                     "<a href=ClickText>" + std::string(eventStr) + "</a>");
    clickAction = std::move(clickAc);
    eventStrColor = engine::Trim(eventColor).empty() ? kDefaultColor : eventColor;
    // Reads textMessage, so the new message has to be stored first.
    SetVerticesDirty();
    CurrentMesh();
}

const std::vector<HrefTextEx::TextProInfo>& HrefTextEx::Links() {
    CurrentMesh();  // A refresh leaves the links without boxes until the mesh is built.
    return m_HrefInfos;
}

std::vector<Vec2> HrefTextEx::GetAllHrefPosition() {
    std::vector<Vec2> positions;
    for (const TextProInfo& link : Links()) {
        if (!link.boxes.empty())
            positions.emplace_back(link.boxes.back().Center().x, link.boxes.front().Center().y);
    }
    return positions;
}

void HrefTextEx::SetVerticesDirty() {
    Text::SetVerticesDirty();
    if (GetText() != textMessage)
        Text::SetText(textMessage);  // Which comes back here.
    else
        m_OutputText = GetOutputText(GetText());
}

void HrefTextEx::OnPointerClick(const engine::PointerEventData& event) {
    curEventData = event;
    curEventDataType = eventDataType::Click;
    // The boxes are in local coordinates, so the click is brought there too.
    const Vec2 point = Transform().InverseTransformPoint({event.position, 0});
    for (const TextProInfo& link : Links()) {
        for (const Rect& box : link.boxes) {
            if (!box.Contains(point))
                continue;
            if (clickAction)
                clickAction(link.hrefIndex, box.Center());
            return;  // The callback may have replaced the links.
        }
    }
    curEventDataType = eventDataType::None;
}

void HrefTextEx::DeclareFields(engine::Fields& fields) {
    Text::DeclareFields(fields);
    fields("eventStrColor", eventStrColor);
    fields("textMessage", textMessage);
}

void HrefTextEx::OnFieldsSet() {
    // Loading writes the fields directly, past SetText, so the message is passed on here.
    SetVerticesDirty();
}

std::string HrefTextEx::GetOutputText(std::string_view outputText) {
    // The matches and the pointer to the text not yet copied refer to this string, so it must
    // outlive the loop.
    const std::string text = QXGAME::QXBoard::DecodeUtf8(engine::AsBytes(outputText));
    s_TextBuilder.clear();
    m_HrefInfos.clear();

    std::vector<std::pair<std::size_t, std::size_t>> linkBytes;
    const char* copied = text.data();
    // For "Go " followed by a link "now", the result is "Go now" and the link takes bytes 3 to 6,
    // end excluded. Below, these become startIndex 12 and endIndex 23.
    for (const auto& groups : s_HrefRegex.Matches(text)) {
        s_TextBuilder.append(copied, groups[0].data());
        linkBytes.emplace_back(s_TextBuilder.size(), s_TextBuilder.size() + groups[2].size());
        m_HrefInfos.push_back(
            {.name = std::string(groups[1]), .hrefIndex = static_cast<int>(m_HrefInfos.size())});
        s_TextBuilder += groups[2];
        copied = groups[0].data() + groups[0].size();
    }
    s_TextBuilder.append(copied, text.data() + text.size());

    // Waits for the finished string, because the vertex count before a link depends on the rich
    // text parsed from the whole of it.
    const VertexIndex vertices(s_TextBuilder, Format());
    for (TextProInfo& link : m_HrefInfos) {
        link.startIndex = vertices.At(linkBytes[link.hrefIndex].first);
        link.endIndex = vertices.At(linkBytes[link.hrefIndex].second) - 1;
    }
    return s_TextBuilder;
}

void HrefTextEx::OnPopulateMesh(engine::Mesh& mesh) {
    // The base class has to fill the mesh first, as the boxes are measured from its vertices.
    Text::OnPopulateMesh(mesh);
    for (TextProInfo& link : m_HrefInfos)
        link.boxes = HitBoxes(link, mesh.Vertices(), Format().fontSize);
}
