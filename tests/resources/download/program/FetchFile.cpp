// fetch_file URL FOLDER NAME: fetches one file as the updater fetches its configuration files, resuming what
// an earlier process left, and exits with 0 once it is in place. It is a process of its own so that a test
// can kill it at any moment of a transfer.

#include <chrono>
#include <memory>
#include <thread>

#include <fmt/core.h>

#include "resources/download/FileDownloader.h"

int main(int argc, char** argv) {
    using QXGAME::QXBoard::FileDownloader;
    if (argc != 4) {
        fmt::print(stderr, "usage: fetch_file URL FOLDER NAME\n");
        return 2;
    }
    const auto file = std::make_shared<FileDownloader>(argv[1], argv[2], argv[3]);
    file->Start();
    while (!file->IsDone())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    fmt::print("code {}, {} of {} bytes\n", static_cast<int>(file->CurErrorCode()), file->CompletedSize(),
               file->TotalSize());
    return file->IsFailed() ? 1 : 0;
}
