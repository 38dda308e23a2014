#pragma once
// Pictures decoded with SDL2_image into textures of one renderer, loaded on first use and kept
// until the cache goes. A file that cannot be decoded is logged once and gives no texture, so
// the caller draws its placeholder.
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace plat {

class TextureCache {
public:
    struct Texture {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer) : m_Renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // nullptr when the file cannot be read as a picture.
    const Texture* Get(std::string_view file);
    size_t size() const { return m_Textures.size(); }

    // Decodes a picture file into a 32-bit RGBA surface (nullptr with a logged error when it cannot);
    // the caller frees it. Needs no window.
    static SDL_Surface* LoadSurface(const std::string& file);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    SDL_Renderer* m_Renderer;
    std::unordered_map<std::string, Texture, Hash, std::equal_to<>> m_Textures;
};

}  // namespace plat
