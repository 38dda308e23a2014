#pragma once
// The level scene's root: the per-player scene roots, the shared effect, pool and scratch roots,
// the game camera's size rule and the opening zoom, and the switches level code reads. One
// instance, created with the level scene.
#include <vector>

#include "core/MSingleton.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Transform;
}  // namespace plat
class PlayerRoot;

class GameRoot final : public MSingleton<GameRoot> {
public:
    // Builds the level scene root with `players` player roots (the runner and tests).
    static GameRoot* CreateScene(int players = 1);

    void Awake() override;
    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }

    void ShowGame();
    void HideGame();
    bool IsGameShown() const { return m_Shown; }
    void InitGameCameraSize();
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float v) { orthographicSize = v; }
    float GameCameraSize() const { return m_CameraSize; }
    // TODO(GameRoot): the opening zoom tween, camera shake and coordinate conversions come with
    // the level interface; the camera size is set without animation.
    void PlayOpening();
    // The game camera's culling mask: 1 << (layer & 31) summed over the layers.
    static int CullingMask(const std::vector<int>& layers);

    std::vector<plat::Handle<PlayerRoot>> PlayerRoots;
    plat::Handle<plat::Transform> EffectRoot, PoolRoot, TempRoot;
    bool isNewInsertBall = false;
    float orthographicPercentage = 1;
    float entryTime = 3;
    float orthographicSize = 8.6f;
    float maxOrthographicSize = 0;
    float maxHeight = 3258;

private:
    bool m_Shown = false;
    float m_CameraSize = 8.6f;
};
