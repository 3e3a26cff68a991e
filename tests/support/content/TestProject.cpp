/*
 * Writes a content project file by file under one temporary folder and hands that folder to the
 * packer. Most methods go through File and return the project, so calls can be chained and a later
 * one replaces an earlier file.
 */
#include "support/content/TestProject.h"

#include <cmath>
#include <filesystem>

#include <fmt/core.h>

#include "platform/assets/Picture.h"
#include "platform/base/Strings.h"
#include "qxpack/Pack.h"
#include "support/Folders.h"

namespace test {

TestProject::TestProject(std::string_view name) : folder_(TempPath(name)) {
    Describe("1.0.0").File("Scenes/Start.scene", R"({"objects": []})");
}

TestProject& TestProject::Sample() {
    using enum std::filesystem::copy_options;
    std::filesystem::copy(SourcePath("sample"), folder_, recursive | overwrite_existing);
    return *this;
}

TestProject& TestProject::File(std::string_view path, std::string_view content) {
    WriteText(fmt::format("{}/{}", folder_, path), content);
    return *this;
}

TestProject& TestProject::Script(std::string_view module, std::string_view source) {
    // "ui.panel" becomes src/ui/panel.lua.
    return File(fmt::format("Assets/GameRes/LuaProj/src/{}.lua", engine::ReplaceAll(module, ".", "/")),
                source);
}

TestProject& TestProject::Picture(std::string_view path, int width, int height, engine::Color color) {
    engine::Picture picture = engine::Picture::Blank(width, height);
    const float channels[] = {color.r, color.g, color.b, color.a};
    // The bytes go round red, green, blue and alpha. A channel of 0.5 gives 127.5, rounded to 128;
    // channels must lie in 0 to 1 to fit a byte.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = static_cast<std::uint8_t>(std::lround(channels[i % 4] * 255));
    return File(path, engine::AsText(picture.EncodePng()));
}

TestProject& TestProject::Describe(std::string_view version, std::string_view more) {
    return File("project.json",
                fmt::format(R"({{"version": "{}"{}{}}})", version, more.empty() ? "" : ", ", more));
}

TestProject& TestProject::Remove(std::string_view path) {
    std::filesystem::remove_all(fmt::format("{}/{}", folder_, path));
    return *this;
}

std::string TestProject::Pack(std::string_view out, std::string_view server) const {
    // An empty `server` must stay empty, because TempPath("") is the whole temporary folder.
    qxpack::Pack({folder_, TempPath(out), server.empty() ? "" : TempPath(server)});
    return TempPath(out);
}

}  // namespace test
