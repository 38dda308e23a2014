/*
 * Loads the background sprite for a map style and puts it on the renderer of the "Background"
 * child. InitData and Start both ask for a draw, and DrawMap does nothing until the object is
 * loaded, so a style set earlier is drawn by Start.
 */
#include "level/track/Map.h"

#include "app/AssetLoader.h"
#include "app/Global.h"
#include "core/ObjectPool.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace {
std::string FillIn(std::string_view pattern, const std::string& value) {
    std::string s(pattern);
    // Only the first {0} is replaced; a pattern without one comes back unchanged.
    auto at = s.find("{0}");
    if (at != std::string::npos) s.replace(at, 3, value);
    return s;
}
}  // namespace

std::string Map::SpritePath(int mapStyle) {
    return FillIn(Global::MapSpritePath, Global::videoMake ? Global::videoMapName : std::to_string(mapStyle));
}

void Map::OnInit() {
    m_AssetAddress = kTemplate;
}

void Map::Awake() {
    if (plat::Transform* t = GetTransform())
        if (plat::Transform* bg = t->Find("Background"))
            mapSpriteRenderer = plat::MakeHandle(bg->gameObject()->GetComponent<plat::SpriteRenderer>());
}

void Map::Start() {
    DrawMap();
}

void Map::InitData(GameData* playerData_, int mapStyle_) {
    playerData = playerData_;
    mapStyle = static_cast<MapStyle>(mapStyle_);
    DrawMap();
}

void Map::DrawMap() {
    if (!IsLoaded()) return;
    plat::Handle<plat::SpriteRenderer> target = mapSpriteRenderer;
    // The callback captures the renderer's handle, not this map, and checks handle and sprite when
    // it runs.
    AssetLoader::LoadSpriteAsync(SpritePath(static_cast<int>(mapStyle)), [target](SpriteRef sprite) {
        if (auto* r = target.Get(); r && sprite) r->sprite = sprite->path;
    });
}

void Map::Release() {
    ObjectPool<Map>::Release(this);
}
