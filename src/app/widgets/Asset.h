#pragma once
// A reward or owned asset shown as an icon with its count ("x3", or the plain number for coins
// and bonus-ball clips). The icon is the template "Assets/Arts/AssetContainer/Icons/<type>.prefab".
#include <string>
#include <vector>

#include "app/AssetType.h"
#include "core/LanguageText.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace plat {
class Text;
}

class Asset final : public plat::Component {
public:
    static constexpr const char* Addressable_Path = "Assets/Arts/AssetContainer/Icons/{0}.prefab";

    plat::Handle<plat::Text> countTMP;
    plat::Handle<plat::GameObject> icon;
    AssetType assetType = AssetType::Life;
    int count = 0;
    LangUageEnum uageEnum = LangUageEnum::EN;

    // A counted display with its count text, under parent.
    static Asset* Create(plat::Transform* parent, const std::string& name);

    plat::GameObject* Icon() const { return icon.Get(); }
    void Initialize(AssetType type, int value);
    void UpdateCounTMP();
    // The icon's button shows the tip bubble of these rewards.
    void SetOnClickTipRewards(const std::vector<int>& rewards);

    void Awake() override;
    void OnEnable() override;

    // "x<n>", or the plain number for coins and bonus-ball clips.
    static std::string CountText(AssetType type, int value);
    // Types 150 and up, chests and discount rolls show their icon without a count.
    static bool ShowsCount(AssetType type);
    // The icon's address of a type, for Addressable_Path-style patterns.
    static std::string IconAddress(const char* pattern, AssetType type);
    // The icon instance under owner: the template when it exists, else a labelled placeholder.
    static plat::GameObject* MakeIcon(const char* pattern, AssetType type, plat::Transform* owner);
};
