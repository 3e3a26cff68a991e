/*
 * Draws one Dear ImGui window with a toolbar above a scrolling list, built anew on each call. The
 * pressed button travels back as a return value, so that the caller's action runs after End and
 * not halfway through the window.
 */
#include "ui/logviewer/LogWindow.h"

#include <imgui.h>

#include "platform/render/gui/ImmediateGui.h"
#include "platform/scene/Screen.h"

using namespace engine;

namespace {

/// Large enough for a finger.
ImVec2 ButtonSize() {
    return {56 * ImmediateGui::Scale(), 48 * ImmediateGui::Scale()};
}

bool LockButton(const std::shared_ptr<Texture>& image) {
    // The corners {0, 1} and {1, 0} flip the image vertically. The final 0 removes the padding, so
    // that the image button is as large as the others.
    const bool pressed =
        IsAlive(image) ? ImGui::ImageButton(ImmediateGui::TextureId(image), ButtonSize(), {0, 1}, {1, 0}, 0)
                       : ImGui::Button("Lock", ButtonSize());
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("Lock all Level");
    return pressed;
}

LogWindowButton DrawToolbar(const std::shared_ptr<Texture>& lockImage) {
    LogWindowButton pressed = LogWindowButton::None;
    if (ImGui::Button("Clear", ButtonSize()))
        pressed = LogWindowButton::Clear;
    ImGui::SameLine();
    if (LockButton(lockImage))
        pressed = LogWindowButton::Lock;
    // Puts Close at the right edge: in a region that ends at 800, a button 56 wide starts at 744.
    ImGui::SameLine(ImGui::GetContentRegionMax().x - ButtonSize().x);
    if (ImGui::Button("Close", ButtonSize()))
        pressed = LogWindowButton::Close;
    return pressed;
}

ImVec4 ColorOf(LogLevel level) {
    if (level == LogLevel::Error)
        return {1, 0.4f, 0.4f, 1};
    return level == LogLevel::Warning ? ImVec4(1, 0.85f, 0.3f, 1) : ImVec4(1, 1, 1, 1);
}

void DrawEntries(std::span<const LogHistory::Entry> entries) {
    ImGui::BeginChild("Entries");
    ImGui::PushTextWrapPos();
    for (const auto& [level, text] : entries) {
        ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(level));
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
        ImGui::PopStyleColor();
        // Asks about the item drawn last, so it must come before the Separator. Characters are
        // requested just for text in view, not for the whole history.
        if (ImGui::IsItemVisible())
            ImmediateGui::RequestCharacters(text);
        ImGui::Separator();
    }
    ImGui::PopTextWrapPos();

    // A finger drags the list. Left at its end, the list follows what is logged.
    if (ImGui::IsWindowHovered() && ImGui::IsMouseDragging(ImGuiMouseButton_Left))
        ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
    else if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
        ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}

}  // namespace

LogWindowButton DrawLogWindow(std::span<const LogHistory::Entry> entries,
                              const std::shared_ptr<Texture>& lockImage) {
    const Rect area = Screen::SafeArea();
    // The safe area counts y from the bottom and ImGui from the top. On a screen 1000 high, an
    // area from 40 to 940 gives a window that starts at 60.
    ImGui::SetNextWindowPos({area.x, static_cast<float>(Screen::Height()) - area.Max().y});
    ImGui::SetNextWindowSize({area.width, area.height});
    ImGui::Begin("Log", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    const LogWindowButton pressed = DrawToolbar(lockImage);
    DrawEntries(entries);
    ImGui::End();
    return pressed;
}
