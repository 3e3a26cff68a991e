# The secret that qxpack enciphers content with and qxboard deciphers it with. The defaults are public and
# serve development only.

set(QX_CONTENT_KEY "QXBoardDevelopmentContentKey0001" CACHE STRING "Content key: 32 ASCII letters and digits")
set(QX_CONTENT_IV "UVhCb2FyZERldkl2MDAwMQ==" CACHE STRING "Initialisation vector: 16 bytes as Base64")

string(LENGTH "${QX_CONTENT_KEY}" key_length)
if(NOT key_length EQUAL 32 OR NOT QX_CONTENT_KEY MATCHES "^[A-Za-z0-9]+$")
    message(FATAL_ERROR "QX_CONTENT_KEY must be 32 ASCII letters and digits")
endif()
string(LENGTH "${QX_CONTENT_IV}" iv_length)
if(NOT iv_length EQUAL 24 OR NOT QX_CONTENT_IV MATCHES "^[A-Za-z0-9+/]+==$")
    message(FATAL_ERROR "QX_CONTENT_IV must be the Base64 form of 16 bytes")
endif()

# A header rather than compiler flags, so that the key shows up in no build log.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/ContentKey.h CONTENT [[
#pragma once

#define QX_CONTENT_KEY "@QX_CONTENT_KEY@"
#define QX_CONTENT_IV "@QX_CONTENT_IV@"
]] @ONLY)
