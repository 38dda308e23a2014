/*
 * Pays out the player's share of the race prize and plays the claim. OnOpen fills in the heads,
 * adds the coins to the balance and starts a chain of timer, counting tween and second timer,
 * which allows closing only at its end. Close then flies the coins, if the counter can, and Finish
 * shuts both panels before the continuation runs. The delayed steps hold a handle to the panel and
 * leave it alone once that handle is empty.
 */
#include "events/hundred/HundredBattlesSettlementPanel.h"

#include <cmath>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/configs/ConfigKeys.h"
#include "core/TimerManager.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "events/HundredBattlesDataMgr.h"
#include "events/hundred/HundredBattlesPanel.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"
#include "ui/ResPanel.h"
#include "ui/UIManager.h"

// Divides in double and drops the fraction: 3 finishers get 3333 each and 16 get 625. A count of
// zero or less yields the whole prize, which avoids dividing by zero.
int HundredBattlesSettlementPanel::ShareOf(int n) {
    return n > 0 ? static_cast<int>(static_cast<double>(kPrize) / static_cast<double>(n)) : kPrize;
}

void HundredBattlesSettlementPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/HundredBattlesSettlementPanel.prefab";
    m_HasOpenAnim = true;
    m_IsCache = true;
    m_IsBackGroundClose = false;
}

void HundredBattlesSettlementPanel::OnAwake() {
    if (auto* b = GetComponent<plat::Button>("Content/closeBtn"))
        b->onClick().AddListener([this] { Close(); });
    desText = plat::MakeHandle(GetComponent<plat::Text>("Content/des_text"));
    coinText = plat::MakeHandle(GetComponent<plat::Text>("Content/coin/coin_text"));
    if (plat::GameObject* g = GetGameObject("Content/HeadIcon (10)")) myHeadIcon = g->handle();
    if (plat::GameObject* g = GetGameObject("Content/Click")) cliamText = g->handle();
    coinPanel = plat::MakeHandle(GetComponent<ResPanel>("Content/CoinPanel"));
    // The children become the rival heads in hierarchy order, so their number caps how many rivals
    // can be shown.
    if (plat::Transform* t = GetTransform()->Find("Content/GameObject"))
        for (plat::Transform* c : t->children()) otherHeadIcon.push_back(c->gameObject()->handle());
}

int HundredBattlesSettlementPanel::shownRivals() const {
    int n = 0;
    for (const auto& h : otherHeadIcon)
        if (plat::GameObject* g = h.Get(); g && g->activeSelf()) ++n;
    return n;
}

void HundredBattlesSettlementPanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<HundredBattlesSettlementPanelData>(m_OpenArgs);
    callback = data ? data->callback : nullptr;
    SoundManager::PlayAudioEffect("YouWin");
    // Close does nothing until the last timer of the chain below sets this to true.
    canClose = false;
    if (plat::GameObject* c = cliamText.Get())
        if (auto* t = c->GetComponent<plat::Text>()) {
            // Close fades this text to alpha 0 and the panel is cached, so the alpha has to be
            // restored for the next opening.
            plat::Color col = t->color();
            col.a = 1;
            t->SetColor(col);
        }
    // Close also switches the animator off, hence the switch back on here.
    if (plat::Animator* a = Animator()) a->SetEnabled(true);
    ResPanel* bar = coinPanel.Get();
    if (bar) bar->RefreshUI();
    HundredBattlesDataMgr& m = *HundredBattlesDataMgr::Instance();
    const int n = m.playerCount();
    if (plat::GameObject* g = myHeadIcon.Get())
        if (auto* img = g->GetComponent<plat::Image>())
            img->SetSprite(Tool::GetHeadIconPath(std::to_string(RankingDataInfoMgr::Instance()->headIconId)));
    const auto& icons = m.otherPlayerIconList();
    for (size_t i = 0; i < otherHeadIcon.size(); ++i) {
        plat::GameObject* g = otherHeadIcon[i].Get();
        if (!g) continue;
        // The finisher count includes the player, so 4 finishers show heads 0 to 2, or fewer if
        // the icon list is shorter.
        const bool shown = static_cast<int>(i) < n - 1 && i < icons.size();
        g->SetActive(shown);
        if (shown)
            if (auto* img = g->GetComponent<plat::Image>())
                img->SetSprite(Tool::GetHeadIconPath(std::to_string(icons[i])));
    }
    if (plat::Text* t = desText.Get())
        t->SetText(UtilsString::LanguageText(Language_Key::DayEvent_MarshQuestComplete, n - 1));
    if (plat::Text* t = coinText.Get()) t->SetText("0");
    winCoin = ShareOf(n);
    // The prize is in the balance at once; the counter keeps its number for the fly-in.
    if (bar) bar->isUpdateUI = false;
    Tool::AddRes({static_cast<int>(AssetType::Coin), 0, winCoin}, QVCResGetFrom::HundredRaceRewards);
    if (bar) bar->isUpdateUI = true;
    plat::Handle<HundredBattlesSettlementPanel> self = plat::MakeHandle(this);
    m_Delay = TimerManager::Instance().Delay(1000, [self] {
        HundredBattlesSettlementPanel* p = self.Get();
        if (!p) return;
        const int coins = p->winCoin;
        plat::Handle<plat::Text> text = p->coinText;
        // The tween runs a fraction from 0 to 1 and shows that part of the share as a whole
        // number: for 3333 coins, 0.25 gives 833.25 and shows 833. It captures the text handle and
        // the amount, so it needs no access to the panel.
        p->m_Count = plat::Tween::Value(0.0f, 1.0f, 0.8f, [text, coins](float v) {
                         if (plat::Text* t = text.Get())
                             t->SetText(std::to_string(
                                 static_cast<int>(std::nearbyint(v * static_cast<float>(coins)))));
                     }).OnComplete([self] {
            SoundManager::PlayAudioEffect("CompletedStars03");
            if (HundredBattlesSettlementPanel* q = self.Get())
                q->m_Ready = TimerManager::Instance().Delay(650, [self] {
                    if (HundredBattlesSettlementPanel* r = self.Get()) {
                        r->canClose = true;
                        r->SetInteractable(true);
                    }
                });
        });
    });
}

void HundredBattlesSettlementPanel::Close() {
    if (!canClose) return;
    // Cleared first, so a second tap while the coins fly cannot start another claim.
    canClose = false;
    if (plat::Animator* a = Animator()) a->SetEnabled(false);
    if (plat::GameObject* c = cliamText.Get())
        if (auto* t = c->GetComponent<plat::Text>()) plat::Tween::Fade(t, 0, 0.5f);
    SoundManager::PlayAudioEffect("Claim");
    ResPanel* bar = coinPanel.Get();
    plat::Handle<HundredBattlesSettlementPanel> self = plat::MakeHandle(this);
    auto finish = [self] {
        if (HundredBattlesSettlementPanel* p = self.Get()) p->Finish();
    };
    // A counter that cannot fly the coins still lets the claim close both panels.
    if (bar && bar->CanFlyCoins())
        bar->GetCoinAnim(winCoin, {0, 0, 0}, finish);
    else
        finish();
}

void HundredBattlesSettlementPanel::Finish() {
    // The continuation is moved to a local before the panel closes, so it survives whatever
    // closing does to this object and cannot run twice.
    auto cb = callback;
    callback = nullptr;
    UIManager::Instance().CloseUI<HundredBattlesSettlementPanel>(false, true);
    // The race map goes too if it is open, and before the continuation, so anything that opens
    // next does not find it still there.
    if (UIManager::Instance().IsOpen<HundredBattlesPanel>())
        UIManager::Instance().CloseUI<HundredBattlesPanel>(false, true);
    if (cb) cb();
}
