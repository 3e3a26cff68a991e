/*
 * Stamps textures with numbers from one shared counter, at construction and at each Edit. It is
 * atomic, so textures made on several threads still get different numbers.
 */
#include "platform/assets/Texture.h"

#include <atomic>

namespace engine {
namespace {

std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> last;
    return ++last;
}

}  // namespace

Texture::Texture(std::string name, Picture picture)
    : Asset(std::move(name)), picture_(std::move(picture)), revision_(NextRevision()) {}

Picture& Texture::Edit() {
    revision_ = NextRevision();
    return picture_;
}

}  // namespace engine
