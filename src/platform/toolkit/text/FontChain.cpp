/*
 * Decides which face draws each character. A chain holds one face: that of the font asset or,
 * failing that, the first system font that opens. Find asks this face first and then goes through
 * the system's fonts in order. The opened faces sit in two tables that all chains share, so texts
 * with the same font do not open it again.
 */
#include "platform/toolkit/text/FontChain.h"

#include <map>
#include <optional>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "platform/assets/FileAssets.h"
#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"

namespace engine {
namespace {

using SharedFace = std::shared_ptr<const FontFace>;

template <class T>
using FontconfigPtr = std::unique_ptr<T, void (*)(T*)>;

/// The installed fonts that add characters, best first. Each is opened when it is first needed.
class SystemFaces {
public:
    SystemFaces() {
        const FontconfigPtr<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
        // Naming the language keeps the Japanese and Korean forms of shared characters from coming first.
        const FontconfigPtr<FcPattern> wanted(
            FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn:scalable=true")),
            FcPatternDestroy);
        // The list then stays empty, and FirstThat finds nothing.
        if (!config || !wanted)
            return;
        // Both substitutions must come before the sort, which expects a completed pattern.
        FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());

        FcResult result;
        const FontconfigPtr<FcFontSet> found(FcFontSort(config.get(), wanted.get(), FcTrue, nullptr, &result),
                                             FcFontSetDestroy);
        for (int i = 0; found && i < found->nfont; ++i) {
            FcChar8* path = nullptr;
            int index = 0;
            FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index);
            // The path belongs to the pattern, so it is copied before the font set is freed.
            if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &path) == FcResultMatch)
                files_.push_back({reinterpret_cast<const char*>(path), index});
        }
    }

    template <class Predicate>
    SharedFace FirstThat(Predicate serves) {
        for (File& file : files_) {
            // A failed file keeps its null and is not opened again for each missing character.
            if (!file.face)
                file.face = FontFace::OpenFile(file.path, file.index);
            if (*file.face && serves(**file.face))
                return *file.face;
        }
        return nullptr;
    }

private:
    struct File {
        std::string path;
        int index = 0;

        /// Nothing until it has been tried, and null if that failed.
        std::optional<SharedFace> face;
    };

    std::vector<File> files_;
};

/// The faces of the font assets, null for the broken ones.
class AssetFaces {
public:
    SharedFace Of(const std::shared_ptr<Font>& font) {
        std::erase_if(faces_, [](const auto& entry) { return !IsAlive(entry.first.lock()); });
        if (!IsAlive(font))
            return nullptr;
        // A new entry starts as null and stays so if the font is broken, which is why the warning
        // comes only once.
        const auto [entry, isNew] = faces_.try_emplace(font);
        if (isNew && !(entry->second = FontFace::OpenBytes(font->SharedData())))
            LogWarning("the font \"" + font->Name() + "\" cannot be read; the system's is used instead");
        return entry->second;
    }

private:
    // Ordering by owner keeps a key in its place after its font has expired, and tells a new font
    // at the same address from the old one.
    std::map<std::weak_ptr<Font>, SharedFace, std::owner_less<>> faces_;
};

}  // namespace

FontChain::FontChain(const std::shared_ptr<Font>& font) : first_(NeverDestroyed<AssetFaces>().Of(font)) {
    if (!first_)
        first_ = NeverDestroyed<SystemFaces>().FirstThat([](const FontFace&) { return true; });
    if (!first_)
        throw StateError("a text has no font, and none is installed");
}

Glyph FontChain::Find(char32_t code) const {
    if (const unsigned index = first_->GlyphOf(code))
        return {first_.get(), index};
    const SharedFace fallback = NeverDestroyed<SystemFaces>().FirstThat(
        [&](const FontFace& face) { return face.GlyphOf(code) != 0; });
    // The raw pointer outlives `fallback`, because the table of system faces keeps the face open.
    return fallback ? Glyph{fallback.get(), fallback->GlyphOf(code)} : Glyph{first_.get(), 0};
}

}  // namespace engine
