/*
 * Shows the finished league rounds as tall podium rows and builds only the rows near the visible
 * part of the list. OnOpen draws the kept rounds or asks the service for them, and OnAnswer stores
 * the result in infos. UpdateUI then sizes the scroll content, and OnScrollMove places rows as the
 * list moves. Rows circulate between items and itemPool, while indexTags records which rounds
 * currently have one, so the tags and the rows' rank values must change together.
 */
#include "rankings/HallOfFame.h"

#include <algorithm>
#include <cmath>

#include "app/PlayerDataMgr.h"
#include "app/ServerManager.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rankings/Leaderboard.h"
#include "rankings/RankingDataInfoMgr.h"
#include "services/LumatraSdkTool.h"

namespace {
// Looks up a component by child path and gives null when the root, the child or the component is
// absent, so callers can skip a piece that the template lacks.
template <typename T>
T* Part(plat::GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    plat::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

// Fills a new or recycled row for one round. Whatever an earlier round left behind must be
// overwritten here, including rank, which OnScrollMove reads to decide whether the row may be
// reused.
void Item_HallOfFame::Initialize(int index, const std::vector<PlayerLeaderboardInfoAndId>& round,
                                 int rounds) {
    rank = index;
    count = index;
    maxCount = rounds;
    plat::GameObject* go = gameObject();
    // The rounds arrive newest first but are numbered from the oldest: with 5 rounds, index 0 is
    // titled 5 and index 4 is titled 1.
    if (auto* t = Part<plat::Text>(go, "title"))
        t->SetText(UtilsString::LanguageText("LeaderBoard_MasterCycle", rounds - index));
    // The separator is drawn below a row, so the oldest round, at the end of the list, goes
    // without it.
    if (plat::Transform* line = go->transform()->Find("line"))
        line->gameObject()->SetActive(index != rounds - 1);
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    const std::string myId = PlayerDataMgr::Instance()->lumatraUserIdMD5();
    Leaderboard* page = Leaderboard::Instance();
    for (int place = 0; place < 3; ++place) {
        const std::string base = "place_" + std::to_string(place);
        plat::Transform* slot = go->transform()->Find(base);
        // A round with fewer than three players leaves its empty places out.
        if (slot) slot->gameObject()->SetActive(place < static_cast<int>(round.size()));
        if (place >= static_cast<int>(round.size())) continue;
        const PlayerLeaderboardInfoAndId& entry = round[place];
        std::string name = entry.info.name;
        int head = entry.info.headPortraitId;
        // Name and avatar come from the freshest source at hand: the local profile for the player,
        // then the entry the leaderboard page last received for that id, then what was stored with
        // the round. The feather count stays the round's own result.
        if (!entry.playerId.empty() && entry.playerId == myId && profile) {
            name = profile->UseName;
            head = profile->headIconId;
        } else if (const PlayerLeaderboardInfo* latest =
                       page ? page->GetPlayerLeaderboardInfo(entry.playerId) : nullptr) {
            name = latest->name;
            head = latest->headPortraitId;
        }
        if (auto* t = Part<plat::Text>(go, base + "/name")) t->SetText(name);
        if (auto* t = Part<plat::Text>(go, base + "/count"))
            t->SetText(std::to_string(entry.info.featherCount));
        if (auto* i = Part<plat::Image>(go, base + "/head"))
            i->SetSprite(Tool::GetHeadIconPath(std::to_string(head)));
    }
}

// Must run before OnOpen, because the list, the row template and the loading view are looked up
// here and reached through handles afterwards.
void HallOfFame::Bind(Leaderboard* page) {
    m_Page = plat::MakeHandle(page);
    plat::GameObject* go = gameObject();
    if (auto* s = Part<plat::ScrollRect>(go, "List")) {
        m_List = plat::MakeHandle(s);
        s->onValueChanged().AddListener([this](plat::Vector2) { OnScrollMove(); });
    }
    if (plat::Transform* t = go->transform()->Find("Templates/Item_HallOfFame"))
        m_Template = plat::MakeHandle(t->gameObject());
    if (plat::Transform* t = go->transform()->Find("Loading")) m_Loading = plat::MakeHandle(t->gameObject());
}

plat::RectTransform* HallOfFame::Content() const {
    plat::ScrollRect* s = m_List.Get();
    return s ? s->content.Get() : nullptr;
}

void HallOfFame::OnOpen() {
    if (auto* r = m_List ? m_List->GetComponent<plat::RectTransform>() : nullptr)
        scrollHeight = r->rect().height;
    // While the loading view is up, vertical scrolling is off, since there are no rows to scroll
    // through yet.
    auto freeze = [this](bool on) {
        if (plat::GameObject* l = m_Loading.Get()) l->SetActive(on);
        if (plat::ScrollRect* s = m_List.Get()) s->vertical = !on;
    };
    // Rounds that were already received are drawn again without a request. An answer with no
    // rounds in it counts as received too.
    if (infos) {
        freeze(false);
        UpdateUI(false);
        return;
    }
    freeze(true);
    // The service is asked at once and the binding stays until OnAnswer gets rounds. The component
    // is captured as a handle, so an answer that arrives after it is gone is dropped.
    ServerManager::Instance().BindMicroService(
        ServerName, 86400,
        [h = plat::MakeHandle(this)](ServerManager::Completion) {
            LumatraSdkTool::HallOfFameQuery([h](const auto& rounds) {
                if (HallOfFame* hall = h.Get()) hall->OnAnswer(rounds);
            });
        },
        true);
}

// A failed request returns before the unbinding, which leaves the service bound and the loading
// view showing.
void HallOfFame::OnAnswer(const std::optional<std::vector<std::vector<PlayerLeaderboardInfoAndId>>>& rounds) {
    if (!rounds) return;
    ServerManager::Instance().UnbindMicroService(ServerName);
    infos = rounds;
    Leaderboard* page = m_Page.Get();
    // The player may have changed tabs while the request ran. The rounds are kept in any case, but
    // drawn here only if this board (kind 3) is still on screen; otherwise the next OnOpen draws
    // them.
    if (page && page->id == 3 && gameObject()->activeInHierarchy()) {
        if (plat::GameObject* l = m_Loading.Get()) l->SetActive(false);
        if (plat::ScrollRect* s = m_List.Get()) s->vertical = true;
        UpdateUI(true);
    }
}

void HallOfFame::UpdateUI(bool) {
    const int n = infos ? static_cast<int>(infos->size()) : 0;
    if (plat::RectTransform* c = Content()) {
        c->SetAnchoredPosition({0, 0});
        // The height is both margins, n rows and the gaps between them: 3 rounds give 180 + 3 *
        // 800 + 2 * 95 + 180 = 2950.
        c->SetSizeDelta(
            {c->sizeDelta().x, static_cast<float>(top + n * itemHeight + (n - 1) * space + bottom)});
    }
    // The old rows go back to the pool before the tags are resized, and the tags must have their
    // new size before OnScrollMove, which takes the row count from them.
    Clear();
    indexTags.assign(static_cast<size_t>(n), false);
    OnScrollMove();
}

// Turns a distance from the top of the content into a row index, clamped to the list. One step is
// 800 + 95 = 895, so y = 1100 gives (1100 - 180) / 895, which is row 1.
int HallOfFame::GetIndex(float y) const {
    const int n = static_cast<int>(indexTags.size());
    if (n == 0) return 0;
    return std::clamp(static_cast<int>(std::floor((y - top) / static_cast<float>(itemHeight + space))), 0,
                      n - 1);
}

// Takes a pooled row, discarding handles whose object no longer exists, and instantiates the
// template only when the pool is used up. Gives null without a template or content.
Item_HallOfFame* HallOfFame::TakeRow() {
    while (!itemPool.empty()) {
        auto h = itemPool.front();
        itemPool.erase(itemPool.begin());
        if (Item_HallOfFame* r = h.Get()) {
            r->gameObject()->SetActive(true);
            return r;
        }
    }
    plat::GameObject* tpl = m_Template.Get();
    plat::RectTransform* content = Content();
    if (!tpl || !content) return nullptr;
    plat::GameObject* go = plat::GameObject::Instantiate(*tpl, content->transform());
    go->SetActive(true);
    return go->AddComponent<Item_HallOfFame>();
}

void HallOfFame::OnScrollMove() {
    plat::RectTransform* content = Content();
    const int n = static_cast<int>(indexTags.size());
    if (!content || n == 0 || !infos) return;
    if (auto* r = m_List ? m_List->GetComponent<plat::RectTransform>() : nullptr)
        scrollHeight = r->rect().height;
    const float cy = content->anchoredPosition().y;
    // Rows are prepared 400 units beyond both edges so that they exist before they scroll into
    // view. At offset 0 with a view of 1500, the range is GetIndex(-400) = 0 to GetIndex(1900) =
    // 1.
    const int first = GetIndex(std::max(cy, 0.0f) - 400);
    const int last = GetIndex(std::max(cy + scrollHeight, 0.0f) + 400);
    for (int i = first; i <= last; ++i) {
        if (indexTags[i]) continue;
        Item_HallOfFame* row = nullptr;
        // A row that has left the range is moved to the new index before another is taken. Its old
        // tag is cleared, or that round would count as shown and stay blank when scrolled back to.
        for (auto& h : items)
            if (Item_HallOfFame* r = h.Get(); r && (r->rank < first || r->rank > last)) {
                if (r->rank >= 0 && r->rank < n) indexTags[r->rank] = false;
                row = r;
                break;
            }
        if (!row) {
            row = TakeRow();
            if (!row) return;
            items.push_back(plat::MakeHandle(row));
        }
        row->Initialize(i, (*infos)[i], n);
        // Content offsets grow downwards while anchored positions grow upwards, hence the minus
        // sign: row 2 sits at -(2 * 895 + 180) = -1970.
        if (auto* r = row->gameObject()->GetComponent<plat::RectTransform>())
            r->SetAnchoredPosition({0, -static_cast<float>(i * (itemHeight + space) + top)});
        indexTags[i] = true;
    }
}

// Hides the rows and keeps them for reuse. infos is untouched, so the board can be drawn again
// without a request.
void HallOfFame::Clear() {
    for (auto& h : items)
        if (Item_HallOfFame* r = h.Get()) {
            r->gameObject()->SetActive(false);
            r->rank = -1;
            itemPool.push_back(h);
        }
    items.clear();
    indexTags.assign(indexTags.size(), false);
}

std::vector<Item_HallOfFame*> HallOfFame::ShownRows() const {
    std::vector<Item_HallOfFame*> out;
    for (const auto& h : items)
        if (Item_HallOfFame* r = h.Get()) out.push_back(r);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->rank < b->rank; });
    return out;
}

bool HallOfFame::IsLoadingShown() const {
    return m_Loading && m_Loading->activeInHierarchy();
}
