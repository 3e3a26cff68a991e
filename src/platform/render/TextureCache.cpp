/*
 * Keeps one GL texture for each live Texture and compares revision numbers on Bind to decide
 * whether to upload again. Both paths of Bind leave a texture bound.
 */
#include "platform/render/TextureCache.h"

namespace engine {
namespace {

void UploadToBoundTexture(const Picture& picture) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    // The default minifying filter reads mipmaps. Only level 0 is uploaded, so the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

TextureCache::TextureCache() {
    glBindTexture(GL_TEXTURE_2D, white_);
    UploadToBoundTexture({1, 1, Bytes(4, 255)});
}

void TextureCache::Bind(const std::shared_ptr<Texture>& texture) {
    if (!IsAlive(texture)) {
        glBindTexture(GL_TEXTURE_2D, white_);
        return;
    }
    const auto [entry, isNew] = copies_.try_emplace(texture);
    Copy& copy = entry->second;
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    // A new copy starts at revision 0, which the texture's own revision may equal, so isNew has to
    // force the first upload.
    if (isNew || copy.revision != texture->Revision()) {
        UploadToBoundTexture(texture->Pixels());
        copy.revision = texture->Revision();
    }
}

void TextureCache::ForgetDeadTextures() {
    std::erase_if(copies_, [](const auto& entry) { return !IsAlive(entry.first.lock()); });
}

}  // namespace engine
