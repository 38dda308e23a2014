#pragma once
// A collectable riding on a ball (a snowflake): clearing its ball counts one more collected for
// the level, whatever cleared it.
#include "core/BallVo.h"
#include "core/VornObject.h"

class BaseBall;
namespace plat {
class SpriteRenderer;
}

class SpecialCollect final : public VornObject {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/SpecialCollect/SpecialCollect.prefab";

    void InitData(BaseBall* ownerBall, SpecialCollectType type_, int layer_);
    void BaseDraw();
    void SetLayer(int layer_);
    void SetMask(bool isMask_);
    void Draw();
    void RefreshSkin();
    void OnClear();
    void OnCollision() {}
    void Release();

    static std::string SpritePath(SpecialCollectType type);

    BaseBall* owner = nullptr;
    int layer = 0;
    bool isMask = false;
    SpecialCollectType type = SpecialCollectType::None;

protected:
    void OnInit() override { SetAssetAddress(kTemplate); }
    void Awake() override;
    void Start() override { BaseDraw(); }

private:
    void Apply();
    plat::Handle<plat::SpriteRenderer> renderer;
};
