/*
 * Runs the daily sign-in popup, in which PlayerDataMgr's dailySignInCount decides what each of
 * seven day cells shows and which rewards a claim pays. The panel attaches a DailySignIn to its
 * content and has it build the cells once, then passes it the optional remote item at each
 * opening. Opening derives every cell's state from the count and places the come-tomorrow marker.
 * A claim moves the count on at once, while the resources are added in the reward panel's
 * callback, which also closes the popup. Rewards travel as flat integer lists, three values to a
 * reward.
 */
#include "progression/daily/DailySignInPanel.h"

#include <string>

#include "app/AssetType.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/SDKPort.h"
#include "app/configs/DailySignInConfig.h"
#include "app/widgets/AssetContainer.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "hud/RewardPannel.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

namespace {
// Indexed by SetState: entry 1 is for the day that can be claimed now, entry 0 for all the others.
const char* kDayBg[] = {"Assets/Arts/Textures/Single/DailySignIn/day_plain.png",
                        "Assets/Arts/Textures/Single/DailySignIn/day_today.png"};
plat::GameObject* Child(plat::Transform* t, const std::string& path) {
    plat::Transform* c = t->Find(path);
    return c ? c->gameObject() : nullptr;
}
// The cells are light: their reward counts take the day label's dark ink to stay readable.
constexpr plat::Color kCountInk{0.35f, 0.2f, 0.1f, 1};
// Walks the whole subtree, so a count text is recoloured however deep it sits below the slot.
void InkTexts(plat::Transform* t) {
    if (auto* text = t->gameObject()->GetComponent<plat::Text>()) text->SetColor(kCountInk);
    for (int i = 0; i < t->childCount(); ++i) InkTexts(t->GetChild(i));
}
// Takes a zero-based day. A day without a config row gives an empty list, which hides all reward
// slots in its cell.
std::vector<int> DayRewards(int index) {
    const DailySignInConfigData* row = DailySignInConfig::GetData(index);
    return row ? row->rewards : std::vector<int>();
}
}  // namespace

// Fills the reward slots from a flat list of triples: asset type, a flag that counts as set when
// it is 1, and the amount. Slots without a full triple are hidden, then the visible ones are
// centred.
void DailySignIn_Day::Initialize(const std::vector<int>& rewards) {
    for (int j = 0; j < kSlots; ++j) {
        plat::GameObject* slot = Child(transform(), "reward_" + std::to_string(j));
        if (!slot) continue;
        const size_t at = static_cast<size_t>(j) * 3;
        // With six values, slot 1 starts at 3 and 5 < 6 shows it, while slot 2 starts at 6 and 8 <
        // 6 hides it. An incomplete last triple is therefore never read.
        const bool shown = at + 2 < rewards.size();
        slot->SetActive(shown);
        if (!shown) continue;
        auto* a = slot->GetComponent<AssetContainer>();
        if (!a) a = slot->AddComponent<AssetContainer>();
        a->Initialize(static_cast<AssetType>(rewards[at]), rewards[at + 1] == 1, rewards[at + 2]);
        InkTexts(slot->transform());
    }
    // The shown rewards stand centred in the cell, as far apart as the template's slots.
    auto* first = Child(transform(), "reward_0");
    auto* second = Child(transform(), "reward_1");
    auto* r0 = first ? first->GetComponent<plat::RectTransform>() : nullptr;
    auto* r1 = second ? second->GetComponent<plat::RectTransform>() : nullptr;
    const int shown = ShownSlots();
    if (r0 && r1 && shown > 0) {
        // The spacing has to be read before the loop below, which moves these same two slots.
        const float step = r1->anchoredPosition().x - r0->anchoredPosition().x;
        int k = 0;
        for (int j = 0; j < kSlots; ++j) {
            plat::GameObject* slot = Child(transform(), "reward_" + std::to_string(j));
            auto* r = slot && slot->activeSelf() ? slot->GetComponent<plat::RectTransform>() : nullptr;
            if (!r) continue;
            // k counts visible slots only, so the row stays symmetric about x = 0. With a step of
            // 100, three slots land at -100, 0 and 100, two at -50 and 50, and a single one at 0.
            // The height is kept.
            r->SetAnchoredPosition({(k - (shown - 1) / 2.0f) * step, r->anchoredPosition().y});
            ++k;
        }
    }
    // The animation rests by default; SetState turns it on again for today's cell alone.
    if (auto* anim = gameObject()->GetComponent<plat::Animator>()) anim->SetEnabled(false);
}

// Counts the slots' own active flags, so the result is right only after Initialize has switched
// them.
int DailySignIn_Day::ShownSlots() const {
    int n = 0;
    for (int j = 0; j < kSlots; ++j)
        if (plat::GameObject* slot = Child(transform(), "reward_" + std::to_string(j));
            slot && slot->activeSelf())
            ++n;
    return n;
}

// Resets gradient and colour as well as the text, which undoes the look SetState gives to today's
// label.
void DailySignIn_Day::SetDay(int n) {
    if (plat::GameObject* label = Child(transform(), "day"))
        if (auto* t = label->GetComponent<plat::Text>()) {
            t->SetText(UtilsString::LanguageText(Language_Key::DailyBonus_day, n));
            t->enableVertexGradient = false;
            t->SetColor({0.35f, 0.2f, 0.1f, 1});
        }
}

// Call it after SetDay: for Now it replaces the numbered label with the today text, and for the
// other states it leaves the label as SetDay wrote it.
void DailySignIn_Day::SetState(E_State s) {
    m_State = s;
    plat::GameObject* ok = Child(transform(), "ok");
    auto* bg = gameObject()->GetComponent<plat::Image>();
    // The mark stands only on days already claimed, not on today's.
    if (ok) ok->SetActive(s == E_State::Before);
    if (bg) bg->SetSprite(kDayBg[s == E_State::Now ? 1 : 0]);
    if (s != E_State::Now) return;
    if (plat::GameObject* label = Child(transform(), "day"))
        if (auto* t = label->GetComponent<plat::Text>()) {
            t->SetText(UtilsString::LanguageText(Language_Key::DailyBonus_Today));
            // Today's label takes the template's gradient over a white face.
            t->enableVertexGradient = true;
            t->SetColor({1, 1, 1, 1});
        }
    if (auto* anim = gameObject()->GetComponent<plat::Animator>()) {
        anim->SetEnabled(true);
        if (anim->HasState("today")) anim->Play("today");
    }
}

// Finds the cells and attaches their components, reusing any that exist. Each call adds another
// listener to the claim button, so it belongs in the panel's OnAwake and not in OnOpen.
void DailySignIn::Build() {
    days.clear();
    for (int i = 0; i < 7; ++i) {
        plat::GameObject* go = Child(transform(), "Days/Day_" + std::to_string(i + 1));
        if (!go) continue;
        auto* d = go->GetComponent<DailySignIn_Day>();
        if (!d) d = go->AddComponent<DailySignIn_Day>();
        d->Initialize(DayRewards(i));
        // OnOpen takes the position in this list as the zero-based day, so the cells must be added
        // in day order.
        days.push_back(plat::MakeHandle(d));
    }
    if (plat::GameObject* marker = Child(transform(), "comeTomorrow")) comeTomorrwRTrans = marker->handle();
    for (const auto& [path, key] : {std::pair{"comeTomorrow/Text", Language_Key::DailyBonus_Tomorrow},
                                    std::pair{"title", Language_Key::DailyBonus_Title}})
        if (plat::GameObject* label = Child(transform(), path))
            if (auto* t = label->GetComponent<plat::Text>()) t->SetText(UtilsString::LanguageText(key));
    if (plat::GameObject* b = Child(transform(), "claim_btn"))
        if (auto* btn = b->GetComponent<plat::Button>())
            btn->onClick().AddListener([this] { OnClick_Claim(); });
    if (auto* r = gameObject()->GetComponent<plat::RectTransform>()) {
        // Anchors on opposite corners with a zero size delta make the content fill its parent. The
        // anchors come first because size and position are measured against them.
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({1, 1});
        r->SetSizeDelta({0, 0});
        r->SetAnchoredPosition({0, 0});
    }
}

void DailySignIn::OnOpen(std::optional<QVOPSItem> item) {
    // Allows one claim for this showing; OnClick_Claim sets the flag again.
    m_Claimed = false;
    qVOPSItem = std::move(item);
    if (qVOPSItem) qVOPSItem->ActionShow();
    // The number of claimed days is also the index of today's cell. With a count of 2, days 1 and
    // 2 are Before, day 3 is Now and days 4 to 7 are Unclaimed.
    const int c = PlayerDataMgr::Instance()->dailySignInCount;
    for (size_t i = 0; i < days.size(); ++i) {
        DailySignIn_Day* d = days[i].Get();
        if (!d) continue;
        const int idx = static_cast<int>(i);
        d->SetDay(idx + 1);
        d->SetState(idx == c  ? DailySignIn_Day::E_State::Now
                    : idx > c ? DailySignIn_Day::E_State::Unclaimed
                              : DailySignIn_Day::E_State::Before);
    }
    if (plat::GameObject* marker = comeTomorrwRTrans.Get()) {
        // On the last day of the cycle, count 6, there is no following cell to point at, so the
        // marker is hidden.
        marker->SetActive(c < 6);
        if (c < 6 && static_cast<size_t>(c + 1) < days.size())
            if (DailySignIn_Day* next = days[static_cast<size_t>(c + 1)].Get()) {
                auto* to = marker->GetComponent<plat::RectTransform>();
                auto* from = next->gameObject()->GetComponent<plat::RectTransform>();
                if (to && from) {
                    const plat::Vector2 p = from->anchoredPosition();
                    // The marker goes 60 above the next day's cell. With a count of 5 that is the
                    // seventh cell, for which it is also shifted 121 to the right.
                    to->SetAnchoredPosition({p.x + (c == 5 ? 121.0f : 0.0f), p.y + 60});
                }
            }
    }
    SDKPort::AdVideoActionShow("v_extraChestDailyLogin");
}

// The list being built is searched again for each triple, so repeats within the input merge too.
// Adding {1,0,20, 2,0,1} to {1,0,50} gives {1,0,70, 2,0,1}. Values left over after the last full
// triple are ignored.
void DailySignIn::AddReward(std::vector<int>& list, const std::vector<int>& triples) {
    for (size_t i = 0; i + 2 < triples.size(); i += 3) {
        bool merged = false;
        for (size_t k = 0; k + 2 < list.size(); k += 3)
            if (list[k] == triples[i] && list[k + 1] == triples[i + 1]) {
                list[k + 2] += triples[i + 2];
                merged = true;
                break;
            }
        if (!merged) list.insert(list.end(), {triples[i], triples[i + 1], triples[i + 2]});
    }
}

void DailySignIn::OnClick_Claim() {
    // One claim per showing: a second tap while the reward panel comes up claims nothing more.
    if (m_Claimed) return;
    m_Claimed = true;
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    // Read before the count moves on, since the count is the index of the day being claimed.
    const std::vector<int> rewards = DayRewards(player->dailySignInCount);
    player->dailySignInCount += 1;
    // Claiming the seventh day takes the count from 6 to 7 and so back to 0, which keeps it within
    // 0 to 6 and starts the cycle again.
    if (player->dailySignInCount >= 7) player->dailySignInCount = 0;
    Log::I("每日签到领取，已签 ", player->dailySignInCount);
    // The callback gets its own copies of item and rewards, so it does not reach back into this
    // component when it runs later.
    std::optional<QVOPSItem> item = qVOPSItem;
    RewardPannel::Open(rewards, RewardPannelData::E_RewardType::Rewards, QVCResGetFrom::dailyLogin,
                       [rewards, item]() mutable {
                           Tool::AddRes(rewards, QVCResGetFrom::dailyLogin);
                           if (item) item->ActionClick();
                           UIManager::Instance().CloseUI<DailySignInPanel>(false, true);
                       });
}

void DailySignInPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/DailySignInPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
}

void DailySignInPanel::OnAwake() {
    plat::GameObject* go = GetGameObject("Content");
    if (!go) return;
    auto* c = go->GetComponent<DailySignIn>();
    m_Content = plat::MakeHandle(c ? c : go->AddComponent<DailySignIn>());
    // Needs the handle set just above, and has to happen before OnOpen, which works on the cells
    // collected here.
    m_Content->Build();
}

void DailySignInPanel::OnOpen() {
    // The cast gives null when there are no arguments or they are of another type; the popup then
    // opens without a remote item.
    auto data = std::dynamic_pointer_cast<DailySignInPanelData>(m_OpenArgs);
    if (DailySignIn* c = m_Content.Get()) c->OnOpen(data ? data->qVOPSItem : std::nullopt);
}
