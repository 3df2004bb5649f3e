/*
 * Owns the FreeType library, the registered faces and one Font for each size and weight asked for,
 * and offers start-up and shut-down as C functions. Fonts read the first face and the generation
 * from here and add to the shared glyph count.
 */
#include "kit/graphics/FontEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

namespace Graphics {

FontEngine& FontEngine::Instance()
{
    // Never destroyed: fonts handed out stay valid until the process ends.
    static auto* engine = new FontEngine();
    return *engine;
}

// A second call changes the capacity but keeps a running library. After a failure Library_ is
// null, so RegisterFont tries again.
void FontEngine::Init(int capacity)
{
    Capacity_ = capacity > 0 ? capacity : DefaultCapacity;
    if (!Library_ && FT_Init_FreeType(&Library_) != 0) {
        Library_ = nullptr;
        std::fprintf(stderr, "GenInitGlyphCache: FreeType cannot start\n");
    }
}

int FontEngine::RegisterFont(const std::string& path)
{
    if (!Library_)
        Init(Capacity_);
    FT_Face face = nullptr;
    if (!Library_ || FT_New_Face(Library_, path.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "GenRegisterFont: cannot open font %s\n", path.c_str());
        return -1;
    }
    if (!FT_IS_SCALABLE(face)) {
        std::fprintf(stderr, "GenRegisterFont: %s is not a scalable font\n", path.c_str());
        FT_Done_Face(face);
        return -1;
    }
    Faces_.push_back(face);
    // Fonts draw from the first face only, so later ones need no new attachment.
    if (Faces_.size() == 1)
        ++Generation_;
    return static_cast<int>(Faces_.size()) - 1;
}

void FontEngine::Done()
{
    // Fonts give up their sizes first: FT_Done_Face frees the sizes of its face, and a later
    // Detach would free them again. The Font objects stay, so pointers from Get remain good.
    for (auto& [key, font] : Fonts_)
        font->Detach();
    for (FT_Face face : Faces_)
        FT_Done_Face(face);
    Faces_.clear();
    if (Library_)
        FT_Done_FreeType(Library_);
    Library_ = nullptr;
    CachedGlyphs_ = 0;
    ++Generation_;
}

const Font* FontEngine::Get(int size, bool bold)
{
    if (Faces_.empty()) {
        if (!Warned_)
            std::fprintf(stderr, "Graphics: no font registered; text is not drawn\n");
        Warned_ = true;
        return nullptr;
    }
    auto& font = Fonts_[{size, bold}];
    if (!font)
        font.reset(new Font(*this, size, bold));
    return font.get();
}

void FontEngine::FlushIfFull()
{
    // Exactly Capacity_ glyphs may stay; one more empties all fonts, since they share the count.
    if (CachedGlyphs_ <= static_cast<std::size_t>(Capacity_))
        return;
    for (auto& [key, font] : Fonts_)
        font->DropGlyphs();
    CachedGlyphs_ = 0;
    ++Flushes_;
}

}  // namespace Graphics

extern "C" void GenInitGlyphCache(int capacity)
{
    Graphics::FontEngine::Instance().Init(capacity);
}

extern "C" int GenRegisterFont(const char* path)
{
    if (!path) {
        std::fprintf(stderr, "GenRegisterFont: no path\n");
        return -1;
    }
    return Graphics::FontEngine::Instance().RegisterFont(path);
}

extern "C" void GenDoneGlyphCache(void)
{
    Graphics::FontEngine::Instance().Done();
}
