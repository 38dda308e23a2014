/*
 * Plays the matching screen shown before a race and then hands over to the race map. The panel
 * attaches and binds the component once, and each opening calls Run, which resets the display and
 * starts the Matching routine. That routine shows the searching image, reveals the player's head,
 * counts up to 100 and, if the screen is still open, creates the race data.
 */
#include "events/hundred/HundredBattlesLoadingPanel.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/EngineRandom.h"
#include "core/Tool.h"
#include "events/HundredBattlesDataMgr.h"
#include "events/hundred/HundredBattlesPanel.h"
#include "fx/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"
#include "ui/UIManager.h"

void HundredBattlesLoadingPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/HundredBattlesLoadingPanel.prefab";
    m_HasOpenAnim = true;
    m_IsCache = true;
    m_IsBackGroundClose = false;
}

void HundredBattlesLoadingPanel::OnAwake() {
    plat::GameObject* go = GetGameObject();
    auto* c = go->GetComponent<HundredBattlesLoading>();
    if (!c) c = go->AddComponent<HundredBattlesLoading>();
    c->Bind();
    m_Loading = plat::MakeHandle(c);
}

void HundredBattlesLoadingPanel::OnOpen() {
    if (HundredBattlesLoading* c = m_Loading.Get()) c->Run();
}

void HundredBattlesLoading::Bind() {
    // A second pass would append the same heads to headIconList again.
    if (m_Bound) return;
    m_Bound = true;
    plat::Transform* root = transform();
    if (plat::Transform* t = root->Find("Content/playerNum"))
        playerNumtext = plat::MakeHandle(t->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* t = root->Find("Content/heads"))
        for (plat::Transform* c : t->children())
            headIconList.push_back(plat::MakeHandle(c->gameObject()->GetComponent<plat::Image>()));
    if (plat::Transform* t = root->Find("Content/found/headIcon")) {
        headIcon = plat::MakeHandle(t->gameObject()->GetComponent<plat::Image>());
        found = t->parent()->gameObject()->handle();
    }
    if (plat::Transform* t = root->Find("Content/loading"))
        loading = plat::MakeHandle(t->gameObject()->GetComponent<plat::Image>());
}

void HundredBattlesLoading::Run() {
    m_Started = false;
    // Ends a Matching left from an earlier opening, so two routines cannot both start a race.
    plat::Routines::StopAll(this);
    if (plat::Image* l = loading.Get()) l->SetColor({1, 1, 1, 0});
    if (plat::GameObject* f = found.Get()) f->SetActive(false);
    if (plat::Text* t = playerNumtext.Get()) t->SetText("0/100");
    // These faces are random decoration, drawn before the race data exist.
    for (const auto& h : headIconList)
        if (plat::Image* img = h.Get())
            img->SetSprite(Tool::GetHeadIconPath(std::to_string(EngineRandom::Range(1, 19))));
    if (plat::Image* img = headIcon.Get())
        img->SetSprite(Tool::GetHeadIconPath(std::to_string(RankingDataInfoMgr::Instance()->headIconId)));
    plat::Routines::Start(this, Matching());
}

plat::Routine HundredBattlesLoading::Matching() {
    // The total search time, split around the fade: a draw of 2.6 waits 0.85 s, then 1.75 s. The
    // second part is at least 1.15 s, enough for the 0.5 s fade.
    const float wait = EngineRandom::Range(2.0f, 3.5f);
    co_await plat::WaitSeconds(0.85f);
    if (plat::Image* l = loading.Get()) plat::Tween::Fade(l, 1, 0.5f);
    co_await plat::WaitSeconds(wait - 0.85f);
    if (plat::Image* l = loading.Get()) {
        // Kill the fade first, or a tween still running could overwrite the transparent colour.
        plat::Tweens::Kill(l);
        l->SetColor({1, 1, 1, 0});
    }
    SoundManager::PlayAudioEffect("FindingPlayer");
    if (plat::GameObject* f = found.Get()) f->SetActive(true);
    // Cleared before the tween starts, because the wait below ends as soon as it is true.
    m_TweenDone = false;
    // The tween's callbacks run outside this routine, so they go through handles and check them at
    // each call.
    plat::Handle<HundredBattlesLoading> me = plat::MakeHandle(this);
    plat::Handle<plat::Text> text = playerNumtext;
    plat::Tween::Value(
        0.0f, 1.0f, 1.0f,
        [text](float v) {
            // Rounds to the nearest whole player: v = 0.426 gives 42.6 and shows 43/100.
            if (plat::Text* t = text.Get())
                t->SetText(std::to_string(static_cast<int>(std::nearbyint(v * 100.0f))) + "/100");
        })
        .SetTarget(this)
        .OnComplete([me] {
            if (HundredBattlesLoading* l = me.Get()) l->m_TweenDone = true;
        });
    co_await plat::WaitUntil([this] { return m_TweenDone; });
    // Only a screen still up gathers its race.
    if (!UIManager::Instance().IsOpen<HundredBattlesLoadingPanel>()) co_return;
    m_Started = true;
    // The data must be made before the map opens on them. Nothing from the open check to the end
    // waits, so closing this panel and opening the map happen in one step of the routine.
    HundredBattlesDataMgr::Instance()->NewInitData(HundredBattlesDataMgr::kShownRivals);
    UIManager::Instance().CloseUI<HundredBattlesLoadingPanel>();
    UIManager::Instance().OpenUI<HundredBattlesPanel>();
}
