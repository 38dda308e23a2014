/*
 * Builds and updates the widget that shows one asset as an icon with a count. Create makes the
 * frame and count text only; Initialize then supplies the icon and may be called again to show
 * another asset. Icons come from a template chosen by the type's number, with a plain picture as
 * fallback. The tip action belongs to the current icon, so it has to be set after Initialize and
 * again after each later one.
 */
#include "app/widgets/Asset.h"

#include "app/AssetLoader.h"
#include "app/PlayerDataMgr.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "platform/engine/Transform.h"
#include "ui/PublicLableTips.h"
#include "ui/UIRoot.h"
#include "platform/store/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace plat;

std::string Asset::IconAddress(const char* pattern, AssetType type) {
    std::string s = pattern;
    // The pattern must contain {0}; without it find returns npos and replace throws
    // std::out_of_range. Type number 50 turns Addressable_Path into a path ending in
    // Icons/50.prefab.
    s.replace(s.find("{0}"), 3, std::to_string(static_cast<int>(type)));
    return s;
}

GameObject* Asset::MakeIcon(const char* pattern, AssetType type, Transform* owner) {
    const std::string address = IconAddress(pattern, type);
    GameObject* go = nullptr;
    if (Resources::Exists(address + ".json")) go = AssetLoader::InstantiateSync(address, owner);
    // Also covers a template that exists but gives no instance, so the result can be used without
    // a null check.
    if (!go) {
        // No icon art yet: a picture addressed by the icon's name draws a labelled placeholder.
        go = GameObject::Create("Icon", owner);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta({120, 120});
        go->AddComponent<Image>()->SetSprite(address);
    }
    return go;
}

Asset* Asset::Create(Transform* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->SetSizeDelta({160, 160});
    GameObject* label = GameObject::Create("Count", go->transform());
    label->AddComponent<RectTransform>()->SetSizeDelta({160, 50});
    auto* text = label->AddComponent<Text>();
    text->fontSize = 36;
    // Keeps the text from taking taps meant for the icon's button.
    text->raycastTarget = false;
    auto* asset = go->AddComponent<Asset>();
    asset->countTMP = MakeHandle(text);
    return asset;
}

bool Asset::ShowsCount(AssetType type) {
    const int v = static_cast<int>(type);
    // The limit is exclusive: 149 can show a count, 150 can't.
    return v < 150 && !Tool::IsChest(type) && v != 50 && v != 51;
}

std::string Asset::CountText(AssetType type, int value) {
    if (type == AssetType::Coin || type == AssetType::GainBallClip) return std::to_string(value);
    std::string text = "x";
    text += std::to_string(value);
    return text;
}

void Asset::Awake() {
    uageEnum = PlayerDataMgr::Instance()->LangUage;
}

void Asset::OnEnable() {
    const LangUageEnum now = PlayerDataMgr::Instance()->LangUage;
    // Redraws only if the language changed since this widget last noted it.
    if (now == uageEnum) return;
    uageEnum = now;
    UpdateCounTMP();
}

void Asset::Initialize(AssetType type, int value) {
    // Both are stored first because UpdateCounTMP builds the text from them.
    assetType = type;
    count = value;
    // The previous icon is released before its replacement is made, so repeated calls don't pile
    // up icons.
    if (GameObject* old = icon.Get()) AssetLoader::ReleaseInstance(old);
    GameObject* made = MakeIcon(Addressable_Path, type, transform());
    // Puts the icon ahead of the count text among the children, though it was created later.
    made->transform()->SetAsFirstSibling();
    icon = made->handle();
    Text* text = countTMP.Get();
    if (text) text->gameObject()->SetActive(ShowsCount(type));
    UpdateCounTMP();
    uageEnum = PlayerDataMgr::Instance()->LangUage;
    if (text)
        if (auto* rt = text->GetComponent<RectTransform>())
            rt->SetAnchoredPosition(type == AssetType::Coin ? Vector2{0, -39} : Vector2{41, -39});
}

void Asset::UpdateCounTMP() {
    if (Text* text = countTMP.Get()) text->SetText(CountText(assetType, count));
}

void Asset::SetOnClickTipRewards(const std::vector<int>& rewards) {
    GameObject* go = icon.Get();
    Button* button = go ? go->GetComponent<Button>() : nullptr;
    // The placeholder from MakeIcon has no button, so it gets no tip.
    if (!button) return;
    // Replaces earlier tips, so one tap doesn't open several bubbles.
    button->onClick().RemoveAllListeners();
    // The listener may outlive the widget, so it holds handles and checks the widget again at the
    // tap; the rewards are copied for the same reason.
    plat::Handle<GameObject> widget = plat::MakeHandle(gameObject());
    plat::Handle<GameObject> clicked = plat::MakeHandle(go);
    button->onClick().AddListener([rewards, widget, clicked] {
        // The rewards bubble at the widget, in the blue colour, the icon as what was tapped.
        GameObject* at = widget.Get();
        UIRoot* root = UIRoot::Instance();
        if (!at || !root) return;
        root->ShowTips(rewards, at->transform()->position(), {0, 70}, 0,
                       static_cast<int>(PublicLableTips::E_Color::Blur), clicked.Get(), 0);
    });
}
