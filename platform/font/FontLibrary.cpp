/*
 * Opens a chain of font faces once at a reference size, then answers two kinds of request: GlyphOf
 * picks a face and an advance in em for a character, and Font gives a handle at a pixel size for
 * drawing. Both keep their answers in maps. Changing the language face closes that slot's handles,
 * empties the glyph map and raises the generation, so glyph references and slot fonts obtained
 * earlier must not be used afterwards.
 */
#include "platform/font/FontLibrary.h"

#include <SDL_ttf.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/engine/Debug.h"

namespace plat {
namespace {
// Metrics are divided by this size to get em: an advance of 64 pixels is stored as 0.5.
constexpr int kReferencePx = 128;

bool Exists(const std::string& p) {
    struct stat st;
    return !p.empty() && stat(p.c_str(), &st) == 0;
}

// Candidates of each face of the chain, first existing wins. GAME_FONT_DIR adds a folder
// searched before the system's (for systems that keep fonts elsewhere).
struct FaceFiles {
    std::vector<const char*> regular, bold;
};
// The order here is the fallback order. The second face has no bold files, so its bold is made
// from the regular file.
const FaceFiles kChain[] = {
    {{"DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
     {"DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}},
    {{"wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "wqy-zenhei.ttc",
      "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", "NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
     {}},
};

std::string Find(const std::vector<const char*>& names) {
    const char* dir = std::getenv("GAME_FONT_DIR");
    for (const char* n : names) {
        std::string p = n;
        // A bare name counts only with GAME_FONT_DIR set; absolute paths are tried as they stand.
        // An empty result means that no candidate exists.
        if (p.front() != '/') {
            if (!dir || !*dir) continue;
            p = std::string(dir) + "/" + p;
        }
        if (Exists(p)) return p;
    }
    return {};
}

TTF_Font* Open(const std::string& path, int px) {
    TTF_Font* f = TTF_OpenFont(path.c_str(), px);
    if (!f) return nullptr;
    // Unhinted and unkerned, so advances scale with the size and runs measure as they draw.
    TTF_SetFontHinting(f, TTF_HINTING_NONE);
    TTF_SetFontKerning(f, 0);
    return f;
}
}  // namespace

FontLibrary& FontLibrary::Get() {
    // Never destroyed: texts torn down at exit may still ask.
    static FontLibrary* lib = new FontLibrary();
    return *lib;
}

FontLibrary::FontLibrary() {
    // Counted by SDL_ttf: a window backend that also initialises and quits it leaves ours open.
    if (TTF_Init() != 0) {
        Debug::LogWarning(std::string("Fonts: SDL_ttf unavailable (") + TTF_GetError() +
                          "); text is measured by estimate and not drawn");
        // m_Faces stays empty, which makes GlyphOf estimate, Font return null and SetLanguageFace
        // return false.
        return;
    }
    for (const FaceFiles& files : kChain) {
        // The language slot stays empty (no metrics: never asked) until a language fills it.
        if (m_Faces.size() == static_cast<size_t>(kLanguageSlot)) m_Faces.emplace_back();
        Face face;
        face.path = Find(files.regular);
        if (face.path.empty()) {
            Debug::LogWarning(std::string("Fonts: no file for the face of ") + files.regular.front() +
                              "; characters only it has are drawn as missing glyphs");
            continue;
        }
        face.boldPath = Find(files.bold);
        face.metrics = Open(face.path, kReferencePx);
        if (!face.metrics) {
            Debug::LogWarning("Fonts: cannot open " + face.path + " (" + TTF_GetError() + ")");
            continue;
        }
        face.boldMetrics = face.boldPath.empty() ? nullptr : Open(face.boldPath, kReferencePx);
        if (!face.boldMetrics) {
            // Clearing the path makes Font choose the same fallback, the regular file with a bold
            // style, so drawn text agrees with these metrics.
            face.boldPath.clear();
            // The style belongs to the handle, so bold needs a second one; setting it on
            // face.metrics would embolden the regular face too.
            face.boldMetrics = Open(face.path, kReferencePx);
            if (face.boldMetrics) TTF_SetFontStyle(face.boldMetrics, TTF_STYLE_BOLD);
        }
        const float ref = static_cast<float>(kReferencePx);
        face.m.ascent = static_cast<float>(TTF_FontAscent(face.metrics)) / ref;
        face.m.height = static_cast<float>(TTF_FontHeight(face.metrics)) / ref;
        face.m.lineSkip = static_cast<float>(TTF_FontLineSkip(face.metrics)) / ref;
        m_Faces.push_back(std::move(face));
    }
    // Reached with one face when the first failed and the second loaded: that face sits at 0 and
    // the slot still lands at 1. With no face at all the chain stays empty, so a chain that is not
    // empty has a loaded face at 0.
    if (m_Faces.size() == static_cast<size_t>(kLanguageSlot)) m_Faces.emplace_back();
}

bool FontLibrary::SetLanguageFace(const std::string& path) {
    if (m_Faces.size() <= static_cast<size_t>(kLanguageSlot)) return false;
    // Opened before the old face is dropped, so a failure leaves the slot untouched.
    TTF_Font* metrics = Exists(path) ? Open(path, kReferencePx) : nullptr;
    if (!metrics) {
        Debug::LogWarning("Fonts: cannot open the language face " + path);
        return false;
    }
    DropLanguageFace();
    Face& face = m_Faces[static_cast<size_t>(kLanguageSlot)];
    face.path = path;
    face.metrics = metrics;
    // boldPath stays empty for this slot, so Font also styles the regular file for bold.
    face.boldMetrics = Open(path, kReferencePx);
    if (face.boldMetrics) TTF_SetFontStyle(face.boldMetrics, TTF_STYLE_BOLD);
    const float ref = static_cast<float>(kReferencePx);
    face.m.ascent = static_cast<float>(TTF_FontAscent(metrics)) / ref;
    face.m.height = static_cast<float>(TTF_FontHeight(metrics)) / ref;
    face.m.lineSkip = static_cast<float>(TTF_FontLineSkip(metrics)) / ref;
    return true;
}

void FontLibrary::DropLanguageFace() {
    // The slot is absent only when no face could be loaded.
    if (m_Faces.size() <= static_cast<size_t>(kLanguageSlot)) return;
    Face& face = m_Faces[static_cast<size_t>(kLanguageSlot)];
    // Sized copies of the slot go too; drawn-text caches see the new generation.
    for (auto it = m_Sized.begin(); it != m_Sized.end();) {
        // Undoes the key layout of Font, where the face index starts at bit 33.
        if ((it->first >> 33) == static_cast<uint64_t>(kLanguageSlot)) {
            if (it->second) TTF_CloseFont(it->second);
            it = m_Sized.erase(it);
        } else {
            ++it;
        }
    }
    if (face.metrics) TTF_CloseFont(face.metrics);
    if (face.boldMetrics) TTF_CloseFont(face.boldMetrics);
    face = Face{};
    // The whole map goes, not just this slot's entries: a character found in a later face, or in
    // none, may belong to the next language face.
    m_Glyphs.clear();
    ++m_Generation;
}

const std::string& FontLibrary::facePath(int face) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string none;
    return face >= 0 && face < faceCount() ? m_Faces[static_cast<size_t>(face)].path : none;
}

// An index outside the chain gets the default proportions, as does an empty language slot.
const FontLibrary::FaceMetrics& FontLibrary::Metrics(int face) const {
    return face >= 0 && face < faceCount() ? m_Faces[static_cast<size_t>(face)].m : m_Default;
}

// Besides allowing line breaks, this chooses the estimated width in GlyphOf.
bool FontLibrary::IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

const FontLibrary::Glyph& FontLibrary::GlyphOf(char32_t cp, bool bold) {
    // Code points end at 0x10FFFF, so the top bit is free to mark bold: bold 'A' is 0x80000041.
    const uint32_t key = static_cast<uint32_t>(cp) | (bold ? 0x80000000u : 0u);
    auto it = m_Glyphs.find(key);
    if (it != m_Glyphs.end()) return it->second;
    Glyph g;
    bool found = false;
    for (size_t i = 0; i < m_Faces.size() && !found; ++i) {
        // A face without a bold handle is measured with its regular one; the empty language slot
        // has neither and is skipped.
        TTF_Font* f = bold && m_Faces[i].boldMetrics ? m_Faces[i].boldMetrics : m_Faces[i].metrics;
        if (!f) continue;
        if (!TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) continue;
        int minx, maxx, miny, maxy, adv;
        if (TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) != 0) continue;
        g.face = static_cast<uint8_t>(i);
        g.advance = static_cast<float>(adv) / static_cast<float>(kReferencePx);
        found = true;
    }
    if (!found) {
        // No face has it (or no fonts at all): the first face's missing-glyph box, or an estimate.
        g.face = 0;
        // A full em for CJK and 0.55 for the rest, kept only if the first face cannot give a
        // metric either.
        g.advance = IsCjk(cp) ? 1.0f : 0.55f;
        if (!m_Faces.empty()) {
            int minx, maxx, miny, maxy, adv;
            if (TTF_GlyphMetrics32(m_Faces[0].metrics, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy,
                                   &adv) == 0)
                g.advance = static_cast<float>(adv) / static_cast<float>(kReferencePx);
        }
    }
    // Misses are stored too, so the chain is searched once per character and weight. References
    // into the map survive later insertions, but not the clear in DropLanguageFace.
    return m_Glyphs.emplace(key, g).first->second;
}

_TTF_Font* FontLibrary::Font(int face, bool bold, int px) {
    if (face < 0 || face >= faceCount() || px <= 0) return nullptr;
    // The pixel size takes the low 32 bits, bold bit 32, the face the bits above: face 2 in bold
    // at 24 is (2 << 33) | (1 << 32) | 24.
    const uint64_t key =
        (static_cast<uint64_t>(face) << 33) | (bold ? (1ull << 32) : 0ull) | static_cast<uint32_t>(px);
    auto it = m_Sized.find(key);
    if (it != m_Sized.end()) return it->second;
    const Face& f = m_Faces[static_cast<size_t>(face)];
    if (f.path.empty()) return nullptr;
    TTF_Font* font = Open(bold && !f.boldPath.empty() ? f.boldPath : f.path, px);
    if (font && bold && f.boldPath.empty()) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // A failed open is stored as null, so it is not tried again on each draw. The library keeps
    // ownership of the handle; callers must not close it.
    m_Sized.emplace(key, font);
    return font;
}

char32_t FontLibrary::DecodeUtf8(const char* s, size_t n, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The leading bits give the length; 0 marks a stray continuation byte or an invalid lead. The
    // caller must ensure i < n.
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > n) {
        // Errors advance by a single byte, so a loop over the text keeps moving and picks up again
        // at the next valid lead.
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        const unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E4 BD A0 gives 4, then 0x13D, then 0x4F60.
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += static_cast<size_t>(len);
    return cp;
}

}  // namespace plat
