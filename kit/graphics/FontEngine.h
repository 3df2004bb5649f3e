#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/graphics/Font.h"
#include "kit/resources/FontStyle.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Graphics {

// The kit's font engine: FreeType faces registered at start-up and a cache of
// rendered glyphs shared by all fonts. Glyphs are rendered once into 8-bit
// coverage masks and blended straight into the target's pixels, so text gets
// correct alpha on the translucent OSD and costs no conversion of the 16-bit
// strings. Bold is simulated by emboldening the registered face's outlines.
// GUI thread only.
class FontEngine {
public:
    static constexpr int DefaultCapacity = 20000;

    static FontEngine& Instance();

    // Sets the most glyphs kept at once (all sizes together); beyond it the
    // cache is emptied at the start of the next text operation.
    void Init(int capacity);
    // Opens a TrueType file. The first face registered is the UI face. Answers
    // the face's number, or -1 with a diagnostic line when it cannot be opened.
    int RegisterFont(const std::string& path);
    // Releases every face and glyph; fonts then draw nothing until a face is
    // registered again.
    void Done();

    // The UI face at `size` pixels; null before a face has been registered.
    const Font* Get(int size, bool bold = false);
    const Font* Get(const Resources::FontStyle& font) { return Get(font.Size, font.Bold); }

    bool HasFace() const { return !Faces_.empty(); }
    int Capacity() const { return Capacity_; }
    std::size_t CachedGlyphs() const { return CachedGlyphs_; }
    // How often the cache has been emptied for being full.
    std::size_t Flushes() const { return Flushes_; }

private:
    friend class Font;
    FontEngine() = default;
    ~FontEngine() = delete;

    void FlushIfFull();

    FT_LibraryRec_* Library_ = nullptr;
    std::vector<FT_FaceRec_*> Faces_;
    // Changes whenever the UI face comes or goes, so fonts re-attach.
    unsigned Generation_ = 1;
    int Capacity_ = DefaultCapacity;
    std::size_t CachedGlyphs_ = 0;
    std::size_t Flushes_ = 0;
    std::map<std::pair<int, bool>, std::unique_ptr<Font>> Fonts_;
    bool Warned_ = false;
};

}  // namespace Graphics

// The graphics engine's C entries that the program's start-up and shut-down
// call: a glyph cache of `capacity` glyphs, the UI font file (answers the face
// number, -1 on failure), and the release of both.
extern "C" {
void GenInitGlyphCache(int capacity);
int GenRegisterFont(const char* path);
void GenDoneGlyphCache(void);
}
