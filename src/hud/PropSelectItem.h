#pragma once
// One pre-level booster slot of the level start panel (aim line, landmine, three bombs): locked
// until its level, chosen or not, the count owned or the unlimited time left.
#include "app/AssetType.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/LevelInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Image;
class Text;
}  // namespace plat

class PropSelectItem final : public plat::Component {
public:
    AssetType assetType = AssetType::AimLine;
    LevelType levelType = LevelType::Theme;
    int curTheme = 0;
    int curLevel = 0;
    bool isSelect = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitData(LevelType type, int theme, int level);
    // Chosen: not locked, and unlimited time left or (picked and at least one owned).
    bool IsSelect() const;
    bool IsLocked() const;
    void UpdateUI();
    void OnClick();
    void RefreshPerSecond();

private:
    plat::GameObject* Child(const char* path) const;
    void OnSecond(const EventType::RefreshPerSecond&) { RefreshPerSecond(); }
    void OnPropCount(const EventType::RefreshPropCount&) { UpdateUI(); }

    plat::Handle<plat::GameObject> info, lockImg, infiniteBox, right, infinite, addImg, pointImg;
    plat::Handle<plat::Text> num_text, time;
    plat::Handle<plat::Image> bgImg;
    TypeEventUnregister<EventType::RefreshPerSecond> m_OnSecond;
    TypeEventUnregister<EventType::RefreshPropCount> m_OnCount;
};
