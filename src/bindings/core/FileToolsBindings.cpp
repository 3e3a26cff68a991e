#include "bindings/Bind.h"
#include "bindings/core/CoreBindings.h"
#include "core/files/FileToolsJson.h"

namespace bindings {
namespace {

using namespace QXGAME::QXBoard;
using engine::Json;
using Names = std::vector<std::string>;

/// nil stands for the empty list.
using OptionalNames = std::optional<Names>;

bool CopyDirectoryAllChildren(const std::string& source, const std::string& destination,
                              const OptionalNames& extensions, const OptionalNames& folders,
                              std::optional<bool> cover,
                              const std::optional<engine::Callback<void(const std::string&)>>& notify) {
    return FileTools::CopyDirectoryAllChildren(source, destination, extensions.value_or(Names()),
                                               folders.value_or(Names()), cover.value_or(false),
                                               notify.value_or(nullptr));
}

template <auto kTest>
bool IsIgnored(const std::string& path, const OptionalNames& names) {
    return kTest(path, names.value_or(Names()));
}

// A value that JSON cannot hold is logged as it is read, and gives false.

std::tuple<bool, std::optional<std::string>> MakeJson(const lua::Value& value) {
    std::string text;
    if (const auto json = value.As<Json>(); json && FileTools::MakeJson(*json, text))
        return {true, text};
    return {false, std::nullopt};
}

bool MakeJsonFile(const lua::Value& value, const std::string& fileName) {
    const auto json = value.As<Json>();
    return json && FileTools::MakeJsonFile(*json, fileName);
}

IOCode WriteBytesToFile(const std::optional<std::string>& path, std::optional<engine::ByteView> bytes,
                        int length) {
    return FileTools::WriteBytesToFile(path.value_or(""), bytes.value_or(engine::ByteView()),
                                       bytes ? length : 0);
}

}  // namespace

void BindFileTools(lua::State& state) {
    lua::Class<FileEntry>(state, "Engine.FileEntry")
        .ReadOnly("FullName", &FileEntry::FullName)
        .ReadOnly("Name", &FileEntry::Name)
        .ReadOnly("Extension", &FileEntry::Extension)
        .ReadOnly("Length", [](const FileEntry& entry) { return FileTools::GetFileSize(entry.FullName); });

    lua::Namespace(state, "QXFileTools")
        .Static("AbsoluteToRelativePath", &FileTools::AbsoluteToRelativePath)
        .Static("CopyDirectoryAllChildren", &CopyDirectoryAllChildren)
        .Static("CopyFile", &FileTools::CopyFile)
        .Defaults(false)
        .Static("CopyFileAndEccrypt", &FileTools::CopyFileAndEccrypt)
        .Static("CopyStreamingAssetsToFile", &FileTools::CopyStreamingAssetsToFile)
        .Defaults(false)
        .Static("DeleteAllChild", &FileTools::DeleteAllChild)
        .Static("DeleteFile", &FileTools::DeleteFile)
        .Static("DeleteFiles", &FileTools::DeleteFiles)
        .Static("ExceptFiles", [](std::vector<FileEntry> files,
                                  const Names& names) { return FileTools::ExceptFiles(files, names); })
        .Static("GetAllFileSize", &FileTools::GetAllFileSize)
        .Static("GetDirectorys", &FileTools::GetDirectorys)
        .Defaults(true)
        .Static("GetExcelFiles", &FileTools::GetExcelFiles)
        .Static("GetFileInfos", &FileTools::GetFileInfos)
        .Defaults(true, Names())
        .Static("GetFileSize", &FileTools::GetFileSize)
        .Static("GetFiles", &FileTools::GetFiles)
        .Defaults(nullptr, SearchOption::TopDirectoryOnly)
        .Static("GetPathWithoutExtension", &FileTools::GetPathWithoutExtension)
        .Static("GetProjectPath", &FileTools::GetProjectPath)
        .Static("IsIgnoreFile", &IsIgnored<FileTools::IsIgnoreFile>)
        .Static("IsIgnoreFolder", &IsIgnored<FileTools::IsIgnoreFolder>)
        .Static("MakeJson", &MakeJson)
        .Static("MakeJsonFile", &MakeJsonFile)
        .Static(
            "ReadAllText",
            [](const std::optional<std::string>& name) { return FileTools::ReadAllText(name.value_or("")); })
        .Static("WriteBytesToFile", &WriteBytesToFile)
        .Static("WriteTextToFile", &FileTools::WriteTextToFile);
}

}  // namespace bindings
