/*
 * Builds the widget for a timed reward and fills it in for a type and a number of seconds. Create
 * makes the fixed parts, Initialize adds the type's icon and may be called again to reuse the
 * widget, and UpdateCounTMP writes the stored seconds as text. uageEnum remembers the language of
 * that text, so OnEnable can tell when it is stale.
 */
#include "app/widgets/InfiniteAsset.h"

#include "app/AssetLoader.h"
#include "app/PlayerDataMgr.h"
#include "app/configs/ConfigKeys.h"
#include "app/widgets/Asset.h"
#include "core/UtilsString.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace plat;

InfiniteAsset* InfiniteAsset::Create(Transform* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->SetSizeDelta({160, 160});
    GameObject* mark = GameObject::Create("InfiniteIcon", go->transform());
    mark->AddComponent<RectTransform>()->SetSizeDelta({48, 48});
    mark->AddComponent<Image>()->SetSprite("Assets/Arts/AssetContainer/infinite.png");
    GameObject* label = GameObject::Create("Count", go->transform());
    label->AddComponent<RectTransform>()->SetSizeDelta({200, 50});
    auto* text = label->AddComponent<Text>();
    text->fontSize = 36;
    text->raycastTarget = false;
    auto* asset = go->AddComponent<InfiniteAsset>();
    asset->infiniteIcon = mark->handle();
    asset->countTMP = MakeHandle(text);
    return asset;
}

std::string InfiniteAsset::DurationText(int s) {
    // The unit texts carry the number's place ("{0}d").
    if (s >= 86400) return UtilsString::LanguageText(Language_Key::Time_day, s / 86400);
    // Tested from the largest unit down, with the remainder dropped: 7199 s fails the day test and
    // gives 7199 / 3600 = 1 hour, while 59 s or less, zero included, stays in seconds.
    if (s >= 3600) return UtilsString::LanguageText(Language_Key::Time_hour, s / 3600);
    if (s >= 60) return UtilsString::LanguageText(Language_Key::Time_min, s / 60);
    return UtilsString::LanguageText(Language_Key::Time_Second, s);
}

void InfiniteAsset::Awake() {
    uageEnum = PlayerDataMgr::Instance()->LangUage;
}

void InfiniteAsset::OnEnable() {
    const LangUageEnum now = PlayerDataMgr::Instance()->LangUage;
    if (now == uageEnum) return;
    uageEnum = now;
    UpdateCounTMP();
}

void InfiniteAsset::Initialize(AssetType type, int seconds) {
    assetType = type;
    second = seconds;
    if (GameObject* old = icon.Get()) AssetLoader::ReleaseInstance(old);
    GameObject* made = Asset::MakeIcon(Addressable_Path, type, transform());
    // Index 1 puts the new icon between the unlimited mark and the count, which Create placed at 0
    // and 1.
    made->transform()->SetSiblingIndex(1);
    icon = made->handle();
    // Set on each call, because a reused widget may go from Life to another type.
    if (GameObject* mark = infiniteIcon.Get()) mark->SetActive(type != AssetType::Life);
    UpdateCounTMP();
    uageEnum = PlayerDataMgr::Instance()->LangUage;
}

void InfiniteAsset::UpdateCounTMP() {
    if (Text* text = countTMP.Get()) text->SetText(DurationText(second));
}
