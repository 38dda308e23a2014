#pragma once
// The game's fonts: a fallback chain of faces (DejaVu Sans for Latin and symbols, the slot of
// the interface language's own face, then a CJK face from the system as the last resort)
// loaded with SDL2_ttf, window or not, so text is measured the same in a window and headless. Metrics are
// read once at a reference size and scale linearly with the font size; a glyph is taken from the first face
// that has it. Lookups after the first of each character allocate nothing.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace plat {

class FontLibrary {
public:
    struct Glyph {
        uint8_t face = 0;      // index in the chain
        float advance = 0.5f;  // in em (multiply by the font size)
    };
    struct FaceMetrics {
        float ascent = 0.93f;    // em
        float height = 1.17f;    // em, ascent + descent: the height of a rendered line
        float lineSkip = 1.17f;  // em, baseline to baseline
    };

    static FontLibrary& Get();

    // False when no face could be loaded (metrics are then estimated).
    bool available() const { return !m_Faces.empty(); }
    int faceCount() const { return static_cast<int>(m_Faces.size()); }
    const std::string& facePath(int face) const;

    const Glyph& GlyphOf(char32_t cp, bool bold);

    // Position 1 of the chain: the face the interface language brings (empty: none). Setting a
    // file that cannot be opened keeps the slot as it was and returns false. Either change
    // bumps generation(), which layouts and drawn-text caches compare to know they are stale.
    static constexpr int kLanguageSlot = 1;
    bool SetLanguageFace(const std::string& path);
    void DropLanguageFace();
    const std::string& languageFace() const { return facePath(kLanguageSlot); }
    int generation() const { return m_Generation; }
    const FaceMetrics& Metrics(int face) const;

    // A face opened at a pixel size for drawing (cached; nullptr when unavailable).
    _TTF_Font* Font(int face, bool bold, int pixelSize);

    // Decodes one UTF-8 character at s[i]; advances i (invalid bytes read as U+FFFD).
    static char32_t DecodeUtf8(const char* s, size_t n, size_t& i);
    // Characters that may break a line before and after them (CJK ideographs, kana, fullwidth).
    static bool IsCjk(char32_t cp);

private:
    FontLibrary();
    struct Face {
        std::string path;
        std::string boldPath;  // empty: the regular file drawn with a bold style
        _TTF_Font* metrics = nullptr;
        _TTF_Font* boldMetrics = nullptr;
        FaceMetrics m;
    };
    std::vector<Face> m_Faces;
    std::unordered_map<uint32_t, Glyph> m_Glyphs;
    std::unordered_map<uint64_t, _TTF_Font*> m_Sized;
    FaceMetrics m_Default;
    int m_Generation = 0;
};

}  // namespace plat
