/*
 * Shows a booster in one of three states, locked, unlimited or counted, and turns a click into a
 * choice, a tip or a purchase. Awake looks up the parts, InitData sets the level and the stored
 * choice, and UpdateUI redraws the item from IsLocked, IsSelect and the asset data. While enabled,
 * the item also follows two events: the second tick updates the time left, and a count change
 * redraws it. assetType must be set before InitData, which reads that booster's data.
 */
#include "hud/PropSelectItem.h"

#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/configs/AssetConfig.h"
#include "core/Log.h"
#include "core/Utils.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "fx/SoundManager.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/BuyPropPanel.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
constexpr const char* kBgNormal = "Assets/Arts/Textures/UI/Home/prop_bg_0.png";
constexpr const char* kBgChosen = "Assets/Arts/Textures/UI/Home/prop_bg_1.png";
}  // namespace

plat::GameObject* PropSelectItem::Child(const char* path) const {
    plat::Transform* t = gameObject()->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void PropSelectItem::Awake() {
    info = plat::MakeHandle(Child("info"));
    lockImg = plat::MakeHandle(Child("lock"));
    infiniteBox = plat::MakeHandle(Child("info/infiniteBox"));
    infinite = plat::MakeHandle(Child("info/infinite"));
    right = plat::MakeHandle(Child("info/right"));
    addImg = plat::MakeHandle(Child("info/add"));
    pointImg = plat::MakeHandle(Child("info/point"));
    if (plat::GameObject* n = Child("info/point/num_text"))
        num_text = plat::MakeHandle(n->GetComponent<plat::Text>());
    if (plat::GameObject* t = Child("info/infiniteBox/time"))
        time = plat::MakeHandle(t->GetComponent<plat::Text>());
    bgImg = plat::MakeHandle(gameObject()->GetComponent<plat::Image>());
    if (auto* b = gameObject()->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClick(); });
}

void PropSelectItem::OnEnable() {
    m_OnSecond = TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &PropSelectItem::OnSecond);
    m_OnCount = TypeEventSystem::Register<EventType::RefreshPropCount>(this, &PropSelectItem::OnPropCount);
}

void PropSelectItem::OnDisable() {
    m_OnSecond.Dispose();
    m_OnCount.Dispose();
}

void PropSelectItem::InitData(LevelType type, int theme, int level) {
    levelType = type;
    curTheme = theme;
    curLevel = level;
    // The starting choice is the one OnClick stored in the shared asset data, so it carries over
    // between levels.
    isSelect = AssetDataMgr::GetAssetData(assetType).isAutoOpen;
    UpdateUI();
}

// Theme 10 has its own rule for levels 0 and 150, where only ThreeBombs can be locked; other
// non-zero themes lock nothing. In theme 0 a booster without a config row is locked, and a theme
// level must have reached lockLevel: with lockLevel 9, level 8 is locked and level 9 is open.
// Level 20 locks ThreeBombs whatever its lockLevel.
bool PropSelectItem::IsLocked() const {
    const bool themeLevel = levelType == LevelType::Theme;
    if (curTheme == 10 && (curLevel == 0 || curLevel == 150))
        return themeLevel && assetType == AssetType::ThreeBombs;
    if (curTheme != 0) return false;
    const AssetConfigData* row = AssetConfig::GetData(static_cast<int>(assetType));
    if (!row) return true;
    if (themeLevel && curLevel < row->lockLevel) return true;
    return themeLevel && curLevel == 20 && assetType == AssetType::ThreeBombs;
}

bool PropSelectItem::IsSelect() const {
    if (IsLocked()) return false;
    const AssetData& a = AssetDataMgr::GetAssetData(assetType);
    return a.GetSurplusUnlimitedTime() > 0 || (isSelect && a.count() > 0);
}

void PropSelectItem::UpdateUI() {
    auto show = [](const plat::Handle<plat::GameObject>& h, bool on) {
        if (plat::GameObject* go = h.Get()) go->SetActive(on);
    };
    auto* button = gameObject()->GetComponent<plat::Button>();
    if (IsLocked()) {
        show(info, false);
        show(lockImg, true);
        // The button stays usable while locked, because OnClick answers with the unlock tip.
        if (button) button->SetInteractable(true);
        return;
    }
    show(info, true);
    show(lockImg, false);
    const AssetData& a = AssetDataMgr::GetAssetData(assetType);
    const bool chosen = IsSelect();
    if (a.GetSurplusUnlimitedTime() >= 1) {
        show(infiniteBox, true);
        show(infinite, true);
        show(right, false);
        show(pointImg, true);
        show(addImg, false);
        // Unlimited time already counts as chosen, so there is nothing to toggle until it runs
        // out.
        if (button) button->SetInteractable(false);
        // Must follow the showing of infiniteBox, because RefreshPerSecond returns early while the
        // box is inactive.
        RefreshPerSecond();
    } else {
        show(infiniteBox, false);
        show(infinite, false);
        show(right, chosen);
        if (button) button->SetInteractable(true);
        const int n = a.count();
        // One mark shows at a time: with 3 owned it is the count, or the tick (right) once chosen;
        // with 0 it is the add sign.
        show(pointImg, n > 0 && !chosen);
        show(addImg, n < 1);
        if (plat::Text* t = num_text.Get()) t->SetText(std::to_string(n));
    }
    if (plat::Image* bg = bgImg.Get()) bg->SetSprite(chosen ? kBgChosen : kBgNormal);
}

void PropSelectItem::RefreshPerSecond() {
    plat::GameObject* box = infiniteBox.Get();
    if (!box || !box->activeInHierarchy()) return;
    const int64_t u = AssetDataMgr::GetAssetData(assetType).GetSurplusUnlimitedTime();
    if (u < 1) {
        // The time has run out: the full redraw takes the counted branch, which hides the box and
        // makes the button usable again.
        UpdateUI();
        return;
    }
    if (plat::Text* t = time.Get()) t->SetText(UtilsTime::GetTimeStr(u));
}

void PropSelectItem::OnClick() {
    if (curTheme == 10 && curLevel == 0 && levelType == LevelType::Theme &&
        assetType == AssetType::ThreeBombs)
        return;
    AssetData& a = AssetDataMgr::GetAssetData(assetType);
    if (IsLocked()) {
        const AssetConfigData* row = AssetConfig::GetData(static_cast<int>(assetType));
        // The tip shows lockLevel + 1, so a lockLevel of 9 reads as 10.
        const int lockLevel = row ? row->lockLevel : 0;
        if (UIRoot* root = UIRoot::Instance())
            root->ShowTips(UtilsString::LanguageText("PropDesc_LockDesc", lockLevel + 1),
                           gameObject()->transform()->position(), {0, 75}, 100, 0, gameObject(), -1);
    } else if (a.count() < 1 && a.GetSurplusUnlimitedTime() < 1) {
        // The purchase can finish after this item is gone, so the callback checks a handle before
        // it uses this. It then repeats the click, which ends in the toggle below if at least one
        // is owned by then.
        plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
        UIManager::Instance().OpenUI<BuyPropPanel>(
            std::make_shared<BuyPropPanelData>(assetType, [this, alive] {
                if (alive) OnClick();
            }));
    } else {
        if (LevelManager::CurrentPlusPassLevel() >= 20) {
            // From 20 on the choice is written to the asset data, where the next InitData finds
            // it; below that it lives in this item only.
            a.isAutoOpen = !a.isAutoOpen;
            isSelect = a.isAutoOpen;
        } else {
            isSelect = !isSelect;
        }
        UpdateUI();
    }
    if (IsSelect()) SoundManager::PlayAudioEffect("Btn02");
    Utils::Vibrate(1);
}
