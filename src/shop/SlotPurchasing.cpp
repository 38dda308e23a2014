/*
 * Runs one timed purchase page as a small state machine driven by Update. SetInfo loads an offer,
 * fills in the price and up to four reward cells, and arms the clock; ClockStep then counts until
 * it swaps BuyBtn for GrayBtn, and Update reports the end through timeEndCall. m_Clock,
 * m_EndPending and m_Wait carry that state, while the active state of GrayBtn doubles as the
 * record that time is up. A purchase works on copies of the offer and the fail type, so a later
 * SetInfo does not alter one already started.
 */
#include "shop/SlotPurchasing.h"

#include "app/Global.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "hud/ContinuePanel.h"
#include "hud/RewardPannel.h"
#include "level/GameData.h"
#include "level/elements/ResultElement.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/OfferGrant.h"
#include "shop/OperateTool.h"
#include "shop/PromotionPropItem.h"
#include "ui/UIManager.h"

namespace {
plat::GameObject* PartOf(plat::Transform* t, const char* path) {
    plat::Transform* x = t->Find(path);
    return x ? x->gameObject() : nullptr;
}
}  // namespace

void SlotPurchasing::SetText(const char* path, const std::string& text) {
    if (plat::GameObject* go = PartOf(transform(), path))
        if (auto* t = go->GetComponent<plat::Text>()) t->SetText(text);
}

// SetInfo calls this on every load, so the flag keeps the click listeners from being added again;
// a second listener would start a second purchase on one tap. The copy constructor does not carry
// the flag over, so a copied page binds its own buttons.
void SlotPurchasing::Create() {
    if (m_Created) return;
    m_Created = true;
    // The entry animation, the store's watch and the clocks run once a frame.
    WantUpdate(true);
    for (int i = 0; i < 4; ++i)
        if (plat::GameObject* c = PartOf(transform(), ("Cells/Cell" + std::to_string(i)).c_str()))
            if (!c->GetComponent<PromotionPropItem>()) c->AddComponent<PromotionPropItem>();
    if (plat::GameObject* b = PartOf(transform(), "BuyBtn"))
        if (auto* btn = b->GetComponent<plat::Button>()) btn->onClick().AddListener([this] { OnClickBuy(); });
    if (plat::GameObject* b = PartOf(transform(), "ImageBuyBtn"))
        if (auto* btn = b->GetComponent<plat::Button>())
            btn->onClick().AddListener([this] { OnClickImageBuy(); });
}

// Reads the answer from the grey button, not from endTime, which already reaches 0 one step before
// the offer is closed. Without a GrayBtn the time never counts as over.
bool SlotPurchasing::TimeOver() const {
    plat::GameObject* g = PartOf(const_cast<SlotPurchasing*>(this)->transform(), "GrayBtn");
    return g && g->activeSelf();
}

void SlotPurchasing::SetInfo(const QVOPSItem& item, std::function<void()> action, FailType type,
                             std::function<void()> timeEnd) {
    Create();
    if (plat::GameObject* g = PartOf(transform(), "GrayBtn")) g->SetActive(false);
    if (plat::GameObject* b = PartOf(transform(), "BuyBtn")) b->SetActive(true);
    m_FailType = type;
    qvopsItem = item;
    m_Action = std::move(action);
    timeEndCall = std::move(timeEnd);
    endTime = 60;
    // ClockStep ends by playing ClockFinished on this object, so a page loaded again needs the
    // animator stopped and the scale and rotation put back.
    if (plat::GameObject* c = PartOf(transform(), "Clock")) {
        if (auto* a = c->GetComponent<plat::Animator>()) a->SetEnabled(false);
        c->transform()->SetLocalScale({0.77f, 0.77f, 0.77f});
        c->transform()->SetLocalEulerAngles({0, 0, 0});
    }
    SetText("imitText",
            std::to_string(static_cast<int>(endTime)) + UtilsString::LanguageText(Language_Key::Time_Capsec));
    const std::string price = QuvaneSDK::IapGetPrice(item.PRICE, item.ACTION, 0).price;
    SetText("BuyBtn/priceText", price);
    SetText("GrayBtn/GraypriceText", price);
    // A wait of 0 makes the next Update run ClockStep at once, which prints 60 again and leaves
    // 59. Clearing m_EndPending drops an end still due from the previous offer.
    m_Clock = true;
    m_EndPending = false;
    m_Wait = 0;
    const auto& entries = item.GetItems();
    std::vector<PromotionPropItem*> cells;
    for (int i = 0; i < 4; ++i) {
        plat::GameObject* c = PartOf(transform(), ("Cells/Cell" + std::to_string(i)).c_str());
        if (!c) continue;
        c->SetActive(i < static_cast<int>(entries.size()));
        if (auto* p = c->GetComponent<PromotionPropItem>()) cells.push_back(p);
    }
    size_t next = 0;
    for (const auto& [key, text] : entries) {
        if (next >= cells.size()) break;
        // An entry uses up its cell even if its count cannot be parsed: that cell is hidden and
        // the next entry takes the next cell. Entries beyond the last cell are not shown.
        PromotionPropItem* cell = cells[next++];
        int count = 0;
        if (!OperateTool::ParseCount(text, count)) {
            Log::E("促销数据解析失败 ", key, "=", text);
            cell->gameObject()->SetActive(false);
            continue;
        }
        const AssetType t = OperateTool::ConversionAssetType(key);
        if (key == "u_ad_state")
            cell->SetData(t, count, false, true);
        else
            cell->SetData(t, count, count >= 250 && t != AssetType::Coin, false);
    }
}

// Prints the current value before lowering it, so the steps show 60, 59 and so on down to 0, and
// the closing branch runs on the step that finds 0.
void SlotPurchasing::ClockStep() {
    SetText("imitText",
            std::to_string(static_cast<int>(endTime)) + UtilsString::LanguageText(Language_Key::Time_Capsec));
    if (endTime <= 0) {
        if (plat::GameObject* g = PartOf(transform(), "GrayBtn")) g->SetActive(true);
        if (plat::GameObject* b = PartOf(transform(), "BuyBtn")) b->SetActive(false);
        SetText("imitText", UtilsString::LanguageText(Language_Key::Goldmap_Timefinish));
        if (plat::GameObject* c = PartOf(transform(), "Clock"))
            if (auto* a = c->GetComponent<plat::Animator>()) {
                a->SetEnabled(true);
                a->Play("ClockFinished");
            }
        m_Clock = false;
        // Hands over from counting to the final wait: Update stays active for one more second and
        // then calls timeEndCall instead of this method.
        m_EndPending = true;
        m_Wait = 1;
        return;
    }
    endTime -= 1;
    m_Wait = 1;
}

void SlotPurchasing::Update(float dt) {
    if (!m_Clock && !m_EndPending) return;
    m_Wait -= dt;
    if (m_Wait > 0) return;
    if (m_EndPending) {
        // Cleared before the call, so a callback that loads a new offer through SetInfo does not
        // have its fresh state overwritten afterwards.
        m_EndPending = false;
        if (timeEndCall) timeEndCall();
        return;
    }
    ClockStep();
}

void SlotPurchasing::OnClickImageBuy() {
    // BuyBtn is hidden when time runs out but ImageBuyBtn is not, so this tap has to check for
    // itself.
    if (TimeOver()) return;
    OnClickBuy();
}

void SlotPurchasing::OnClickBuy() {
    if (!qvopsItem) return;
    QVOPSItem item = *qvopsItem;
    const FailType fail = m_FailType;
    OfferGrant::Steps steps;
    // The revive follows the reward panel, as the panel's close does for every slot offer.
    steps.rewardClosed = [fail] {
        SoundManager::PlayAudioEffect("Revive01");
        TimerManager::Instance().Delay(400, [] { SoundManager::PlayAudioEffect("Revive02"); }).Detach();
        // The level is looked up when the reward panel closes, not at the tap, and the revive is
        // skipped if its game data or result element is gone.
        if (GameData::HasMyGameData())
            if (ResultElement* r = GameData::MyGameData()->m_ResultElement.get())
                r->Revive(fail, ReviveWay::Coin);
        UIManager::Instance().CloseUI<ContinuePanel>(false, false);
        if (SoundManager* sm = SoundManager::Instance()) sm->SetMusicVolume(Global::fullVolume);
    };
    OfferGrant::Buy(item, std::move(steps));
}
