#pragma once

#include "platform/render/texture.h"
#include "platform/ui/text.h"

#include <array>
#include <unordered_map>

struct FT_LibraryRec_;

namespace kickstand {

class Log;

const char* fontPath(Font font);

/// The typefaces, each opened on first use, and one texture with every glyph picture made so far.
/// Measures are in font sizes.
class Fonts {
public:
    /// Horizontal positions within a pixel that small glyphs are drawn at, to keep their spacing even.
    static constexpr int kPhases = 4;

    struct GlyphKey {
        Font font;
        unsigned glyph;
        int pixels;      ///< The font size.
        int phase = 0;   ///< 0..kPhases - 1.
        int outline = 0; ///< Pixels by which the shape is fattened.
    };

    struct Picture {
        Rect inAtlas; ///< Texels; empty for a blank glyph.
        Vec2 offset;  ///< Of its lower left corner from the glyph's origin.
    };

    explicit Fonts(Log& log);
    ~Fonts();

    /// 0 when the font lacks the character.
    unsigned glyph(Font font, char32_t character);
    float advance(Font font, unsigned glyph);
    float kerning(Font font, unsigned left, unsigned right);
    float capHeight(Font font);

    /// Blank when the atlas is full: see `makeRoom`.
    Picture picture(const GlyphKey& key);

    TexturePtr atlas() const { return atlas_; }

    /// A solid white spot, so that plain shapes and letters share one batch.
    Vec2 whiteUv() const;

    /// If a picture did not fit, empties the atlas and returns true: all that used it must be drawn again.
    bool makeRoom(bool grow);

private:
    struct Face;

    Face* face(Font font);
    Picture render(const GlyphKey& key);
    Rect allocate(int width, int height);
    void resetAtlas(int side);

    Log& log_;
    FT_LibraryRec_* library_ = nullptr;
    std::array<std::unique_ptr<Face>, 4> faces_;

    /// A row of pictures of about the same height.
    struct Shelf {
        int y, height, used;
    };

    std::shared_ptr<Texture> atlas_;
    std::vector<Shelf> shelves_;
    std::unordered_map<std::uint64_t, Picture> pictures_;
    bool overflowed_ = false;
};

} // namespace kickstand
