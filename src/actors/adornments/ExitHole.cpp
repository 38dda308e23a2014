/*
 * Gives the start hole's model the picture that belongs to the playing level's track theme.
 */
#include "actors/adornments/ExitHole.h"

#include "actors/adornments/Adornment.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"

void ExitHole::Draw() {
    plat::GameObject* model = Child("model");
    auto* sprite = model ? model->GetComponent<plat::SpriteRenderer>() : nullptr;
    if (!sprite) return;
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    sprite->sortingOrder = layer;
    // Theme 2 gives picture 203 and theme 10 gives 953; with no playing level, theme 0 is used.
    sprite->sprite = Adornment::SpritePath(std::to_string(SpriteNumber(level ? level->pathStyle : 0)));
}
