/*
 * Draws the race from SeaMissionDataMgr: infoAndIds gives the entries with their current counts,
 * animationLevelCounts the counts stored at the last opening. Bind collects the scene objects and
 * has to run before OnOpen, which sets the boats at their old counts, schedules their sails and
 * sorts the entries into places. m_Places leads from boat to place for BoatFinished, called when a
 * sailing boat crosses the finish line. When isExpire() is 1, OnOpen also settles the race and
 * moves that state to 2, at once or after a delay.
 */
#include "events/races/SeaMission.h"

#include <algorithm>

#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/configs/GiftConfig.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "core/VornObject.h"
#include "events/races/NumberedChildren.h"
#include "events/races/RaceDelay.h"
#include "events/races/SeaMissionStartPanel.h"
#include "events/races/SeaMissionWindow.h"
#include "events/races/SeaMission_Boat.h"
#include "events/races/SeaMisson_Player.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "hud/BoxRewardsPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/SeaMissionDataMgr.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/PartHandles.h"

namespace {
constexpr int kGiftRow = 10100;

// The home page looks for a new sailing period in its queue of popups, after what is open now.
void AskSeaMissionCheck() {
    MainExplorePanel::AddPassLevelAction<SeaMissionStartPanel>([] { MainExplorePanel::SeaMissionStart(); },
                                                               true);
}

using parts::Part;
using parts::ShowOf;
}  // namespace

// Stores handles by child order, so a vector position is the index that the click handlers and
// OnOpen use. Boats and players share one index: entry i of infoAndIds is drawn by boats[i] and
// players[i].
void SeaMission::Bind() {
    plat::Transform* root = transform();
    desTMP = Part<plat::Text>(root, "Content/des");
    timeTMP = Part<plat::Text>(root, "Content/Timer/Time");
    boatStartPointRTrans = MakeTransformHandle(root->Find("Content/Track/startPoint"));
    boatNearEndPointRTrans = MakeTransformHandle(root->Find("Content/Track/nearEndPoint"));
    boatEndPointRTrans = MakeTransformHandle(root->Find("Content/Track/endPoint"));
    if (plat::Transform* c = root->Find("Content/close_btn")) closeBtnGObj = c->gameObject()->handle();
    plat::Transform* track = root->Find("Content/Track");
    auto rectOf = [](plat::Transform* t) {
        return plat::MakeHandle(t->gameObject()->GetComponent<plat::RectTransform>());
    };
    for (plat::Transform* c : racechildren::Numbered(track, "chest_")) chests.push_back(rectOf(c));
    const std::vector<plat::Transform*> tagObjects = racechildren::Numbered(track, "tag_");
    for (size_t k = 0; k < tagObjects.size(); ++k) {
        const int i = static_cast<int>(k);
        auto tag = rectOf(tagObjects[k]);
        tags.push_back(tag);
        if (plat::RectTransform* t = tag.Get())
            if (auto* b = t->gameObject()->GetComponent<plat::Button>())
                b->onClick().AddListener([this, i] { OnClick_ChestByTag(i); });
    }
    const std::vector<plat::Transform*> boatObjects = racechildren::Numbered(track, "boat_");
    const std::vector<plat::Transform*> playerObjects = racechildren::Numbered(track, "player_");
    for (size_t k = 0; k < boatObjects.size() && k < playerObjects.size(); ++k) {
        plat::Transform* b = boatObjects[k];
        plat::Transform* p = playerObjects[k];
        auto* boat = b->gameObject()->AddComponent<SeaMission_Boat>();
        boat->Bind();
        boats.push_back(plat::MakeHandle(boat));
        auto* w = p->gameObject()->AddComponent<SeaMisson_Player>();
        w->Bind();
        players.push_back(plat::MakeHandle(w));
    }
    const std::vector<plat::Transform*> iconObjects =
        racechildren::Numbered(root->Find("Content/ChestIcons"), "icon_");
    for (size_t k = 0; k < iconObjects.size(); ++k) {
        const int i = static_cast<int>(k);
        auto icon = Part<plat::RectTransform>(iconObjects[k], "chest");
        // The first icon without a chest part ends the list. Skipping it instead would give later
        // icons a handler index that no longer matches their position in chestIconRTrans.
        if (!icon.Get()) break;
        chestIconRTrans.push_back(icon);
        if (auto* b = icon.Get()->gameObject()->GetComponent<plat::Button>())
            b->onClick().AddListener([this, i] { OnClick_Chest(i); });
    }
    if (plat::Transform* c = root->Find("Content/close_btn"))
        if (auto* b = c->gameObject()->GetComponent<plat::Button>())
            b->onClick().AddListener([this] { OnClick_Close(); });
    if (plat::Transform* c = root->Find("Content/help_btn"))
        if (auto* b = c->gameObject()->GetComponent<plat::Button>())
            b->onClick().AddListener([this] { OnClick_Help(); });
    // Made active before its parts were bound: the first refresh runs now.
    RefreshPerSecond({});
}

void SeaMission::OnEnable() {
    if (SoundManager* s = SoundManager::Instance()) s->PlayEnvMusic("SaillingRace", true);
    m_Second = TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &SeaMission::RefreshPerSecond);
    RefreshPerSecond({});
}

void SeaMission::OnDisable() {
    if (SoundManager* s = SoundManager::Instance()) s->StopEnvMusic();
    m_Second.Dispose();
}

// From 15 levels on the finish text replaces the time. Returns early while timeTMP is unset, as
// when OnEnable runs ahead of Bind.
void SeaMission::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    SeaMissionDataMgr* m = SeaMissionDataMgr::Instance();
    plat::Text* t = timeTMP.Get();
    if (!m || !t) return;
    if (m->levelCount() > 14) {
        t->SetText(UtilsString::LanguageText(Language_Key::Goldmap_Timefinish));
        return;
    }
    const auto& item = SeaMissionDataMgr::qVOPSItem();
    t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
}

// The order matters: the loops over boats and tags read the old counts in A, and after them the
// current counts are written over it. Written earlier, old and new would be equal, so no boat
// would sail and a newly finished one would show its chest at once.
void SeaMission::OnOpen() {
    SeaMissionDataMgr* m = SeaMissionDataMgr::Instance();
    if (!m) return;
    // While a result is pending (isExpire() is 1) the close button is hidden, and OnClick_Close
    // then does nothing.
    if (plat::GameObject* c = closeBtnGObj.Get()) c->SetActive(m->isExpire() != 1);
    for (auto& c : chests) ShowOf(c, false);
    const std::vector<SeaMissionRankingInfoAndId>& L = m->infoAndIds;
    std::vector<int>& A = m->animationLevelCounts;
    m_Places.clear();
    plat::Handle<SeaMission> self = plat::MakeHandle(this);
    for (size_t i = 0; i < boats.size(); ++i) {
        SeaMission_Boat* boat = boats[i].Get();
        if (!boat) continue;
        const bool shown = i < L.size();
        boat->gameObject()->SetActive(shown);
        if (!shown) continue;
        // An entry with no stored count starts from 0. With 6 stored and 9 now, the boat is set at
        // 6 and sails to 9 after half a second; equal counts start no sail.
        const int o = i < A.size() ? A[i] : 0;
        const int n = L[i].info.levelCount;
        boat->Initialize(boatStartPointRTrans.Get(), boatNearEndPointRTrans.Get(), boatEndPointRTrans.Get(),
                         o);
        if (o != n) {
            const int index = static_cast<int>(i);
            // The delayed callbacks hold handles and look them up when they run, because the
            // window or the boat may be gone by then.
            plat::Handle<SeaMission_Boat> bh = boats[i];
            racedelay::Delay(this, 0.5f, [self, bh, n, index] {
                if (SeaMission_Boat* b = bh.Get())
                    b->ToLevelCount(n, [self, index] {
                        if (SeaMission* v = self.Get()) v->BoatFinished(index);
                    });
            });
        }
    }
    for (size_t i = 0; i < players.size(); ++i) {
        SeaMisson_Player* p = players[i].Get();
        if (!p) continue;
        p->gameObject()->SetActive(i < L.size());
        if (i < L.size()) p->Initialize(L[i]);
    }
    // Pointers are sorted and the list itself is left alone, because boats, players and A are
    // matched to it by index. The stable sort keeps tied entries in list order.
    std::vector<const SeaMissionRankingInfoAndId*> sorted;
    for (const auto& e : L) sorted.push_back(&e);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto* a, const auto* b) { return SeaMissionDataMgr::Sort(*a, *b); });
    for (size_t p = 0; p < tags.size(); ++p) {
        plat::RectTransform* tag = tags[p].Get();
        const bool shown = p < L.size();
        if (tag) tag->gameObject()->SetActive(shown);
        if (!shown) continue;
        // The distance from the start of the list is the entry's index, which is also its boat. If
        // Sort puts entry 2 first, sorted[0] gives b = 2, m_Places[2] becomes 0, and tag 0 and
        // chest 0 take the x of player 2.
        const size_t b = static_cast<size_t>(sorted[p] - L.data());
        // A place whose entry has no boat keeps its tag and chest hidden.
        if (b >= boats.size() || b >= players.size()) {
            if (tag) tag->gameObject()->SetActive(false);
            continue;
        }
        m_Places[static_cast<int>(b)] = static_cast<int>(p);
        SeaMisson_Player* widget = players[b].Get();
        const float x = widget ? widget->transform()->localPosition().x : 0.0f;
        if (tag) tag->SetAnchoredPosition({x, tag->anchoredPosition().y});
        if (plat::RectTransform* chest = p < chests.size() ? chests[p].Get() : nullptr) {
            chest->SetAnchoredPosition({x, chest->anchoredPosition().y});
            const int old = b < A.size() ? A[b] : 0;
            // Shown now if the boat was already home at the last opening: 15 then and 15 now. A
            // boat going from 13 to 15 has its chest revealed by BoatFinished instead.
            if (old > 14 && old == L[b].info.levelCount) chest->gameObject()->SetActive(true);
        }
    }
    // A refers to the manager's own vector, so these counts outlast the window and are the
    // starting points of the next opening.
    if (A.size() < L.size()) A.resize(L.size(), 0);
    for (size_t i = 0; i < L.size(); ++i) A[i] = L[i].info.levelCount;
    if (m->isExpire() != 1) {
        if (plat::Text* t = desTMP.Get())
            t->SetText(UtilsString::LanguageText(Language_Key::WeekendEvent_SailingStart));
        return;
    }
    const int level = m->levelCount();
    QuvaneSDK::onEventTaskEnd("task_cycle_levelRush",
                              {{"task_id", "task_cycle_levelRush"}, {"task_process", std::to_string(level)}});
    const int r = m->rankingIndex();
    // A chest needs both a place among the first three and 15 levels: place index 0 with 13 levels
    // gets none, and the race is settled at once.
    if (r > 2 || r < 0 || level < 15) {
        m->SetIsExpire(2);
        if (plat::GameObject* c = closeBtnGObj.Get()) c->SetActive(true);
        AskSeaMissionCheck();
    } else {
        // The wait lets the sails end first: 0.5 s before the start, 2 s of sailing and 0.4 s in
        // BoatFinished make about 2.9 s at most. Until then the state stays 1 and the close button
        // hidden.
        racedelay::Delay(this, 3.0f, [self, r] {
            SeaMissionDataMgr::Instance()->SetIsExpire(2);
            plat::Vector3 start{0, 0, 0};
            // Read before the window is closed below, while its chest is still there. Without a
            // chest image the start stays at the origin, raised by 45.
            if (SeaMission* v = self.Get(); v && !v->chests.empty())
                if (plat::RectTransform* c = v->chests.front().Get())
                    if (plat::Transform* img = c->transform()->Find("Image")) start = img->position();
            start.y += 45;
            UIManager::Instance().CloseUI<SeaMissionWindow>(true, true);
            auto d = std::make_shared<BoxRewardsPanelData>();
            // Place index 0 gives 4, 1 gives 2 and 2 gives 0; the check above keeps r in that
            // range.
            d->chestType = 4 - 2 * r;
            if (const GiftConfigData* gift = GiftConfig::GetData(kGiftRow + r)) d->rewards = gift->rewards;
            d->qVCResGetFrom = QVCResGetFrom::levelRushRewards;
            d->animationState = 2;
            d->startPoint = start;
            d->startScale = {0.26f, 0.26f, 1};
            UIManager::Instance().OpenUI<BoxRewardsPanel>(d);
            AskSeaMissionCheck();
        });
    }
    if (plat::Text* t = desTMP.Get())
        t->SetText(UtilsString::LanguageText(Language_Key::WeekendEvent_SailingOver));
}

// After 0.4 s this looks up the boat's place, reveals the chest of that place, plays the effect at
// its tag and then the sound. A boat without an entry in m_Places gets none of these.
void SeaMission::BoatFinished(int boat) {
    plat::Handle<SeaMission> self = plat::MakeHandle(this);
    racedelay::Delay(this, 0.4f, [self, boat] {
        SeaMission* v = self.Get();
        if (!v) return;
        auto it = v->m_Places.find(boat);
        if (it == v->m_Places.end()) return;
        const size_t place = static_cast<size_t>(it->second);
        if (place < v->chests.size()) ShowOf(v->chests[place], true);
        if (place < v->tags.size())
            if (plat::RectTransform* tag = v->tags[place].Get())
                EffectManager::Instance().PlayByWorldPos(10506, tag->transform()->position(), {0, 0});
        SeaMission_Boat* b =
            static_cast<size_t>(boat) < v->boats.size() ? v->boats[static_cast<size_t>(boat)].Get() : nullptr;
        SeaMissionDataMgr* m = SeaMissionDataMgr::Instance();
        // The list may have changed since the boat set off, so the index is checked against its
        // present size before the player id is read.
        if (b && m && static_cast<size_t>(boat) < m->infoAndIds.size() && b->ShownCount() > 14) {
            PlayerDataMgr* player = PlayerDataMgr::Instance();
            const bool mine =
                player && m->infoAndIds[static_cast<size_t>(boat)].playerId == player->lumatraUserIdMD5();
            SoundManager::PlayAudioEffect(mine ? "YouWin" : "OthersWin");
        }
    });
}

// SeaMissionWindow::OnClickClose ends here too, so a hidden button blocks both ways of closing.
void SeaMission::OnClick_Close() {
    plat::GameObject* c = closeBtnGObj.Get();
    if (c && c->activeInHierarchy()) UIManager::Instance().CloseUI<SeaMissionWindow>(true, true);
}

// index is a place counted from 0: 0 reads gift row 10100, 2 reads row 10102. Without a gift, a UI
// root or the object there is no tip.
void SeaMission::ShowGift(int index, plat::GameObject* at) {
    const GiftConfigData* gift = GiftConfig::GetData(kGiftRow + index);
    UIRoot* root = UIRoot::Instance();
    if (!gift || !root || !at) return;
    root->ShowTips(gift->rewards, at->transform()->position(), {0, 50}, 0, 0, at, 0);
}

void SeaMission::OnClick_Chest(int index) {
    if (index < 0 || static_cast<size_t>(index) >= chestIconRTrans.size()) return;
    plat::RectTransform* icon = chestIconRTrans[static_cast<size_t>(index)].Get();
    if (!icon) return;
    // Shown over the icon's holder, tied to the icon.
    plat::Transform* holder = icon->transform()->parent();
    const GiftConfigData* gift = GiftConfig::GetData(kGiftRow + index);
    UIRoot* root = UIRoot::Instance();
    if (!gift || !root) return;
    root->ShowTips(gift->rewards, (holder ? holder : icon->transform())->position(), {0, 50}, 0, 0,
                   icon->gameObject(), 0);
}

void SeaMission::OnClick_ChestByTag(int index) {
    if (index < 0 || static_cast<size_t>(index) >= tags.size()) return;
    if (plat::RectTransform* tag = tags[static_cast<size_t>(index)].Get()) ShowGift(index, tag->gameObject());
}

void SeaMission::OnClick_Help() {
    UIManager::Instance().OpenUI<SeaMissionStartPanel>();
}
