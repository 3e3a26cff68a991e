#include <memory>

#include <openssl/evp.h>

#include "core/QXGameConst.h"
#include "core/crypto/AESEncryptTool.h"
#include "core/crypto/Base64.h"
#include "core/time/TimeTickTools.h"
#include "support/Ratios.h"

namespace {

using namespace QXGAME::QXBoard;

engine::Bytes Ciphertext() {
    return AESEncryptTool::Encrypt(engine::Bytes(1 << 20, 'x'), QXGameConst::AESSECRET);
}

void DecipherCfb(benchmark::State& state) {
    const engine::Bytes input = Ciphertext();
    for (auto _ : state)
        benchmark::DoNotOptimize(AESEncryptTool::Decrypt(input, QXGameConst::AESSECRET));
}
BENCHMARK(DecipherCfb);

void BareOpenSslCfb(benchmark::State& state) {
    const engine::Bytes input = Ciphertext();
    const engine::Bytes iv = FromBase64(QX_CONTENT_IV);
    const std::shared_ptr<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    engine::Bytes output(input.size());
    for (auto _ : state) {
        int written = 0;
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_cfb128(), nullptr,
                           engine::AsBytes(QXGameConst::AESSECRET).data(), iv.data());
        EVP_DecryptUpdate(context.get(), output.data(), &written, input.data(),
                          static_cast<int>(input.size()));
    }
}
BENCHMARK(BareOpenSslCfb);

const bench::Ratio kCfb("Deciphering 1 MiB in CFB, to bare OpenSSL", "DecipherCfb", "BareOpenSslCfb", 1.2);

/// Every iteration advances 10,000 timers in all, so that the times compare per timer. Each fires once a
/// second.
void TickTimers(benchmark::State& state) {
    const auto timers = state.range(0);
    const auto nothing = [] {};
    TimeTickTools::Init();
    for (int i = 0; i < timers; ++i)
        TimeTickTools::AddTimeTickTask(1, nothing, -1);
    for (auto _ : state) {
        for (int i = 0; i < 10'000 / timers; ++i)
            TimeTickTools::Tick(1.0f / 60);
    }
}
BENCHMARK(TickTimers)->Arg(100)->Arg(10'000);

const bench::Ratio kMany("A tick per timer, 10,000 timers to 100", "TickTimers/10000", "TickTimers/100", 2);
const bench::Ratio kFew("A tick per timer, 100 timers to 10,000", "TickTimers/100", "TickTimers/10000", 2);

/// The same for timers that run out: every iteration adds 10,000 one-shot timers in all, in rounds of
/// `state.range(0)`. Every other one lasts a second longer, so the first tick of a round removes timers that
/// are older than ones that stay, and the second removes the rest.
void ExpireTimers(benchmark::State& state) {
    const auto timers = state.range(0);
    const auto nothing = [] {};
    TimeTickTools::Init();
    for (auto _ : state) {
        for (int round = 0; round < 10'000 / timers; ++round) {
            for (int i = 0; i < timers; ++i)
                TimeTickTools::AddTimeTickTask(1.0f + i % 2, nothing, 1);
            TimeTickTools::Tick(1);
            TimeTickTools::Tick(1);
        }
    }
}
BENCHMARK(ExpireTimers)->Arg(100)->Arg(10'000);

const bench::Ratio kExpiring("Expiring timers, per timer, 10,000 at once to 100", "ExpireTimers/10000",
                             "ExpireTimers/100", 2);

}  // namespace
