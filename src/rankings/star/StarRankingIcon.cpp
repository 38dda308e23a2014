/*
 * Mirrors the state of StarRankingDataMgr on the icon: events refresh the place, the time and the
 * badge, and Initialize compares the multiplier step with the one it saw last. beforeIndex is the
 * step last taken in, setUIindex the step the badge shows. On a rise the two differ on purpose:
 * Initialize leaves the badge behind, and MultipleIndexChange, called by PlayAnimationAdd or by an
 * animation event, brings it up to date and plays its entry.
 */
#include "rankings/star/StarRankingIcon.h"

#include "app/configs/StarRankingPrizeConfig.h"
#include "core/Tool.h"
#include "core/Utils.h"
#include "fx/SoundManager.h"
#include "home/MainTreasureBtn.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/StarRankingDataMgr.h"
#include "rankings/star/StarRankingPanel.h"
#include "rankings/star/StarRankingStartPanel.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kBadge = "Assets/UI3.0/pic/";
plat::GameObject* Child(const plat::Component* c, const char* path) {
    plat::Transform* t = c->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
void Show(const plat::Component* c, const char* path, bool on) {
    if (plat::GameObject* g = Child(c, path)) g->SetActive(on);
}
plat::Text* TextAt(const plat::Component* c, const char* path) {
    plat::GameObject* g = Child(c, path);
    return g ? g->GetComponent<plat::Text>() : nullptr;
}
int PrizeRows() {
    return static_cast<int>(StarRankingPrizeConfig::Instance().dataArray.size());
}
StarRankingDataMgr* M() {
    return StarRankingDataMgr::Instance();
}
}  // namespace

void StarRankingIcon::Awake() {
    if (m_Bound) return;
    m_Bound = true;
    if (auto* b = gameObject()->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClick(); });
}

void StarRankingIcon::OnEnable() {
    Awake();
    m_OnData = TypeEventSystem::Register<EventType::StarRankingDataChange>(
        this, &StarRankingIcon::StarRankingDataChange);
    m_OnSecond =
        TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &StarRankingIcon::RefreshPerSecond);
    m_OnUpdate =
        TypeEventSystem::Register<EventType::StarRankingUpdate>(this, &StarRankingIcon::StarRankingUpdate);
}

void StarRankingIcon::OnDisable() {
    m_OnData = {};
    m_OnSecond = {};
    m_OnUpdate = {};
}

void StarRankingIcon::Initialize() {
    StarRankingDataMgr* m = M();
    const bool shown = m->isExpire() != 2;
    gameObject()->SetActive(shown);
    if (shown) {
        StarRankingDataChange();
        RefreshPerSecond();
        const int index = m->multipleIndex();
        if (beforeIndex == -1) {
            beforeIndex = index;
            GetWinningSprite(index);
            PlayBadge("Winning_icon_idle");
        } else if (index == beforeIndex) {
            // After a win at step 1 the badge is cleared first, although the index is unchanged,
            // so that MultipleIndexChange finds a difference and plays the rise.
            if (m->win && index == 1)
                GetWinningSprite(0);
            else if (setUIindex == beforeIndex)
                PlayBadge("Winning_icon_idle");
            else
                GetWinningSprite(beforeIndex);
        } else if (index < beforeIndex) {
            PlayBadge("Winning_icon_Out");
            beforeIndex = index;
            GetWinningSprite(index);
        } else {
            // Rising from 1 to 2 sets beforeIndex to 2 but still paints step 1, "*2";
            // MultipleIndexChange later finds 1 against 2, paints "*3" and plays the entry. A rise
            // to 1 starts from no badge.
            beforeIndex = index;
            GetWinningSprite(index > 1 ? index - 1 : 0);
        }
        // win counts for one call; left set, the next call at step 1 would clear the badge again.
        m->win = false;
    }
    if (m->isExpire() == 0 && m->count() > 0) m->ReflushService(false);
}

void StarRankingIcon::PlayAnimationIn() {
    Initialize();
    gameObject()->SetActive(true);
}

void StarRankingIcon::PlayAnimationAdd(int count) {
    if (plat::Text* t = TextAt(this, "addCount")) t->SetText("+" + std::to_string(count));
    if (auto* a = gameObject()->GetComponent<plat::Animator>()) {
        const std::string name = MainTreasureBtn::GetAddAnimationName(count);
        if (a->HasState(name)) {
            // AnimatirPlayed switches this animator off, so it has to be enabled again before a
            // play.
            a->SetEnabled(true);
            a->Play(name, 0, 0);
        }
    }
    // Also runs when the animator or the state is missing, so the badge still reaches the current
    // step. A further call from an animation event changes nothing, as setUIindex matches by then.
    MultipleIndexChange();
}

void StarRankingIcon::OnClick() {
    if (M()->count() <= 0)
        UIManager::Instance().OpenUI<StarRankingStartPanel>();
    else
        UIManager::Instance().OpenUI<StarRankingPanel>();
}

void StarRankingIcon::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    StarRankingDataMgr* m = M();
    const bool finished = StarRankingDataMgr::IsFinished();
    // The place is zero-based: with 10 prize rows, 0 to 9 show "open", while 10 and -1 show "tip".
    // Before the end both stay hidden.
    if (m->isExpire() == 1 || finished) {
        const int p = m->rankingIndex();
        const bool prize = p >= 0 && p < PrizeRows();
        Show(this, "open", prize);
        Show(this, "tip", !prize);
    } else {
        Show(this, "open", false);
        Show(this, "tip", false);
    }
    const std::optional<QVOPSItem>& item = StarRankingDataMgr::qVOPSItem();
    if (plat::Text* t = TextAt(this, "timeBg/time"))
        t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
    if (finished && m->count() <= 0) gameObject()->SetActive(false);
}

void StarRankingIcon::StarRankingDataChange(const EventType::StarRankingDataChange&) {
    StarRankingDataMgr* m = M();
    const int p = m->rankingIndex();
    if (plat::Text* t = TextAt(this, "rankBg/index"))
        t->SetText(m->count() <= 0 || p == -1 ? std::string("?") : std::to_string(p + 1));
}

// StarRankingMultiplePanel sends this after it has restored a lost step. Both indexes are set
// together, so no rise is played later; scale and opacity are therefore set by hand, as an earlier
// badge animation may have left them at other values.
void StarRankingIcon::StarRankingUpdate(const EventType::StarRankingUpdate&) {
    if (!StarRankingDataMgr::qVOPSItem()) return;
    beforeIndex = M()->multipleIndex();
    GetWinningSprite(beforeIndex);
    if (plat::GameObject* badge = Child(this, "ranking2_4")) {
        const bool on = beforeIndex >= 1;
        badge->transform()->SetLocalScale(on ? plat::Vector3{1, 1, 1} : plat::Vector3{0.3f, 0.3f, 1});
        if (auto* g = badge->GetComponent<plat::CanvasGroup>()) g->alpha = on ? 1.0f : 0.0f;
    }
}

// setUIindex is noted even for a hidden badge, as Initialize and MultipleIndexChange compare with
// it. Below 1 the old picture and text stay on the hidden objects. From 3 on the text is emptied,
// or the "*3" of the step before would remain on the larger picture.
void StarRankingIcon::GetWinningSprite(int index) {
    setUIindex = index;
    Show(this, "ranking2_4", index >= 1);
    if (index < 1) return;
    const char* pic =
        index <= 2 ? "doubl_rewards_01_01" : (index == 3 ? "doubl_rewards_02_01" : "doubl_rewards_03_01");
    if (plat::GameObject* g = Child(this, "ranking2_4/m_RankingWinningImage"))
        if (auto* img = g->GetComponent<plat::Image>()) img->SetSprite(std::string(kBadge) + pic + ".png");
    if (plat::Text* t = TextAt(this, "ranking2_4/ranking2_4Text"))
        t->SetText(index < 3 ? "*" + std::to_string(index + 1) : std::string());
}

void StarRankingIcon::MultipleIndexChange() {
    const int index = M()->multipleIndex();
    if (setUIindex == index) return;
    GetWinningSprite(index);
    PlayBadge("Winning_icon_In");
    beforeIndex = index;
}

// A missing badge, animator or state is skipped without an error; playing from time 0 restarts a
// state that is already running.
void StarRankingIcon::PlayBadge(const char* state) {
    plat::GameObject* badge = Child(this, "ranking2_4");
    auto* a = badge ? badge->GetComponent<plat::Animator>() : nullptr;
    if (!a || !a->HasState(state)) return;
    a->SetEnabled(true);
    a->Play(state, 0, 0);
}

// An animation event calls this, so the switch-off waits one frame instead of stopping the
// animator inside its own event. The handle covers an icon destroyed meanwhile, and it is a
// parameter because the lambda's captures would not outlive the call.
void StarRankingIcon::AnimatirPlayed() {
    plat::Routines::Start(this, [](plat::Handle<plat::GameObject> go) -> plat::Routine {
        co_await plat::WaitFrames(1);
        if (plat::GameObject* g = go.Get())
            if (auto* a = g->GetComponent<plat::Animator>()) a->SetEnabled(false);
    }(gameObject()->handle()));
}

void StarRankingIcon::TreasureIn() {
    SoundManager::PlayAudioEffect("TreasureIn");
    Utils::Vibrate(1);
}
void StarRankingIcon::PlayDaJiAudio() {
    SoundManager::PlayAudioEffect("HitIn01");
}
void StarRankingIcon::PlayInAudio() {
    SoundManager::PlayAudioEffect("Gain02");
}

std::string StarRankingIcon::PlaceText() const {
    plat::Text* t = TextAt(this, "rankBg/index");
    return t ? t->text() : std::string();
}
// Reads the label itself, so a hidden badge still returns the text it showed last; BadgeShown
// tells whether it is active.
std::string StarRankingIcon::BadgeText() const {
    plat::Text* t = TextAt(this, "ranking2_4/ranking2_4Text");
    return t ? t->text() : std::string();
}
bool StarRankingIcon::BadgeShown() const {
    plat::GameObject* g = Child(this, "ranking2_4");
    return g && g->activeSelf();
}
std::string StarRankingIcon::BadgePicture() const {
    plat::GameObject* g = Child(this, "ranking2_4/m_RankingWinningImage");
    auto* img = g ? g->GetComponent<plat::Image>() : nullptr;
    return img ? img->sprite() : std::string();
}
bool StarRankingIcon::OpenShown() const {
    plat::GameObject* g = Child(this, "open");
    return g && g->activeSelf();
}
bool StarRankingIcon::TipShown() const {
    plat::GameObject* g = Child(this, "tip");
    return g && g->activeSelf();
}
