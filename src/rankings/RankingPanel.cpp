/*
 * Shows the league table in two forms, a running round with a countdown and an ended round with a
 * prize to claim or a plain continue. OnOpen rebuilds everything from the league data and runs
 * again when the final table arrives, so each step in it must stand being repeated. When the time
 * is over but the final table is not in, it shows a loading view, asks for a refresh at once and
 * offers a way out after some seconds. Rows are pooled and placed by hand, and the player's own
 * row is held at the list's lower edge while its place lies further down. Each way of ending the
 * round goes through one flag, so it is closed and paid once.
 */
#include "rankings/RankingPanel.h"

#include <algorithm>

#include "app/AssetDataMgr.h"
#include "app/LevelDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/configs/RankingPrizeConfig.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "home/MainExplorePanel.h"
#include "hud/RewardPannel.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rankings/Item_Leaderboard.h"
#include "rankings/RankingDataInfoMgr.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kLB = "Assets/Arts/Textures/UI/Leaderboard/";

// Gives null when the root, the path or the component is missing, so callers can skip a part the
// prefab lacks.
template <typename T>
T* Part(plat::GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    plat::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
void Show(plat::GameObject* root, const std::string& path, bool on) {
    if (!root) return;
    if (plat::Transform* t = root->transform()->Find(path)) t->gameObject()->SetActive(on);
}
int PrizeRows() {
    return static_cast<int>(RankingPrizeConfig::Instance().dataArray.size());
}
}  // namespace

// ---------------------------------------------------------------- row

void Ranking_Item::ShowPrize(plat::GameObject* container, const std::vector<int>& boxid) {
    // boxid is read as a triple: picture id, kind, amount. {5, 0, 3} shows the picture "5-0.png"
    // with "x3"; with 1 in the middle the last number is shown as a time instead. A shorter list
    // hides the container.
    if (!container) return;
    if (boxid.size() < 3) {
        container->SetActive(false);
        return;
    }
    container->SetActive(true);
    if (auto* i = Part<plat::Image>(container, "icon"))
        i->SetSprite("Assets/Arts/Textures/Single/AssetIcon/" + std::to_string(boxid[0]) + "-0.png");
    if (auto* t = Part<plat::Text>(container, "count"))
        t->SetText(boxid[1] == 1 ? UtilsTime::GetTimeStr(boxid[2]) : "x" + std::to_string(boxid[2]));
}

// The order matters: isOpen is stored before SetIsMe picks a background by it, and SetIsMe comes
// last so that the profile's current name and avatar replace those of the entry. SetRank must
// follow, since it reads isMe and FeatherCount.
void Ranking_Item::SetInfo(const PlayerLeaderboardInfoAndId& entry, bool open) {
    m_Entry = entry;
    isOpen = open;
    plat::GameObject* go = gameObject();
    if (auto* t = Part<plat::Text>(go, "content/name")) {
        t->SetText(entry.info.name);
        t->SetColor(Item_Leaderboard::NameColor(entry.info.nameIndex));
    }
    if (auto* t = Part<plat::Text>(go, "content/featherBg/count"))
        t->SetText(std::to_string(entry.info.featherCount));
    FeatherCount = entry.info.featherCount;
    if (auto* h = Part<plat::Image>(go, "content/head"))
        h->SetSprite(Tool::GetHeadIconPath(std::to_string(entry.info.headPortraitId)));
    // Seeded rivals have no player id, and the test for an empty one keeps them from matching an
    // empty own id.
    SetIsMe(!entry.playerId.empty() && entry.playerId == QuvaneSDK::GetAttributionId());
}

// Places 1 to 3 show a medal and no number. From 4 on exactly one of the two number texts is
// visible, the second one for the player's own row.
void Ranking_Item::SetRank(int place) {
    rank = place;
    plat::GameObject* go = gameObject();
    const bool podium = place >= 1 && place <= 3;
    if (auto* m = Part<plat::Image>(go, "content/medal")) {
        m->gameObject()->SetActive(podium);
        if (podium) m->SetSprite(std::string(kLB) + "medal_" + std::to_string(place) + ".png");
    }
    const bool ownNumber = isMe && place >= 4;
    for (const char* path : {"content/rankText", "content/myRankText"})
        if (auto* t = Part<plat::Text>(go, path)) {
            t->SetText(std::to_string(place));
            t->transform()->SetLocalScale(podium ? plat::Vector3{1, 1, 1} : plat::Vector3{1.3f, 1.3f, 1});
        }
    Show(go, "content/rankText", !podium && !ownNumber);
    Show(go, "content/myRankText", !podium && ownNumber);
    plat::Transform* prize = go->transform()->Find("content/prize");
    // Place 4 takes prize row 3; the bounds on place keep that index inside the table. An entry
    // without a feather shows no prize whatever its place. The reward pointer is not cleared in
    // that case, so code that uses it tests FeatherCount as well.
    if (PrizeRows() >= place && FeatherCount >= 1 && place >= 1) {
        reward = RankingPrizeConfig::Instance().dataArray.data() + (place - 1);
        if (prize) ShowPrize(prize->gameObject(), reward->boxid);
    } else if (prize) {
        prize->gameObject()->SetActive(false);
    }
}

void Ranking_Item::SetIsMe(bool own) {
    isMe = own;
    plat::GameObject* go = gameObject();
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    if (auto* bg = Part<plat::Image>(go, "content/bg"))
        bg->SetSprite(std::string(kLB) + (own ? (isOpen ? "row_bg_1.png" : "row_bg_2.png") : "row_bg_0.png"));
    if (auto* t = Part<plat::Text>(go, "content/featherBg/count"))
        t->SetColor(own ? plat::Color{1, 1, 1, 1} : plat::Color{0.3843137f, 0.1764706f, 0.1764706f, 1});
    if (own && profile) {
        if (auto* t = Part<plat::Text>(go, "content/name")) t->SetText(profile->UseName);
        if (auto* h = Part<plat::Image>(go, "content/head"))
            h->SetSprite(Tool::GetHeadIconPath(std::to_string(profile->headIconId)));
    }
}

void Ranking_Item::Lock(bool on) {
    // OnScrollMove calls this on every scroll step, so the early return limits the reordering to
    // real changes. Unpinning does not move the row back among its siblings, which does no harm to
    // the layout because Layout places rows by their index in items.
    if (on == isLock) return;
    isLock = on;
    // Pinned, the row is drawn above the others.
    if (on) transform()->SetAsLastSibling();
}

// Moves only the inner content. The row itself keeps its slot in the list, which OnScrollMove
// needs as the fixed point to measure from.
void Ranking_Item::SetContentY(float y) {
    if (auto* c = Part<plat::RectTransform>(gameObject(), "content"))
        c->SetAnchoredPosition({c->anchoredPosition().x, y});
}

float Ranking_Item::ContentY() const {
    auto* c = Part<plat::RectTransform>(gameObject(), "content");
    return c ? c->anchoredPosition().y : 0;
}

// ---------------------------------------------------------------- panel

void RankingPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RankingPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
}

void RankingPanel::OnAwake() {
    if (plat::GameObject* row = GetGameObject("Content/List/Viewport/Content/Item")) {
        m_RowTemplate = plat::MakeHandle(row);
        // The template stays hidden and only its clones are filled, which is why OnOpen switches
        // each row on itself.
        row->SetActive(false);
    }
    if (auto* s = GetComponent<plat::ScrollRect>("Content/List")) {
        m_List = plat::MakeHandle(s);
        s->onValueChanged().AddListener([this](plat::Vector2) { OnScrollMove(); });
    }
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/End/continue_btn", [this] { OnClickContinueBtn(); });
    viewparts::OnClick(*this, "Content/End/claim_btn", [this] { OnClickClaimBtn(); });
    if (auto* t = GetComponent<plat::Text>("Content/End/continue_btn/Text"))
        t->SetText(UtilsString::LanguageText("GameFail_ContitueBottom"));
    if (auto* t = GetComponent<plat::Text>("Content/End/claim_btn/Text"))
        t->SetText(UtilsString::LanguageText("RewardLevel_Claim"));
    if (auto* t = GetComponent<plat::Text>("Content/runHeader/title"))
        t->SetText(UtilsString::LanguageText("MasterLeague_Title"));
    if (auto* t = GetComponent<plat::Text>("Content/endHeader/title"))
        t->SetText(UtilsString::LanguageText("MasterLeague_EndDesc"));
}

void RankingPanel::AddListener() {
    m_OnSecond = TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &RankingPanel::UpdateTime);
    m_OnLeague = TypeEventSystem::Register<EventType::LeagueRankingDataChange>(
        this, &RankingPanel::LeagueRankingDataChange);
}

void RankingPanel::RemoveListener() {
    // Assigning an empty handle drops the registration held until then.
    m_OnSecond = {};
    m_OnLeague = {};
}

// Refreshes during a running round do not rebuild an open panel. Only the final table does, and
// that also takes the panel out of its loading view.
void RankingPanel::LeagueRankingDataChange(const EventType::LeagueRankingDataChange&) {
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    if (league && league->isExpire == 1) OnOpen();
}

// Null when the list is missing, so callers have to check it.
plat::RectTransform* RankingPanel::ListContent() const {
    plat::ScrollRect* s = m_List.Get();
    return s ? s->content.Get() : nullptr;
}

void RankingPanel::OnOpen() {
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    const std::vector<PlayerLeaderboardInfoAndId>& table = league->leagueRankings;
    m_time = 0;
    plat::RectTransform* content = ListContent();
    plat::GameObject* tpl = m_RowTemplate.Get();
    // The pool only grows. After a table of 20, one of 15 reuses the first 15 rows and the loop
    // below hides the other five.
    while (tpl && content && items.size() < table.size()) {
        plat::GameObject* go = plat::GameObject::Instantiate(*tpl, content->transform());
        items.push_back(plat::MakeHandle(go->AddComponent<Ranking_Item>()));
    }
    // Streaks above 4 share the last picture: 7 wins in a row light streak_4.
    const int streak = std::min(LevelDataMgr::Instance()->winningCount, 4);
    for (int k = 0; k <= 4; ++k)
        viewparts::SetActive(*this, "Content/streak/streak_" + std::to_string(k), k == streak);
    // Without matching open arguments the mode of the previous opening stays in force.
    if (auto data = std::dynamic_pointer_cast<RankingPanelData>(m_OpenArgs)) isOpen = data->isOpen;
    // Cleared first, so that a table without the player does not leave a row from an earlier
    // opening marked as the own one.
    isMe.Reset();
    for (size_t i = 0; i < items.size(); ++i) {
        Ranking_Item* row = items[i].Get();
        if (!row) continue;
        row->gameObject()->SetActive(i < table.size());
        if (i >= table.size()) continue;
        row->SetInfo(table[i], isOpen);
        row->SetRank(static_cast<int>(i) + 1);
        if (row->isMe) isMe = items[i];
    }
    viewparts::SetActive(*this, "Content/End", !isOpen);
    viewparts::SetActive(*this, "Content/endHeader", !isOpen);
    viewparts::SetActive(*this, "Content/runHeader", isOpen);
    viewparts::SetActive(*this, "Content/close_btn", isOpen);
    const int64_t now = QuvaneSDK::UTGetUtcTime();
    if (isOpen) {
        // A time of 0 or less counts as unknown and gives 0, which the header shows as finished.
        // An end time already past is raised to 0 too.
        m_time = now > 0 ? std::max<int64_t>(0, league->leagueEndTime - now) : 0;
    } else {
        Ranking_Item* me = isMe.Get();
        // Exactly one of the two buttons is switched on. Claiming takes a place in the first ten,
        // at least one feather and a prize row.
        const bool prized = me && me->rank <= 10 && me->FeatherCount >= 1 && me->reward;
        viewparts::SetActive(*this, "Content/End/claim_btn", prized);
        viewparts::SetActive(*this, "Content/End/continue_btn", !prized);
    }
    // The tip that no prize can be won stands above the first entry without a feather, when that
    // place would carry a prize.
    m_TipIndex = -1;
    // With feathers 12, 5, 0, 0 and ten prize rows the index becomes 2, above the third entry.
    // With only two prize rows the test 2 < 2 fails and the tip stays hidden.
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].info.featherCount < 1) {
            if (static_cast<int>(i) < PrizeRows()) m_TipIndex = static_cast<int>(i);
            break;
        }
    // Layout has to come before OnScrollMove, which works with the row positions it sets and with
    // the list height read in between.
    Layout();
    if (auto* r = GetComponent<plat::RectTransform>("Content/List")) scrollRectH = r->rect().height;
    OnScrollMove();
    // Fills the countdown at once instead of leaving it blank until the next second. The call
    // already takes one second off, so 60 left is first shown as 59.
    UpdateTime({});
    // The time is over but the state is still 0, so the table at hand is not final. The reply to a
    // query sent from now on moves the state to 1, and its event opens the panel again without
    // this branch.
    const bool waiting = now > 0 && league->leagueEndTime <= now && league->isExpire == 0;
    if (waiting) {
        viewparts::SetActive(*this, "Content/List", false);
        viewparts::SetActive(*this, "Content/End", false);
        viewparts::SetActive(*this, "Content/endHeader", false);
        viewparts::SetActive(*this, "Content/Loading", true);
        // Counts seconds from 0 while loading; -1 below turns the counter off.
        requestTime = 0;
        league->ReflushLeagueMicroService(true);
    } else {
        viewparts::SetActive(*this, "Content/Loading", false);
        viewparts::SetActive(*this, "Content/List", true);
        requestTime = -1;
    }
    PlayEntryAnimation();
    // Stands last because it relies on the header's visibility, which the loading branch may just
    // have switched off.
    displayEndInfo();
}

namespace {
constexpr const char* kRowIn = "MainShopPanelItem_In";
// Rows this far below the list's top edge take part in the entry, in list units.
constexpr float kEntryReach = 240;
}  // namespace

void RankingPanel::PlayEntryAnimation() {
    plat::GameObject* tip = GetGameObject("Content/List/Viewport/Content/tips");
    const bool tipShown = tip && tip->activeSelf();
    std::vector<plat::Handle<plat::GameObject>> order;
    for (size_t i = 0; i < items.size(); ++i) {
        Ranking_Item* row = items[i].Get();
        if (!row || !row->gameObject()->activeSelf()) continue;
        auto* r = row->gameObject()->GetComponent<plat::RectTransform>();
        // Rows lie at negative y, so the sign is flipped to get the distance from the top. With a
        // list 1000 high, rows down to 1240 take part. The own row joins at any distance, because
        // it may be pinned into view.
        const bool near = r && -r->anchoredPosition().y <= scrollRectH + kEntryReach;
        if (!near && row != isMe.Get()) continue;
        // The tip is queued just before the row it stands above, so the entry runs from top to
        // bottom.
        if (tipShown && static_cast<int>(i) == m_TipIndex) order.push_back(tip->handle());
        order.push_back(row->gameObject()->handle());
    }
    // Each waits at its first frame; the k-th starts k + 2 frames from now.
    for (const auto& h : order)
        if (auto* a = h ? h->GetComponent<plat::Animator>() : nullptr; a && a->HasState(kRowIn)) {
            a->SetEnabled(true);
            a->Play(kRowIn, 0, 0);
            a->Update(0);
            a->speed = 0;
        }
    plat::GameObject* host = gameObject.Get();
    if (!host || order.empty()) return;
    // The rows are passed as a parameter and not captured: a coroutine keeps its parameters in its
    // own frame, while captures would go with this temporary lambda at the first wait. They are
    // handles, and each is checked again on waking, since a row can be gone by then.
    plat::Routines::Start(host, [](std::vector<plat::Handle<plat::GameObject>> rows) -> plat::Routine {
        co_await plat::WaitFrames(1);
        for (const auto& h : rows) {
            co_await plat::WaitFrames(1);
            if (auto* a = h ? h->GetComponent<plat::Animator>() : nullptr) a->speed = 1;
        }
    }(std::move(order)));
}

// Works downwards from 10, each visible row taking its height plus the gap, and the tip taking a
// slot of its own before its row. Pooled rows that are switched off take no space.
void RankingPanel::Layout() {
    plat::RectTransform* content = ListContent();
    float y = 10;
    plat::GameObject* tip = GetGameObject("Content/List/Viewport/Content/tips");
    if (tip) tip->SetActive(m_TipIndex >= 0);
    int shown = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        Ranking_Item* row = items[i].Get();
        if (!row || !row->gameObject()->activeSelf()) continue;
        if (static_cast<int>(i) == m_TipIndex && tip) {
            if (auto* r = tip->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition({0, -y});
            y += kTipHeight + kRowSpace;
        }
        if (auto* r = row->gameObject()->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition({0, -y});
        y += kRowHeight + kRowSpace;
        ++shown;
    }
    if (content) {
        // An ended round gets 280 units of extra length at the bottom, so the last rows can be
        // scrolled further up. The next line returns the list to its top.
        content->SetSizeDelta({content->sizeDelta().x, y + (isOpen ? 0.0f : 280.0f)});
        content->SetAnchoredPosition({0, 0});
    }
}

float RankingPanel::GetButtonHeight() const {
    // No banner adverts and no bottom offset of the interface root on this platform.
    return 0;
}

void RankingPanel::OnScrollMove() {
    Ranking_Item* me = isMe.Get();
    plat::RectTransform* content = ListContent();
    if (!me || !content) return;
    // The own row is never pinned in an ended round, so a leftover pin is undone here.
    if (!isOpen) {
        me->Lock(false);
        me->SetContentY(0);
        return;
    }
    auto* r = me->gameObject()->GetComponent<plat::RectTransform>();
    const float rowCenter = (r ? -r->anchoredPosition().y : 0) + kRowHeight / 2;
    const float offset =
        rowCenter - scrollRectH + 70 - content->anchoredPosition().y + 10 - GetButtonHeight();
    if (offset >= 0) {
        me->Lock(true);
        me->SetContentY(offset);
    } else {
        me->Lock(false);
        me->SetContentY(0);
    }
}

void RankingPanel::UpdateTime(const EventType::RefreshPerSecond&) {
    if (auto* t = GetComponent<plat::Text>("Content/runHeader/time")) {
        if (m_time < 1) {
            t->SetText(UtilsString::LanguageText("Goldmap_Timefinish"));
        } else {
            // The countdown runs on its own between openings and does not read the clock again. At
            // 1 it still shows a time of 0, and the finished text comes a second later.
            --m_time;
            t->SetText(UtilsTime::GetTimeStr(m_time));
        }
    }
    if (requestTime >= 0) {
        requestTime += 1;
        // After eight seconds of loading the close button appears, so a refresh that fails does
        // not hold the player here. OnClickClose tests the same limit.
        if (requestTime >= 8) viewparts::SetActive(*this, "Content/close_btn", true);
    }
}

void RankingPanel::displayEndInfo() {
    plat::GameObject* header = GetGameObject("Content/endHeader");
    if (!header || !header->activeSelf()) return;
    Ranking_Item* me = isMe.Get();
    // The place reads like "#3", or "-" when the player has no row in the table.
    if (auto* t = GetComponent<plat::Text>("Content/endHeader/feather"))
        t->SetText(me ? "#" + std::to_string(me->rank) : std::string("-"));
    const bool prized = me && me->reward && me->FeatherCount >= 1;
    if (plat::GameObject* prize = GetGameObject("Content/endHeader/prize")) {
        if (prized)
            Ranking_Item::ShowPrize(prize, me->reward->boxid);
        else
            prize->SetActive(false);
    }
    viewparts::SetActive(*this, "Content/endHeader/noPrize", !prized);
}

// No member is touched after the close, only the argument and the home panel.
void RankingPanel::Finish(bool toHome) {
    UIManager::Instance().CloseUI<RankingPanel>();
    if (toHome)
        if (MainExplorePanel* home = MainExplorePanel::Instance()) home->OnOpen();
}

void RankingPanel::OnClickClose() {
    if (isOpen) {
        UIManager::Instance().CloseUI<RankingPanel>();
        return;
    }
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    // Reached only from the loading view of an ended round. The round is closed without its final
    // table, so nothing is paid, though LeagueEnd still banks the feathers. Once the results are
    // in, the state is no longer 0 and this does nothing.
    if (requestTime >= 8 && league->isExpire == 0 && !m_Ended) {
        m_Ended = true;
        league->LeagueEnd();
        Finish(true);
    }
}

void RankingPanel::OnClickContinueBtn() {
    // Shares its flag with claiming and closing, so whichever comes first ends the round and the
    // others do nothing.
    if (m_Ended) return;
    m_Ended = true;
    RankingDataInfoMgr::Instance()->LeagueEnd();
    Finish(true);
}

void RankingPanel::OnClickClaimBtn() {
    // A second tap (or a tap after the round was closed) must not pay again.
    if (m_Ended) return;
    m_Ended = true;
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    Ranking_Item* me = isMe.Get();
    // Points into the prize table and not into the row or the league data, so it outlasts
    // LeagueEnd emptying the standings.
    const RankingPrizeConfigData* prize = me ? me->reward : nullptr;
    if (me && me->rank == 1) league->leagueWinCount += 1;
    // The round is closed before the prize is looked at, so it ends even when no prize row is
    // found.
    league->LeagueEnd();
    if (!prize) {
        Log::E("RankingPanel: 领奖时没有奖励行");
        UIManager::Instance().CloseUI<RankingPanel>();
        return;
    }
    const std::vector<int> rewards = prize->reward;
    // The list is read in triples of type, timed flag and amount; an incomplete triple at the end
    // is ignored. {5, 0, 3, 7, 1, 1800} adds 3 of asset 5 and 1800 of unlimited time for asset 7.
    for (size_t i = 0; i + 2 < rewards.size(); i += 3) {
        const int type = rewards[i];
        if (type == 100) continue;  // shooter chips are granted by the reward popup's own panel
        AssetData& asset = AssetDataMgr::GetAssetData(static_cast<AssetType>(type));
        if (rewards[i + 1] != 0)
            asset.AddUnlimitedTime(rewards[i + 2], QVCResGetFrom::leaderboardRewards);
        else
            asset.Add(rewards[i + 2], QVCResGetFrom::leaderboardRewards);
    }
    UIManager::Instance().CloseUI<RankingPanel>();
    // The popup gets the whole list, including the type skipped above, which depends on it to be
    // granted.
    RewardPannel::Open(rewards, RewardPannelData::E_RewardType::Rewards, QVCResGetFrom::leaderboardRewards,
                       {});
    if (MainExplorePanel* home = MainExplorePanel::Instance()) home->OnOpen();
}

// Asks for visibility through the parents: while loading, the button may still be switched on
// itself although its End container is hidden, and that counts as not shown.
bool RankingPanel::IsClaimShown() const {
    plat::GameObject* g = const_cast<RankingPanel*>(this)->GetGameObject("Content/End/claim_btn");
    return g && g->activeInHierarchy();
}
bool RankingPanel::IsContinueShown() const {
    plat::GameObject* g = const_cast<RankingPanel*>(this)->GetGameObject("Content/End/continue_btn");
    return g && g->activeInHierarchy();
}
bool RankingPanel::IsLoadingShown() const {
    plat::GameObject* g = const_cast<RankingPanel*>(this)->GetGameObject("Content/Loading");
    return g && g->activeInHierarchy();
}
bool RankingPanel::IsTipShown() const {
    plat::GameObject* g =
        const_cast<RankingPanel*>(this)->GetGameObject("Content/List/Viewport/Content/tips");
    return g && g->activeInHierarchy();
}
std::string RankingPanel::CountDownText() const {
    auto* t = const_cast<RankingPanel*>(this)->GetComponent<plat::Text>("Content/runHeader/time");
    // An empty string stands for a missing countdown text.
    return t ? t->text() : std::string();
}
