#pragma once
// A reward of unlimited use for a time: the icon ("Assets/Arts/AssetContainer/InfiniteIcons/
// <type>.prefab"), the unlimited mark (not for lives) and the duration in its largest unit.
#include <string>

#include "app/AssetType.h"
#include "core/LanguageText.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace plat {
class Text;
}

class InfiniteAsset final : public plat::Component {
public:
    static constexpr const char* Addressable_Path = "Assets/Arts/AssetContainer/InfiniteIcons/{0}.prefab";

    plat::Handle<plat::GameObject> infiniteIcon;
    plat::Handle<plat::Text> countTMP;
    plat::Handle<plat::GameObject> icon;
    AssetType assetType = AssetType::Life;
    int second = 0;
    LangUageEnum uageEnum = LangUageEnum::EN;

    static InfiniteAsset* Create(plat::Transform* parent, const std::string& name);

    void Initialize(AssetType type, int seconds);
    void UpdateCounTMP();
    void Awake() override;
    void OnEnable() override;

    // Whole days, hours, minutes or seconds in the largest unit that fits: 90000 s is one day.
    static std::string DurationText(int seconds);
};
