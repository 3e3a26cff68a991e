/*
 * Defines the numeric codes for content failures and describes them to Boost, which lets other
 * code turn a value into its name.
 */
#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace QXGAME::QXBoard {

struct UpdateConst {
    /// Why installing, updating or downloading content failed. Scripts see the numbers, logs the names.
    enum class ErrorCode : std::int32_t {
        // Success is 1000, not zero, so a value-initialized ErrorCode equals no enumerator. Every
        // number is written out, so inserting an enumerator does not shift the ones after it,
        // which scripts rely on.
        NONE = 1000,
        PARAMETER_ERROR = 1001,
        TIME_OUT = 1002,
        PREPROCESS_ERROR = 1003,
        WRITE_ERROR = 1004,
        MEMORY_NOT_ENOUGH = 1005,
        INVALID_PACKAGE_NAME = 1006,
        INVALID_URL = 1101,
        SERVER_NO_RESPONSE = 1102,
        DOWNLOAD_FAILED = 1103,
        DOWNLOAD_RULE_FAILED = 1104,
        DOWNLOAD_AB_FAILED = 1105,
        LOAD_MAIN_MAINIFEST_FAILED = 1201,
        LOAD_RESOURCE_MAINIFEST_FAILED = 1202,
        LOAD_RESOURCE_PACKAGE_FAILED = 1203,
        UPDATE_MAIN_MAINIFEST_FAILED = 1204,
        UPDATE_RESOURCE_MAINIFEST_FAILED = 1203,
        NO_ASSET_BUNDLE = 1301,
    };
};

// This list is kept by hand: an enumerator left out still compiles, but reflection does not know
// its name.
BOOST_DESCRIBE_ENUM(UpdateConst::ErrorCode, NONE, PARAMETER_ERROR, TIME_OUT, PREPROCESS_ERROR, WRITE_ERROR,
                    MEMORY_NOT_ENOUGH, INVALID_PACKAGE_NAME, INVALID_URL, SERVER_NO_RESPONSE, DOWNLOAD_FAILED,
                    DOWNLOAD_RULE_FAILED, DOWNLOAD_AB_FAILED, LOAD_MAIN_MAINIFEST_FAILED,
                    LOAD_RESOURCE_MAINIFEST_FAILED, LOAD_RESOURCE_PACKAGE_FAILED,
                    UPDATE_MAIN_MAINIFEST_FAILED, UPDATE_RESOURCE_MAINIFEST_FAILED, NO_ASSET_BUNDLE)

}  // namespace QXGAME::QXBoard
