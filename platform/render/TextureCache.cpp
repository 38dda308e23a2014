/*
 * Turns picture files into renderer textures: Get answers from the map when it can, else decodes,
 * uploads and stores the result. Failures are stored too, with a null tex, so a missing picture is
 * tried and logged once.
 */
#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/Debug.h"

namespace plat {

TextureCache::~TextureCache() {
    for (auto& [file, t] : m_Textures)
        if (t.tex) SDL_DestroyTexture(t.tex);
}

SDL_Surface* TextureCache::LoadSurface(const std::string& file) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) {
        Debug::LogError("Render: cannot decode picture " + file + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) Debug::LogError("Render: cannot convert picture " + file + ": " + SDL_GetError());
    return rgba;
}

const TextureCache::Texture* TextureCache::Get(std::string_view file) {
    // A stored failure answers nullptr here without touching the disk again.
    if (auto it = m_Textures.find(file); it != m_Textures.end())
        return it->second.tex ? &it->second : nullptr;
    Texture t;
    if (SDL_Surface* s = LoadSurface(std::string(file))) {
        t.tex = SDL_CreateTextureFromSurface(m_Renderer, s);
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
        if (!t.tex)
            Debug::LogError("Render: no texture for " + std::string(file) + ": " + SDL_GetError());
        else
            SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    }
    // Stored even when loading failed. The address handed out stays valid as more pictures are
    // added, since unordered_map does not move its nodes.
    auto [it, _] = m_Textures.emplace(std::string(file), t);
    return it->second.tex ? &it->second : nullptr;
}

}  // namespace plat
