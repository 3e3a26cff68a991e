/*
 * Runs the enabled components once a frame inside a Dear ImGui context and converts the output to
 * a DrawList. The context appears with the first frame that has components and goes with the first
 * that has none, or at shutdown. Within a frame the font and input come before NewFrame, and the
 * conversion after Render, while the texture ids still point to live entries.
 */
#include "platform/render/gui/ImmediateGui.h"

#include <algorithm>
#include <cfloat>
#include <deque>
#include <optional>
#include <vector>

#include <imgui.h>

#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/render/gui/GuiFont.h"
#include "platform/scene/Clock.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"

namespace engine {
namespace {

constexpr int kDesktopShortSide = 512;
constexpr int kMaxScale = 4;

/// Dear ImGui measures from the top left.
Vec2 FlipY(Vec2 point) {
    return {point.x, static_cast<float>(Screen::Height()) - point.y};
}

void FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // Dear ImGui requires a time step above zero, also when the clock has not moved.
    io.DeltaTime = std::max(Clock::RealDeltaTime(), 1e-6f);

    const std::vector<Touch>& touches = Input::Touches();
    // Dear ImGui takes this far negative position as no mouse at all.
    const Vec2 pointer = touches.empty() ? Vec2(-FLT_MAX) : FlipY(touches.front().position);
    io.MousePos = {pointer.x, pointer.y};
    // A lifted touch keeps its position for this frame with the button up, so the click lands on
    // the widget beneath. A second finger releases the button.
    io.MouseDown[0] = touches.size() == 1 && touches.front().phase != TouchPhase::Ended;
}

DrawList::ScreenVertex Convert(const ImDrawVert& vertex) {
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(vertex.col >> shift); };
    return {FlipY({vertex.pos.x, vertex.pos.y}),
            {vertex.uv.x, vertex.uv.y},
            {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
             channel(IM_COL32_A_SHIFT)}};
}

void Append(const ImDrawList& source, DrawList& list) {
    std::vector<DrawList::ScreenVertex> triangles;
    for (const ImDrawCmd& command : source.CmdBuffer) {
        triangles.clear();
        // The indices are resolved here, so the list receives three whole vertices for each
        // triangle.
        for (const ImDrawIdx index : std::span(source.IdxBuffer.Data + command.IdxOffset, command.ElemCount))
            triangles.push_back(Convert(source.VtxBuffer.Data[command.VtxOffset + index]));

        const ImVec4& clip = command.ClipRect;
        // ClipRect holds left, top, right and bottom. On a screen 600 high, (10, 20, 110, 70) has
        // its lower left corner at (10, 530) and measures 100x50.
        const Vec2 corner = FlipY({clip.x, clip.w});
        list.SetState({.texture = *static_cast<const std::shared_ptr<Texture>*>(command.TextureId),
                       .clip = Rect{corner.x, corner.y, clip.z - clip.x, clip.w - clip.y}});
        list.AddTriangles(triangles);
    }
}

/// Dear ImGui, for as long as something draws with it.
class Context {
public:
    // The member imgui_ is created before this body runs, so GetIO has a context to work on.
    Context() {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        // Lets one list hold more vertices than a 16-bit index can reach; Append adds each
        // command's offset.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    }

    void Run(const std::vector<Ref<GuiComponent>>& components) {
        const float scale = ImmediateGui::Scale();
        // ScaleAllSizes multiplies the present sizes, so without a fresh style a scale of 2 would
        // become 4 in the second frame.
        ImGui::GetStyle() = ImGuiStyle();
        ImGui::GetStyle().ScaleAllSizes(scale);
        textures.clear();
        // The id is the address of an entry. A deque does not move its entries when it grows at
        // the end, so ids handed out during OnGui stay good until the next clear.
        ImGui::GetIO().Fonts->SetTexID(&textures.emplace_back(font.Prepare(scale)));
        FeedInput();

        ImGui::NewFrame();
        for (const Ref<GuiComponent>& component : components) {
            // Checked at its turn, because an earlier component in this frame may have destroyed
            // or disabled it.
            if (component && component->IsActiveAndEnabled())
                RunLoggingErrors([&] { component->OnGui(); });
        }
        ImGui::Render();

        list.Clear();
        const ImDrawData& data = *ImGui::GetDrawData();
        for (const ImDrawList* source : std::span(data.CmdLists, data.CmdListsCount))
            Append(*source, list);
    }

    GuiFont font;
    DrawList list;

    /// What this frame's texture ids point to.
    std::deque<std::shared_ptr<Texture>> textures;

private:
    std::unique_ptr<ImGuiContext, decltype(&ImGui::DestroyContext)> imgui_{ImGui::CreateContext(),
                                                                           ImGui::DestroyContext};
};

struct GuiSystem {
    GuiSystem() {
        // The callbacks keep this pointer, so the system must stay at one address.
        FrameLoop::AddSystem(FrameLoop::Phase::Gui, [this] { Run(); });
        FrameLoop::AddSystem(FrameLoop::Phase::Shutdown, [this] { context.reset(); });
    }

    void Run() {
        if (components.empty())
            return context.reset();
        if (!context)
            context.emplace();
        context->Run(std::vector(components));  // A component may remove itself.
    }

    std::vector<Ref<GuiComponent>> components;
    std::optional<Context> context;
};

GuiSystem& System() {
    return NeverDestroyed<GuiSystem>();
}

}  // namespace

const DrawList* ImmediateGui::List() {
    return System().context ? &System().context->list : nullptr;
}

float ImmediateGui::Scale() {
    const int shortSide = std::min(Screen::Width(), Screen::Height());
    // The division drops the fraction: a short side of 1080 gives 2, while 400 gives 0 and is
    // raised to 1, and 3000 gives 5 and is lowered to 4.
    return static_cast<float>(std::clamp(shortSide / kDesktopShortSide, 1, kMaxScale));
}

void ImmediateGui::RequestCharacters(std::string_view text) {
    // Throws std::bad_optional_access when no context exists. During OnGui the font is already
    // prepared, hence the delay of a frame.
    System().context.value().font.Request(text);
}

void* ImmediateGui::TextureId(std::shared_ptr<Texture> texture) {
    // The entry shares ownership of the texture, so it outlives a caller that lets go of it before
    // the frame is converted.
    return &System().context.value().textures.emplace_back(std::move(texture));
}

void ImmediateGui::Add(GuiComponent& component) {
    System().components.emplace_back(component);
}

void ImmediateGui::Remove(GuiComponent& component) {
    std::erase(System().components, Ref<GuiComponent>(component));
}

}  // namespace engine
