#pragma once

#include <string>
#include <string_view>

#include "platform/base/Color.h"

namespace test {

/// A content project in the test's temporary folder, packed in this process by the real packer:
///
///     TestProject project;
///     project.Script("main", "print('hello')").Picture("Assets/GameRes/Ui/Red.png", 4, 4, {1, 0, 0, 1});
///     const std::string package = project.Pack();
///
/// It starts with version 1.0.0 and an empty first scene. Register the components that its templates use
/// before packing. It may be changed and packed again.
class TestProject {
public:
    explicit TestProject(std::string_view name = "project");

    const std::string& Folder() const { return folder_; }

    /// Copies the sample's files over the project's.
    TestProject& Sample();

    /// Writes a file of any kind, by its project path.
    TestProject& File(std::string_view path, std::string_view content);

    /// Takes the name of a Lua module: "main", "ui.panel".
    TestProject& Script(std::string_view module, std::string_view source);

    /// A PNG file of one colour.
    TestProject& Picture(std::string_view path, int width, int height, engine::Color color = {});

    /// Rewrites project.json. `more` holds its further members: R"("bundles": {"Ui": {"native": false}})".
    TestProject& Describe(std::string_view version, std::string_view more = {});

    /// Removes a file or a folder. Without "Scenes/Start.scene" the packer supplies the host's first scene.
    TestProject& Remove(std::string_view path);

    /// Packs into TempPath(out), which it returns, and with `server` also into TempPath(server). The bundles
    /// lie in <package>/assets/AssetBundle and <server>/AssetBundle. Throws what the packer throws.
    std::string Pack(std::string_view out = "package", std::string_view server = {}) const;

private:
    std::string folder_;
};

}  // namespace test
