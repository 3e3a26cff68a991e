#include "support/scripts/Scripts.h"

namespace test {

engine::lua::Value Scripts::Run(std::string_view code) {
    const std::optional<engine::lua::Value> result = state_->RunChunk(engine::AsBytes(code), "test");
    EXPECT_TRUE(result.has_value()) << "the chunk failed; the log has its error";
    return result.value_or(nullptr);
}

std::string Scripts::ErrorOf(std::string_view code) {
    const engine::lua::Value error = Run("local ok, message = pcall(function() " + std::string(code) +
                                         "\nend) if not ok then return message end");
    EXPECT_FALSE(error.IsNil()) << "no error in: " << code;
    return error.ToString();
}

void Scripts::Reopen() {
    state_->Close();
    state_ = engine::lua::State::Open();
}

}  // namespace test
