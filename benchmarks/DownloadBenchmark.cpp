/*
 * Measures the bundle downloader against a bare libcurl transfer of the same file, then checks
 * that the process's memory does not grow with the size of the download. Files are published into
 * the folder of a separate server process, and Fetch drives one download to its end with a
 * resource manifest that it builds and a main manifest that holds the hash. Publishing and hashing
 * come before the timed loops, so only the transfer and the work on its result are timed. Failures
 * are reported through the benchmark state.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include <malloc.h>

#include "core/crypto/EncryptMD5Tools.h"
#include "core/files/CompressTools.h"
#include "platform/assets/MainManifest.h"
#include "platform/base/FileStreams.h"
#include "platform/web/Curl.h"
#include "resources/download/AssetBundleDownloader.h"
#include "resources/store/ResourceManifest.h"
#include "support/Folders.h"
#include "support/Ratios.h"
#include "support/http/Nginx.h"

namespace {

using namespace QXGAME::QXBoard;

constexpr std::size_t kStep = 1024;

/// Another process, so that neither its time nor its memory is counted.
const test::Nginx& Server() {
    // Started at the first call and then shared by the benchmarks of this process. It is given the
    // folder that Publish writes to.
    static const test::Nginx server(test::TempPath("server"));
    return server;
}

/// Puts a file of that many MiB on the server, and returns its name.
std::string Publish(std::int64_t mebibytes, bool compress) {
    // The size is the name, so Download and PlainCurl, which both ask for 64, share one file.
    const std::string name = std::to_string(mebibytes);
    const std::string path = test::TempPath("server/" + name);
    // An empty file is extended to its size, 64 << 20 = 67,108,864 bytes for 64, so the content
    // never passes through this process's memory. It reads as zeros.
    if (!std::filesystem::exists(path))
        std::filesystem::resize_file(test::WriteText(path, ""), mebibytes << 20);
    if (compress && !std::filesystem::exists(CompressTools::GetCompressFileName(path)))
        CompressTools::CompressFile(path);
    return name;
}

/// What the packer would list for the file.
std::shared_ptr<const engine::MainManifest> MainManifestOf(const std::string& name) {
    // The hash is that of the plain file, even when the download is a compressed one.
    std::ifstream file(test::TempPath("server/" + name), std::ios::binary);
    return std::make_shared<engine::MainManifest>(
        engine::MainManifest::Entries{{name, {.hash = EncryptMD5Tools::Encrypt(file)}}});
}

// Blocks until the download has ended. The manifest and the downloader are new in each call, so
// neither carries state from one iteration to the next.
void Fetch(benchmark::State& state, const std::string& name, bool compressed,
           const std::shared_ptr<const engine::MainManifest>& mainManifest) {
    const auto manifest = std::make_shared<ResourceManifest>();
    // The sizes bound the transfer and the unpacking.
    const auto sizeOf = [](const std::string& file) {
        return static_cast<std::int64_t>(std::filesystem::file_size(test::TempPath("server/" + file)));
    };
    manifest->Data.AssetBundles[name] = {
        .Size = sizeOf(name),
        .CompressSize = compressed ? sizeOf(CompressTools::GetCompressFileName(name)) : 0,
        .IsCompress = compressed};
    const auto downloader = std::make_shared<AssetBundleDownloader>(Server().Url(), 2);
    downloader->StartDownload(test::TempPath("out"), name, manifest, mainManifest);
    // Polling adds about a millisecond at most, which is little beside a 64 MiB transfer.
    while (!downloader->IsDone())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (downloader->IsFailed())
        state.SkipWithError("the download failed");
}

void Download(benchmark::State& state) {
    const std::string name = Publish(64, false);
    const auto mainManifest = MainManifestOf(name);
    for (auto _ : state)
        Fetch(state, name, false, mainManifest);
}
BENCHMARK(Download)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

// A write callback for libcurl, which aborts the transfer if the result differs from the number of
// bytes it handed over. A block of 2,500 bytes is written and flushed as 1,024, 1,024 and 452.
std::size_t WriteInSteps(char* data, std::size_t, std::size_t size, std::FILE* file) {
    for (std::size_t at = 0; at < size; at += kStep) {
        std::fwrite(data + at, 1, std::min(kStep, size - at), file);
        std::fflush(file);
    }
    return size;
}

void PlainCurl(benchmark::State& state) {
    const std::string url = Server().Url("/" + Publish(64, false));
    for (auto _ : state) {
        const std::unique_ptr<std::FILE, engine::FileCloser> file(
            std::fopen(test::TempPath("plain").c_str(), "wb"));
        const engine::CurlTransfer transfer(url);
        curl_easy_setopt(transfer.Handle(), CURLOPT_WRITEFUNCTION, &WriteInSteps);
        curl_easy_setopt(transfer.Handle(), CURLOPT_WRITEDATA, file.get());
        if (curl_easy_perform(transfer.Handle()) != CURLE_OK || transfer.ResponseCode() != 200)
            state.SkipWithError("the download failed");
        // As the bundle downloader checks what has arrived.
        std::fflush(file.get());
        std::ifstream arrived(test::TempPath("plain"), std::ios::binary);
        benchmark::DoNotOptimize(EncryptMD5Tools::Encrypt(arrived));
    }
}
BENCHMARK(PlainCurl)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

const bench::Ratio kTransfer(
    "A 64 MiB transfer, to plain libcurl in flushed 1024-byte steps and an MD5 of the file", "Download",
    "PlainCurl", 2);

/// The most memory, in KiB, that the process has had resident.
double PeakMemory() {
    // Skips word by word to the label, after which the next word is the number. Without the label
    // the stream has failed by then, and the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double size = 0;
    status >> size;
    return size;
}

/// By the file's MiB and whether it is compressed. The largest file is eight times the allowance.
void Memory(benchmark::State& state) {
    constexpr double kAllowedKiB = 16 << 10;
    const std::string name = Publish(state.range(0), state.range(1));
    const auto mainManifest = MainManifestOf(name);
    // Gives freed heap pages back to the system. Pages left resident by earlier work could
    // otherwise be used again and hide growth.
    malloc_trim(0);
    if (!(std::ofstream("/proc/self/clear_refs") << "5" << std::flush))  // Resets the peak.
        state.SetLabel("the peak could not be reset");
    // Read after publishing, hashing and the reset, so that the memory those took is not counted
    // as growth.
    const double before = PeakMemory();
    for (auto _ : state)
        Fetch(state, name, state.range(1), mainManifest);
    const double growth = PeakMemory() - before;
    state.counters["peak_growth_KiB"] = growth;
    if (growth > kAllowedKiB)
        state.SkipWithError("memory grows with the file");
}
// Four runs: 8 and 128 MiB, each plain and compressed.
BENCHMARK(Memory)->ArgsProduct({{8, 128}, {0, 1}})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
