/*
 * Assembles a playable ball-sorting scene in code. Build registers the component types, creates a
 * camera and a game object, and gives the game two JSON templates for balls and cups plus a fixed
 * level. The templates name their components by string, so registration has to precede their
 * instantiation.
 */
#include "devtools/sortball/SortBallScene.h"

#include <nlohmann/json.hpp>

#include "devtools/sortball/SortBall_Ball.h"
#include "devtools/sortball/SortBall_Cup.h"
#include "devtools/sortball/SortBall_Game.h"
#include "platform/anim/AnimComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/ui/Camera.h"

using namespace plat;
using nlohmann::json;

namespace devtools {
namespace {
json BallTemplate() {
    return {{"name", "SortBall_Ball"},
            {"scale", {100, 100, 1}},
            {"components",
             {{{"type", "SpriteRenderer"}, {"sortingOrder", 2}},
              {{"type", "SortBall_Ball"},
               {"ballSprites",
                {"Assets/Arts/Textures/UI/SortBall/ball_red.png",
                 "Assets/Arts/Textures/UI/SortBall/ball_blue.png",
                 "Assets/Arts/Textures/UI/SortBall/ball_green.png",
                 "Assets/Arts/Textures/UI/SortBall/ball_yellow.png",
                 "Assets/Arts/Textures/UI/SortBall/ball_purple.png",
                 "Assets/Arts/Textures/UI/SortBall/ball_orange.png"}}}}}};
}

// The collider sits on the root and the picture on the child Body, so Body's scale of 130 by 470
// leaves the 180 by 520 collider and the chassis child unaffected.
json CupTemplate() {
    return {{"name", "SortBall_Cup"},
            {"components", {{{"type", "BoxCollider2D"}, {"size", {180, 520}}}, {{"type", "SortBall_Cup"}}}},
            {"children",
             {{{"name", "Body"},
               {"position", {0, -20, 0}},
               {"scale", {130, 470, 1}},
               {"components",
                {{{"type", "SpriteRenderer"},
                  {"sprite", "Assets/Arts/Textures/UI/SortBall/cup.png"},
                  {"color", {1, 1, 1, 1}}}}}},
              {{"name", "chassis"}, {"position", {0, -250, 0}}, {"components", json::array()}}}}};
}
}  // namespace

void SortBallScene::RegisterComponents() {
    RegisterAnimComponents();
    RegisterPhysicsComponents();
    // The registered names must equal the "type" strings in the templates above; renaming one
    // means changing both.
    ComponentRegistry::Register<SortBall_Ball>("SortBall_Ball");
    ComponentRegistry::Register<SortBall_Cup>("SortBall_Cup");
}

SortBall_Game* SortBallScene::Build() {
    RegisterComponents();
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>()->orthographicSize = 960;

    GameObject* root = GameObject::Create("SortBall_Game");
    auto* game = root->AddComponent<SortBall_Game>();
    // Held as shared const JSON, so the templates outlive this function and cannot be changed
    // through these pointers.
    game->ballPrefab = std::make_shared<const json>(BallTemplate());
    game->cupPrefab = std::make_shared<const json>(CupTemplate());
    // Nine cups: three list four balls, three list three, one lists a single ball and the last two
    // list none, which leaves room for moves.
    game->levelConfig.cupConfigs = {{{1, 2, 1, 3}}, {{2, 3, 2, 1}}, {{3, 1, 3, 2}}, {{4, 4, 5}}, {{5, 4, 5}},
                                    {{6, 6, 6}},    {{6}},          {{}},           {{}}};
    game->hasLevelConfig = true;
    // Runs after the templates, the level and its flag are set, so the game validates the finished
    // configuration.
    game->OnValidate();
    return game;
}

}  // namespace devtools
