/*
 * Runs the offer for one skin in two forms, chosen by isEnd in the open arguments: a trial, or a
 * purchase after the trial. The trial buttons lead to StartTrial and the two purchase buttons to
 * Bought, and both of these close the panel. Video and purchase results arrive later through
 * callbacks, so each checks that the panel still exists and is open before touching it. m_Closed
 * is the shared guard: OnOpen clears it and the first OnClickClose sets it.
 */
#include "progression/skins/TrialTowerSkinPanel.h"

#include <string>

#include "app/AssetLoader.h"
#include "app/Cloud.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/configs/TowerSkinConfig.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "home/GuideManager.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progression/TowerSkinDataMgr.h"
#include "progression/skins/TowerSkinUsePanel.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"

// Serves as both the price text in OnOpen and the product key in OnClickBeforeBuyBtn, so the two
// follow the same rule.
std::string TrialTowerSkinPanel::ReducedKey() {
    return QuvaneSDK::UserTimesIap() < 1 ? "0.99" : "1.99";
}

void TrialTowerSkinPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/TrialTowerSkinPanel.prefab";
    m_HasOpenAnim = true;
    m_IsCache = false;
}

void TrialTowerSkinPanel::OnAwake() {
    m_PreviewCameraSize = TowerSkinUsePanel::PreviewCameraSize(plat::Canvas::designResolution().y);
    m_IsBackGroundClose = false;
    viewparts::OnClick(*this, "Content/Btn_GetNow", [this] { OnClickBuyBtn(); });
    viewparts::OnClick(*this, "Content/Btn_Get", [this] { OnClickAdsBtn(); });
    viewparts::OnClick(*this, "Content/Btn_Free", [this] { OnClickFreeBtn(); });
    viewparts::OnClick(*this, "Content/buyBtn", [this] { OnClickBeforeBuyBtn(); });
    viewparts::OnClick(*this, "Content/Btn_Close", [this] { OnClickClose(); });
}

// Without open arguments of the expected type, or without a config row, the method stops before
// choosing buttons or creating the preview.
void TrialTowerSkinPanel::OnOpen() {
    m_Closed = false;
    viewparts::SetActive(*this, "Content/Animmation/Camera", true);
    auto* data = dynamic_cast<TrialTowerSkinPanelData*>(m_OpenArgs.get());
    if (!data) return;
    m_Id = data->skinId;
    const TowerSkinConfigData* d = TowerSkinConfig::GetData(m_Id);
    if (!d) {
        Log::E("试用的炮台皮肤不存在: ", m_Id);
        return;
    }
    const bool end = data->isEnd;
    viewparts::SetActive(*this, "Content/End", end);
    viewparts::SetActive(*this, "Content/buyBtn", end);
    viewparts::SetActive(*this, "Content/Btn_Get", !end);
    viewparts::SetActive(*this, "Content/endbg_img", !end);
    viewparts::SetText(*this, "Content/endbg_img/TMP_Title", UtilsString::LanguageText(d->name));
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    // An ended trial doesn't use up the free one: the flag is touched only when the panel opens as
    // a trial offer.
    if (player && player->FreeTrialTowerSkin && !end) {
        // Cleared and saved as soon as the free button is shown, not when it is tapped, so the
        // next trial offer shows the video button instead.
        player->FreeTrialTowerSkin = false;
        player->Save();
        GuideManager::Begin(10800);
        viewparts::SetActive(*this, "Content/Btn_Free", true);
        viewparts::SetActive(*this, "Content/Btn_Get", false);
    } else {
        viewparts::SetActive(*this, "Content/Btn_Free", false);
        // The reduced price stands beside the row's normal one: with a USPrice of 4.99, a player
        // without purchases sees "$0.99" next to "$4.99".
        if (end) {
            if (auto* a = GetComponent<plat::Animator>("Content/buyBtn")) a->Play("Promotion_buyBtn", 0, 0);
            viewparts::SetText(*this, "Content/buyBtn/price", "$" + ReducedKey());
            viewparts::SetText(*this, "Content/buyBtn/price_before",
                               "$" + TowerSkinUsePanel::PriceKey(d->USPrice));
        }
    }
    // The item is optional; without one the offer works the same but its showing isn't reported.
    qvopsItem = data->qvopsItem;
    if (qvopsItem) qvopsItem->ActionShow(std::string(QVCName(TowerSkinDataMgr::GetTowerQVCResType(m_Id))));
    if (plat::GameObject* parent = GetGameObject("Content/Animmation/Image"))
        TowerSkinUsePanel::ShowPreview(m_Id, parent->transform(), m_PreviewCameraSize);
    // The free button repeats the trial length written on the video button, so both read alike. A
    // row with neither levels nor seconds leaves the label as it is.
    if (d->TrialLevel > 0 || d->TrialTime > 0)
        if (auto* from = GetComponent<plat::Text>("Content/Btn_Get/NoTime"))
            viewparts::SetText(*this, "Content/Btn_Free/NoTime", from->text());
}

// The trial is recorded with the current UTC time before the panel closes. The id is copied first
// because the animation is played after the close and must not rely on this object.
void TrialTowerSkinPanel::StartTrial() {
    if (TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance())
        skins->StartTrial(m_Id, QuvaneSDK::UTGetUtcTime());
    const int id = m_Id;
    OnClickClose();
    Tool_Animation::PlayGetTowerAnimation(id);
}

void TrialTowerSkinPanel::OnClickAdsBtn() {
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    QuvaneSDK::AdVideoShow("v_turretSkinTrial", [this, alive](bool ok) {
        // The order of the tests matters: m_Closed is a member and may be read only once alive has
        // shown that the panel exists. A failed video or a closed panel starts no trial.
        if (ok && alive && !m_Closed) StartTrial();
    });
}

void TrialTowerSkinPanel::OnClickFreeBtn() {
    // StartTrial closes the panel, so a second tap while it is going away finds m_Closed set and
    // doesn't start the trial again.
    if (!m_Closed) StartTrial();
}

// Needs a live, open panel, which both callers check. The skin is granted before the close and the
// upload, and flight chooses whether the skin's animation follows: the reduced purchase asks for
// it, the full-price one does not.
void TrialTowerSkinPanel::Bought(bool flight) {
    QuvaneSDK::onStoreSuccess();
    if (TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance()) skins->GiveSkin(m_Id);
    QuvaneSDK::onResGet(std::string(QVCName(TowerSkinDataMgr::GetTowerQVCResType(m_Id))), "init", 1, 1);
    SoundManager::PlayAudioEffect("BuySuccess");
    // Copied before OnClickClose for the animation at the end.
    const int id = m_Id;
    OnClickClose();
    Cloud::Instance().UpLoad();
    if (flight) Tool_Animation::PlayGetTowerAnimation(id);
}

void TrialTowerSkinPanel::OnClickBuyBtn() {
    const TowerSkinConfigData* d = TowerSkinConfig::GetData(m_Id);
    if (!d) return;
    const std::string key = TowerSkinUsePanel::PriceKey(d->USPrice);
    QuvaneSDK::onStoreClick(std::string(QVCName(TowerSkinDataMgr::GetTowerQVCResType(m_Id))) + key, "");
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    // The callback can outlive the panel, so the id travels with it and the grant in the else
    // branch needs no member.
    const int id = m_Id;
    QuvaneSDK::IapBuy(key, "inApp", [this, alive, id](bool ok) {
        if (!ok) return;
        if (alive && !m_Closed) {
            Bought(false);
        } else if (TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance()) {
            skins->GiveSkin(id);
        }
    });
}

void TrialTowerSkinPanel::OnClickBeforeBuyBtn() {
    const TowerSkinConfigData* d = TowerSkinConfig::GetData(m_Id);
    if (!d) return;
    QuvaneSDK::onStoreClick(std::string(QVCName(TowerSkinDataMgr::GetTowerQVCResType(m_Id))) +
                                TowerSkinUsePanel::PriceKey(d->USPrice),
                            "");
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    const int id = m_Id;
    // Charges the reduced key rather than the row's own price. Apart from that, the result is
    // handled as in OnClickBuyBtn, with the animation added.
    QuvaneSDK::IapBuy(ReducedKey(), "inApp", [this, alive, id](bool ok) {
        if (!ok) return;
        if (alive && !m_Closed) {
            Bought(true);
        } else if (TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance()) {
            skins->GiveSkin(id);
        }
    });
}

void TrialTowerSkinPanel::OnClickClose() {
    // Keeps a late callback or a repeated tap from closing the panel twice.
    if (m_Closed) return;
    m_Closed = true;
    viewparts::SetActive(*this, "Content/Animmation/Camera", false);
    UIManager::Instance().CloseUI<TrialTowerSkinPanel>(false, true);
}
