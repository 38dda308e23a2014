/*
 * Shows one skin in a panel and lets the player buy it or put it on. OnOpen reads the id from the
 * open arguments and settles m_type, which then drives both the visible parts in UpdateUI and what
 * happens on closing. Buying and wearing both end in OnClickClose, the single way out, which may
 * follow up with the trial offer. The static helpers for prices and previews are shared with the
 * trial panel, so a change to them shows in both.
 */
#include "progression/skins/TowerSkinUsePanel.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/AssetLoader.h"
#include "app/Cloud.h"
#include "app/QuvaneSDK.h"
#include "app/configs/TowerSkinConfig.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progression/TowerSkinDataMgr.h"
#include "progression/skins/TrialTowerSkinPanel.h"
#include "ui/UIManager.h"

namespace {
// The count is capped for display, so 12 fragments of 10 read "10/10".
std::string Progress(int count, int need) {
    std::string s = std::to_string(std::min(count, need));
    s += "/";
    s += std::to_string(need);
    return s;
}
}  // namespace

// Rounding to two decimals matters because a float can't hold 1.99 exactly; it still yields
// "1.99", and 5 yields "5.00". The text goes to the store calls as the product key, so its format
// must not change.
std::string TowerSkinUsePanel::PriceKey(float usPrice) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(usPrice));
    return buf;
}

// Ids map by their distance from 1: skin 3 gives 'A' + 2, "C". Zero and negative ids also fall to
// "G".
std::string TowerSkinUsePanel::SkinLetter(int id) {
    return id >= 1 && id <= 6 ? std::string(1, static_cast<char>('A' + id - 1)) : "G";
}

// A height of 2400 is 1.25 times the reference and gives 1.2 / 1.25 = 0.96. A height of zero or
// less gets the reference size instead of a division by zero.
float TowerSkinUsePanel::PreviewCameraSize(float uiRootHeight) {
    if (uiRootHeight <= 0) return 1.2f;
    return 1.2f / (uiRootHeight / 1920.0f);
}

// Null can mean a missing parent, a prefab that didn't load, or a preview without an animator; in
// the last case the picture is still shown.
plat::Animator* TowerSkinUsePanel::ShowPreview(int id, plat::Transform* parent, float cameraSize) {
    if (!parent) return nullptr;
    plat::GameObject* preview = AssetLoader::InstantiateSync(
        "Assets/Arts/Prefabs/TowerSkin/Tower_" + std::to_string(id) + ".prefab", parent);
    if (!preview) return nullptr;
    // The inverse of PreviewCameraSize: a camera of 0.96 scales the preview by 1.25, while 1.2
    // leaves it at 1.
    const float k = cameraSize > 0 ? 1.2f / cameraSize : 1.0f;
    preview->transform()->SetLocalScale({k, k, 1});
    auto* a = preview->GetComponent<plat::Animator>();
    // Evaluates the animation without advancing time, so the preview takes its starting pose at
    // once.
    if (a) a->Update(0);
    return a;
}

void TowerSkinUsePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/TowerSkinUsePanel.prefab";
    m_HasOpenAnim = true;
    m_IsCache = false;
}

void TowerSkinUsePanel::OnAwake() {
    m_PreviewCameraSize = PreviewCameraSize(plat::Canvas::designResolution().y);
    viewparts::OnClick(*this, "Content/TypeGather/Buy_btn", [this] { OnClickGatherBtn(); });
    viewparts::OnClick(*this, "Content/TypeUseable/Buy_Useable", [this] { OnClickUseBtn(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
}

void TowerSkinUsePanel::OnOpen() {
    m_Closed = false;
    viewparts::SetActive(*this, "Content/Animmation/Camera", true);
    auto* data = dynamic_cast<TowerSkinUsePanelData*>(m_OpenArgs.get());
    TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
    if (!data || !skins) return;
    m_Id = data->skinId;
    TowerSkin* r = skins->GetTowerSkin(m_Id);
    const TowerSkinConfigData* d = TowerSkinConfig::GetData(m_Id);
    if (!r || !d) return;
    const bool worn = skins->useSkin == m_Id;
    // Ownership decides first here. A skin that is worn but not bought counts as a trial, whatever
    // its fragment count; one neither bought nor worn is Gather below debrisNum and Useable from
    // there on. This has to be settled before UpdateUI, which reads m_type.
    if (r->isBuy)
        m_type = worn ? TowerSkinType::Use : TowerSkinType::Useable;
    else
        m_type = worn                            ? TowerSkinType::Trial
                 : r->debrisCount < d->debrisNum ? TowerSkinType::Gather
                                                 : TowerSkinType::Useable;
    UpdateUI();
    QuvaneSDK::onStoreShow(std::string(QVCName(TowerSkinDataMgr::GetTowerQVCString(m_Id))));
    if (plat::GameObject* parent = GetGameObject("Content/Animmation/Image"))
        if (plat::Animator* a = ShowPreview(m_Id, parent->transform(), m_PreviewCameraSize))
            m_skinAni = plat::MakeHandle(a);
}

void TowerSkinUsePanel::UpdateUI() {
    TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
    TowerSkin* r = skins ? skins->GetTowerSkin(m_Id) : nullptr;
    const TowerSkinConfigData* d = TowerSkinConfig::GetData(m_Id);
    if (!r || !d) return;
    viewparts::SetActive(*this, "Content/TypeUse", m_type == TowerSkinType::Use);
    // Progress is hidden once the skin can be worn freely. A trial keeps both the progress and the
    // purchase button, because the skin isn't owned yet.
    viewparts::SetActive(*this, "Content/Pro",
                         m_type != TowerSkinType::Useable && m_type != TowerSkinType::Use);
    viewparts::SetActive(*this, "Content/TypeGather",
                         m_type == TowerSkinType::Gather || m_type == TowerSkinType::Trial);
    viewparts::SetActive(*this, "Content/TypeBuy", m_type == TowerSkinType::Buy);
    viewparts::SetActive(*this, "Content/TypeUseable", m_type == TowerSkinType::Useable);
    viewparts::SetText(*this, "Content/Pro/TMP_Progress", Progress(r->debrisCount, d->debrisNum));
    viewparts::SetText(*this, "Content/TypeBuy/Buy_btn/start_text", std::to_string(d->BuyPrice));
    viewparts::SetText(*this, "Content/TypeGather/Buy_btn/price",
                       QuvaneSDK::IapGetPrice(PriceKey(d->USPrice), "inApp").price);
    viewparts::SetText(*this, "Content/title_text", UtilsString::LanguageText(d->name));
    const float fill =
        d->debrisNum > 0 ? std::min(static_cast<float>(r->debrisCount) / d->debrisNum, 1.0f) : 0;
    // The full bar is 575 wide, so 6 of 10 fragments give 345.
    if (auto* bar = GetComponent<plat::RectTransform>("Content/Pro/Progress"))
        bar->SetSizeDelta({fill * 575, 61});
}

void TowerSkinUsePanel::OnClickGatherBtn() {
    const TowerSkinConfigData* d = TowerSkinConfig::GetData(m_Id);
    if (!d) return;
    const std::string key = PriceKey(d->USPrice);
    const std::string name(QVCName(TowerSkinDataMgr::GetTowerQVCResType(m_Id)));
    QuvaneSDK::onStoreClick(name + key, "");
    // id and name are copied for the callback, which may run after the panel is gone and must not
    // read members before the alive check.
    const int id = m_Id;
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    QuvaneSDK::IapBuy(key, "inApp", [this, alive, id, name](bool ok) {
        if (!ok) return;
        QuvaneSDK::onStoreSuccess();
        // The skin is the player's whether or not the panel is still open.
        if (TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance()) skins->GiveSkin(id);
        QuvaneSDK::onResGet(name, "init", 1, 1);
        SoundManager::PlayAudioEffect("BuySuccess");
        // Uploads after GiveSkin, so that the grant comes first.
        Cloud::Instance().UpLoad();
        if (!alive) return;
        // Must precede OnClickClose: with m_type still Gather, the close would offer a trial of
        // the skin just bought.
        m_type = TowerSkinType::Useable;
        OnClickClose();
    });
}

// The new useSkin is stored before the event goes out, because the cells read it while redrawing.
void TowerSkinUsePanel::OnClickUseBtn() {
    SoundManager::PlayAudioEffect("DigNormal");
    if (TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance()) {
        skins->useSkin = m_Id;
        skins->Save();
    }
    TypeEventSystem::Send(EventType::TowerSkinItemUpdate{});
    OnClickClose();
}

void TowerSkinUsePanel::OnClickClose() {
    // Closing can be asked for more than once, for instance by a purchase finishing after a tap on
    // the close button. The flag lets the first call through and OnOpen resets it.
    if (m_Closed) return;
    m_Closed = true;
    viewparts::SetActive(*this, "Content/Animmation/Camera", false);
    // Type and id are taken before CloseUI, so the offer below doesn't depend on this panel still
    // existing.
    const TowerSkinType type = m_type;
    const int id = m_Id;
    UIManager::Instance().CloseUI<TowerSkinUsePanel>(false, true);
    // The offer follows for a skin still to be obtained, not for one owned, ready to wear or on
    // trial, and then only if GetOPSItem returns an item for this skin's letter.
    if (type != TowerSkinType::Gather && type != TowerSkinType::Buy) return;
    if (std::optional<QVOPSItem> item = QuvaneSDK::GetOPSItem("pop_closeBuyTurret", SkinLetter(id)))
        UIManager::Instance().OpenUI<TrialTowerSkinPanel>(
            std::make_shared<TrialTowerSkinPanelData>(id, false, item));
}
