#include "bindings/Bind.h"
#include "bindings/OrNothing.h"
#include "bindings/core/CoreBindings.h"
#include "core/files/FileToolsJson.h"

namespace bindings {
namespace {

using namespace QXGAME::QXBoard;
using engine::Json;
using Names = std::vector<std::string>;

// The operations that report a failure in their result take nil as the empty path, which fails there.
using Path = OrNothing<std::string>;

/// nil stands for the empty list.
using OptionalNames = std::optional<Names>;

bool CopyDirectoryAllChildren(const Path& source, const Path& destination, const OptionalNames& extensions,
                              const OptionalNames& folders, std::optional<bool> cover,
                              const std::optional<engine::Callback<void(const std::string&)>>& notify) {
    return FileTools::CopyDirectoryAllChildren(source, destination, extensions.value_or(Names()),
                                               folders.value_or(Names()), cover.value_or(false),
                                               notify.value_or(nullptr));
}

std::vector<FileEntry> GetFileInfos(const std::string& path, bool includeChildren,
                                    const OptionalNames& excluded) {
    if (!excluded && FolderExists(path))
        throw engine::NullReferenceError("the list of excluded extensions is missing");
    return FileTools::GetFileInfos(path, includeChildren, excluded.value_or(Names()));
}

template <auto kTest>
bool IsIgnored(const std::string& path, const OptionalNames& names) {
    return kTest(path, names.value_or(Names()));
}

/// Nothing, with an error in the log, for a value that JSON cannot hold.
std::optional<Json> ToJson(const lua::Value& value) {
    return value.IsNil() ? std::make_optional<Json>() : value.As<Json>();
}

std::tuple<bool, std::optional<std::string>> MakeJson(const lua::Value& value) {
    std::string text;
    if (const auto json = ToJson(value); json && FileTools::MakeJson(*json, text))
        return {true, text};
    return {false, std::nullopt};
}

bool MakeJsonFile(const lua::Value& value, const Path& fileName) {
    const auto json = ToJson(value);
    return json && FileTools::MakeJsonFile(*json, fileName);
}

IOCode WriteBytesToFile(const Path& path, std::optional<engine::ByteView> bytes, int length) {
    return FileTools::WriteBytesToFile(path, bytes.value_or(engine::ByteView()), bytes ? length : 0);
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
        .Static("CopyFileAndEccrypt", NilAsEmpty(&FileTools::CopyFileAndEccrypt))
        .Static("CopyStreamingAssetsToFile", &FileTools::CopyStreamingAssetsToFile)
        .Defaults(false)
        .Static("DeleteAllChild", &FileTools::DeleteAllChild)
        .Static("DeleteFile", &FileTools::DeleteFile)
        .Static("DeleteFiles", NilAsEmpty(&FileTools::DeleteFiles))
        .Static("ExceptFiles", [](std::vector<FileEntry> files,
                                  const Names& names) { return FileTools::ExceptFiles(files, names); })
        .Static("GetAllFileSize", &FileTools::GetAllFileSize)
        .Static("GetDirectorys", &FileTools::GetDirectorys)
        .Defaults(true)
        .Static("GetExcelFiles", &FileTools::GetExcelFiles)
        .Static("GetFileInfos", &GetFileInfos)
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
        .Static("ReadAllText", NilAsEmpty(&FileTools::ReadAllText))
        .Static("WriteBytesToFile", &WriteBytesToFile)
        .Static("WriteTextToFile",
                [](const Path& path, std::string_view text) { FileTools::WriteTextToFile(path, text); });
}

}  // namespace bindings
