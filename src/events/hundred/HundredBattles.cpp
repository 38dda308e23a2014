#include "events/hundred/HundredBattles.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/QVCString.h"
#include "app/configs/ConfigKeys.h"
#include "core/EngineRandom.h"
#include "core/EventType.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "core/VornObject.h"
#include "events/HundredBattlesDataMgr.h"
#include "events/hundred/HundredBattlesPanel.h"
#include "events/hundred/HundredBattlesSettlementPanel.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "home/GuideManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"
#include "ui/PublicLableTips.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
constexpr const char* kMap = "Content/ScrollView/Viewport/Content/RawImage/";
// The content y that brings a stage's pad to this height above the bottom of the view.
constexpr float kViewLine = 700;
constexpr float kJumpHeight = 80;
HundredBattlesDataMgr& M() {
    return *HundredBattlesDataMgr::Instance();
}
std::string Of(int n, int total) {
    return std::to_string(n) + "/" + std::to_string(total);
}
// Round half to even, as the counters show a tweened value.
int RoundEven(float v) {
    return static_cast<int>(std::nearbyint(v));
}
}  // namespace

plat::Transform* HundredBattles::RoutePoint(int s) const {
    if (s < 0 || static_cast<size_t>(s) >= routePiontList.size()) return nullptr;
    return routePiontList[static_cast<size_t>(s)].Get();
}

plat::Transform* HundredBattles::Slot(int group, int k) const {
    plat::Transform* root = slotRoot.Get();
    plat::Transform* g = root ? root->Find(std::to_string(group)) : nullptr;
    if (!g || k < 0 || static_cast<size_t>(k) >= g->children().size()) return nullptr;
    return g->children()[static_cast<size_t>(k)];
}

void HundredBattles::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    plat::Transform* root = transform();
    auto obj = [root](const std::string& path) {
        plat::Transform* t = root->Find(path);
        return t ? t->gameObject()->handle() : plat::Handle<plat::GameObject>{};
    };
    auto text = [root](const std::string& path) {
        plat::Transform* t = root->Find(path);
        return plat::MakeHandle(t ? t->gameObject()->GetComponent<plat::Text>() : nullptr);
    };
    const std::string map = kMap;
    if (plat::Transform* t = root->Find("Top"))
        topAnimator = plat::MakeHandle(t->gameObject()->GetComponent<plat::Animator>());
    tapToContinue = obj("tapToContinue");
    normalTopContent = obj("Top/normal");
    failTopContent = obj("Top/fail");
    failDesText = text("Top/fail/failDes");
    downTime = text("Top/normal/timer/downTime");
    downCDTime = text("Top/fail/timer/downCDTime");
    levelText = text("Top/normal/level/Text");
    playerNumText = text("Top/normal/playerNum/Text");
    desTMP = text("Top/normal/des");
    winImg = obj(map + "winImg");
    if (plat::Transform* t = root->Find("Content/ScrollView"))
        m_ScrollRect = plat::MakeHandle(t->gameObject()->GetComponent<plat::ScrollRect>());
    if (plat::Transform* t = root->Find("Content/ScrollView/Viewport/Content"))
        contentRTrans = plat::MakeHandle(t->gameObject()->GetComponent<plat::RectTransform>());
    if (plat::Transform* t = root->Find(map + "Effects")) m_EffectTrans = MakeTransformHandle(t);
    if (plat::Transform* t = root->Find(map + "Content")) slotRoot = MakeTransformHandle(t);
    if (plat::Transform* t = root->Find(map + "Heads")) headsRoot = MakeTransformHandle(t);
    if (plat::Transform* t = root->Find(map + "Route"))
        for (plat::Transform* c : t->children()) routePiontList.push_back(MakeTransformHandle(c));
    if (plat::Transform* t = root->Find(map + "Rocks"))
        for (plat::Transform* c : t->children()) rockSpineList.push_back(MakeTransformHandle(c));
    if (plat::Transform* heads = headsRoot.Get())
        for (plat::Transform* c : heads->children()) {
            Head h;
            h.go = c->gameObject()->handle();
            h.animator = plat::MakeHandle(c->gameObject()->GetComponent<plat::Animator>());
            if (plat::Transform* r = c->Find("rotate")) {
                h.rotateAnimator = plat::MakeHandle(r->gameObject()->GetComponent<plat::Animator>());
                if (plat::Transform* i = r->Find("icon"))
                    h.icon = plat::MakeHandle(i->gameObject()->GetComponent<plat::Image>());
            }
            defaultPositions.push_back(c->localPosition());
            headIcons.push_back(h);
        }
    HundredBattlesDataMgr& m = M();
    for (size_t i = 0; i < headIcons.size(); ++i)
        if (plat::Image* img = headIcons[i].icon.Get()) {
            int id = RankingDataInfoMgr::Instance()->headIconId;
            if (i > 0) id = i - 1 < m.otherPlayerIconList().size() ? m.otherPlayerIconList()[i - 1] : 1;
            img->SetSprite(Tool::GetHeadIconPath(std::to_string(id)));
        }
    if (plat::Transform* t = root->Find(map + "Lands")) {
        int i = 0;
        for (plat::Transform* c : t->children()) {
            LandButton.push_back(MakeTransformHandle(c));
            std::vector<plat::Image*> imgs;
            c->gameObject()->GetComponentsInChildren<plat::Image>(imgs, true);
            for (plat::Image* img : imgs) LandImgs.push_back(plat::MakeHandle(img));
            plat::GameObject* go = c->gameObject();
            if (auto* b = go->GetComponent<plat::Button>())
                b->onClick().AddListener([this, go, k = i + 1] { OnClick_Land(go, k); });
            ++i;
        }
    }
    if (plat::GameObject* w = winImg.Get())
        if (auto* b = w->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClick_Reward(); });
}

void HundredBattles::OnEnable() {
    m_Second =
        TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &HundredBattles::RefreshPerSecond);
    RefreshPerSecond({});
}

void HundredBattles::OnDisable() {
    m_Second.Dispose();
}

float HundredBattles::ScrollViewPos(int s) const {
    plat::Transform* p = RoutePoint(std::clamp(s, 0, kStages));
    auto* r = p ? p->gameObject()->GetComponent<plat::RectTransform>() : nullptr;
    const float y = r ? r->anchoredPosition().y : 0;
    return std::min(0.0f, kViewLine - y);
}

void HundredBattles::SetContentY(float y) {
    if (plat::ScrollRect* s = m_ScrollRect.Get()) s->StopMovement();
    if (plat::RectTransform* c = contentRTrans.Get()) c->SetAnchoredPosition({0, y});
}

int HundredBattles::CountLives(bool includeZero) const {
    int n = 0;
    for (int v : M().isLives) n += includeZero ? v != -1 : v == 1;
    return n;
}

void HundredBattles::ParentForStage(int i, int s) {
    if (s == 0) return;
    plat::GameObject* go = headIcons[static_cast<size_t>(i)].go.Get();
    plat::Transform* p = RoutePoint(s);
    if (!go || !p) return;
    plat::Transform* to = s == kStages ? p : p->Find("P/Nodes");
    if (to) go->transform()->SetParent(to, true);
}

void HundredBattles::PlaceForStage(int s) {
    if (s == 0) {
        for (size_t i = 0; i < headIcons.size() && i < defaultPositions.size(); ++i)
            if (plat::GameObject* go = headIcons[i].go.Get())
                go->transform()->SetLocalPosition(defaultPositions[i]);
        return;
    }
    const int p = CountLives(true);
    plat::Transform* route = RoutePoint(s);
    plat::Transform* at = route ? route->Find("P") : nullptr;
    plat::Transform* group = slotRoot.Get() ? slotRoot.Get()->Find(std::to_string(p)) : nullptr;
    if (!at || !group || p < 1) return;
    group->SetPosition(at->position());
    auto& lives = M().isLives;
    if (plat::Transform* slot = Slot(p, p - 1))
        if (plat::GameObject* me = headIcons[0].go.Get(); me && lives[0] != -1)
            me->transform()->SetPosition(slot->position());
    int k = 0;
    for (int i = kHeads - 1; i >= 1; --i) {
        if (lives[static_cast<size_t>(i)] == -1) continue;
        if (plat::Transform* slot = Slot(p, k++))
            if (plat::GameObject* h = headIcons[static_cast<size_t>(i)].go.Get())
                h->transform()->SetPosition(slot->position());
    }
}

void HundredBattles::OnOpen(std::function<void()> callback) {
    Bind();
    HundredBattlesDataMgr& m = M();
    closeCallback = std::move(callback);
    isCanClose = false;
    m_SettlementOpened = false;
    state = m.levelstate();
    if (state == 2) m.isLives[0] = 0;
    const auto& item = m.qVOPSItem;
    const bool normal =
        (state == 1 && m.levelCount() == kStages) || (state != 2 && m.isSuccessQVOPSItem && m.ItemLive());
    if (plat::GameObject* g = normalTopContent.Get()) g->SetActive(normal);
    if (plat::GameObject* g = failTopContent.Get()) g->SetActive(!normal);
    const int s = state != 0 ? m.levelCount() - 1 : m.levelCount();
    if (plat::Text* t = levelText.Get()) t->SetText(Of(std::max(0, s), kStages));
    if (plat::Text* t = playerNumText.Get())
        t->SetText(Of(m.playerBeforCount(), HundredBattlesDataMgr::playerNum));
    playerBeforCount = m.playerBeforCount();
    if (plat::GameObject* g = tapToContinue.Get()) g->SetActive(false);
    if (m.levelCount() == 0 && m.firestOpen) {
        SetContentY(ScrollViewPos(kStages) - 200);
        for (size_t i = 0; i < headIcons.size() && i < defaultPositions.size(); ++i)
            if (plat::GameObject* go = headIcons[i].go.Get())
                defaultPositions[i] = go->transform()->localPosition();
    } else {
        SetContentY(ScrollViewPos(std::max(0, s)));
    }
    if (!normal) {
        RefreshPerSecond({});
        if (plat::Text* t = failDesText.Get())
            t->SetText(UtilsString::LanguageText(state == 2 && item && item->GetEndTime() > 0
                                                     ? Language_Key::DayEvent_MarshQuestFail
                                                     : Language_Key::DayEvent_MarshQuestOver));
    } else if (plat::Text* t = desTMP.Get()) {
        const Language_Key key = m.levelCount() == 0         ? Language_Key::DayEvent_MarshQuestDesc
                                 : m.levelCount() == kStages ? Language_Key::DayEvent_MarshQuestDesc03
                                                             : Language_Key::DayEvent_MarshQuestDesc02;
        t->SetText(UtilsString::LanguageText(key));
    }
    const bool animate = state != 0 || m.newGameFirstEnter;
    for (int i = kHeads - 1; i >= 0; --i) {
        plat::GameObject* go =
            headIcons.size() > static_cast<size_t>(i) ? headIcons[static_cast<size_t>(i)].go.Get() : nullptr;
        if (!go) continue;
        if (m.isLives[static_cast<size_t>(i)] == -1) {
            go->SetActive(false);
            continue;
        }
        go->SetActive(true);
        if (plat::Animator* r = headIcons[static_cast<size_t>(i)].rotateAnimator.Get(); r && animate) {
            r->Play("JumpHeadIcon_In", 0, 0);
            r->speed = 0;
        }
        ParentForStage(i, std::max(0, s));
    }
    for (size_t i = 0; i < rockSpineList.size(); ++i)
        if (plat::Transform* r = rockSpineList[i].Get())
            r->gameObject()->SetActive(static_cast<int>(i) >= s - 1);
    if (!headIcons.empty())
        if (plat::GameObject* me = headIcons[0].go.Get()) me->transform()->SetAsLastSibling();
    PlaceForStage(std::max(0, s));
    newGameFirstEnter = m.newGameFirstEnter;
    if (plat::Animator* a = topAnimator.Get(); a && (newGameFirstEnter || state != 0)) {
        a->Play("HundredBattlesPanel_top_In", 0, 0);
        a->speed = 0;
    }
    m.showUISuccess();
    plat::Routines::Start(this, EntrySequence());
}

void HundredBattles::SetTouches(bool on) {
    if (plat::GameObject* w = winImg.Get())
        if (auto* img = w->GetComponent<plat::Image>()) img->raycastTarget = on;
    for (const auto& h : LandImgs)
        if (plat::Image* img = h.Get()) img->raycastTarget = on;
}

void HundredBattles::ShowTapToContinue() {
    if (!showCoroutine) return;
    if (plat::GameObject* g = tapToContinue.Get()) g->SetActive(true);
}

plat::Routine HundredBattles::EntrySequence() {
    HundredBattlesDataMgr& m = M();
    co_await plat::WaitFrames(2);
    if (plat::Animator* a = topAnimator.Get()) a->speed = 1;
    if (state == 2 || (state == 0 && !newGameFirstEnter)) isCanClose = true;
    if (m.levelCount() == 0 && m.firestOpen) {
        if (plat::ScrollRect* s = m_ScrollRect.Get()) s->StopMovement();
        plat::Tweens::KillById("HundredBattlesUI");
        // Without the guides (switched off or already seen) the map goes on as if both had run.
        plat::Handle<HundredBattles> me = plat::MakeHandle(this);
        m_GuideDone = false;
        if (!GuideManager::Begin(10813, false, [me] {
                if (HundredBattles* b = me.Get()) b->m_GuideDone = true;
            }))
            m_GuideDone = true;
        co_await plat::WaitUntil([this] { return m_GuideDone; });
        showCoroutine = false;
        SetTouches(false);
        m_ScrollDone = false;
        if (plat::RectTransform* c = contentRTrans.Get())
            plat::Tween::AnchorPos(c, {0, ScrollViewPos(0)}, 2.0f)
                .SetEase(plat::Ease::InOutSine)
                .SetId(std::string("HundredBattlesUI"))
                .OnKill([me] {
                    if (HundredBattles* b = me.Get()) b->m_ScrollDone = true;
                });
        else
            m_ScrollDone = true;
        co_await plat::WaitUntil([this] { return m_ScrollDone; });
        for (const Head& h : headIcons)
            if (plat::Animator* r = h.rotateAnimator.Get()) r->speed = 1;
        co_await plat::WaitSeconds(0.5f);
        plat::Handle<HundredBattles> self = plat::MakeHandle(this);
        auto afterSecond = [self] {
            M().firestOpen = false;
            HundredBattles* b = self.Get();
            if (!b) return;
            b->showCoroutine = true;
            b->ShowTapToContinue();
            b->SetTouches(true);
        };
        if (!GuideManager::Begin(10814, false, afterSecond)) afterSecond();
        co_await plat::WaitUntil([] { return !M().firestOpen; });
    }
    for (const Head& h : headIcons)
        if (plat::Animator* r = h.rotateAnimator.Get()) r->speed = 1;
    if (m.firestOpen) m.firestOpen = false;
    if (state == 0 && !newGameFirstEnter) {
        isCanClose = true;
        co_return;
    }
    if (state == 0) {
        co_await plat::WaitSeconds(1.0f);
        ShowTapToContinue();
        co_await plat::WaitSeconds(0.2f);
        isCanClose = true;
        co_return;
    }
    co_await plat::WaitSeconds(1.0f);
    plat::Routines::Start(this, StageSequence());
}

plat::Routine HundredBattles::StageSequence() {
    HundredBattlesDataMgr& m = M();
    const int t = m.levelCount();
    const bool lost = state == 2;
    auto& lives = m.isLives;
    if (t != 1) {
        if (t == kStages && !lost) {
            // The finish closes through the settlement only.
        } else if (lost) {
            plat::Handle<HundredBattles> self = plat::MakeHandle(this);
            plat::Routines::Start(this, [](plat::Handle<HundredBattles> h) -> plat::Routine {
                co_await plat::WaitSeconds(1.5f);
                if (HundredBattles* b = h.Get()) {
                    b->ShowTapToContinue();
                    b->isCanClose = true;
                }
            }(self));
        } else {
            ShowTapToContinue();
            plat::Handle<HundredBattles> self = plat::MakeHandle(this);
            plat::Routines::Start(this, [](plat::Handle<HundredBattles> h) -> plat::Routine {
                co_await plat::WaitSeconds(0.2f);
                if (HundredBattles* b = h.Get()) b->isCanClose = true;
            }(self));
        }
        plat::Routines::Start(this, CounterUpdate());
    }
    int d = t >= 1 && t <= kStages ? m.failCounts[static_cast<size_t>(t - 1)] : 0;
    if (lost) {
        lives[0] = 0;
        d -= 1;
    }
    if (d > 0) {
        std::vector<int> in;
        for (int i = 1; i < kHeads; ++i)
            if (lives[static_cast<size_t>(i)] == 1) in.push_back(i);
        for (size_t i = in.size(); i > 1; --i)
            std::swap(in[i - 1], in[static_cast<size_t>(EngineRandom::Range(0, static_cast<int>(i)))]);
        for (int k = 0; k < d && static_cast<size_t>(k) < in.size(); ++k)
            lives[static_cast<size_t>(in[static_cast<size_t>(k)])] = 0;
    }
    const int p = CountLives(false);
    plat::Transform* route = RoutePoint(t);
    plat::Transform* at = route ? route->Find("P") : nullptr;
    plat::Transform* group = slotRoot.Get() ? slotRoot.Get()->Find(std::to_string(p)) : nullptr;
    if (group && at) group->SetPosition(at->position());
    bool playerJumped = false;
    if (lives[0] == 1 && p >= 1)
        if (plat::Transform* slot = Slot(p, p - 1)) {
            plat::Routines::Start(this, JumpHead(0, slot->position(), 0, t));
            playerJumped = true;
        }
    int k = 0;
    for (int i = kHeads - 1; i >= 1; --i) {
        if (lives[static_cast<size_t>(i)] != 1) continue;
        if (k == 0 && playerJumped) co_await plat::WaitSeconds(0.5f);
        if (plat::Transform* slot = Slot(p, k))
            plat::Routines::Start(this, JumpHead(i, slot->position(), k, t));
        ++k;
        co_await plat::WaitSeconds(0.016f);
    }
    DropOut(t - 1);
    if (t == 1) {
        co_await plat::WaitSeconds(0.5f);
        plat::Routines::Start(this, CounterUpdate());
        co_await plat::WaitSeconds(2.5f);
        ShowTapToContinue();
        co_await plat::WaitSeconds(0.2f);
        isCanClose = true;
    }
    if (t == kStages && !lost) {
        co_await plat::WaitSeconds(2.0f);
        m_SettlementOpened = true;
        UIManager::Instance().OpenUI<HundredBattlesSettlementPanel>(
            std::make_shared<HundredBattlesSettlementPanelData>(closeCallback));
    }
}

plat::Routine HundredBattles::JumpHead(int i, plat::Vector3 target, int order, int t) {
    const Head& h = headIcons[static_cast<size_t>(i)];
    plat::GameObject* go = h.go.Get();
    if (!go) co_return;
    if (plat::Animator* a = h.animator.Get()) a->Play("HeadIcon_1", 0, 0);
    const bool right = target.x > go->transform()->position().x;
    co_await plat::WaitSeconds(0.082f);
    if (!(go = h.go.Get())) co_return;
    if (plat::Animator* r = h.rotateAnimator.Get())
        r->Play(right ? "JumpHeadIcon_rotate_R" : "JumpHeadIcon_rotate", 0, 0);
    if (order % 2 == 0 || i == 0) SoundManager::PlayAudioEffect("PlayersJump");
    plat::Tween::Jump(go->transform(), target, kJumpHeight, 1, 0.4f);
    co_await plat::WaitSeconds(0.2f);
    ParentForStage(i, t);
    co_await plat::WaitSeconds(0.034f);
    if (plat::Animator* a = h.animator.Get()) a->Play("HeadIcon_2", 0, 0);
    co_await plat::WaitSeconds(0.166f);
    if (!(go = h.go.Get())) co_return;
    plat::GameObject* me = headIcons[0].go.Get();
    if (i == 0 && me) {
        // Behind the others when a rival still in stands well below.
        for (int r = 1; r < kHeads; ++r)
            if (M().isLives[static_cast<size_t>(r)] == 1)
                if (plat::GameObject* o = headIcons[static_cast<size_t>(r)].go.Get();
                    o && o->transform()->position().y < me->transform()->position().y - 100) {
                    me->transform()->SetAsFirstSibling();
                    break;
                }
    } else if (me && me->transform()->position().y < go->transform()->position().y - 100) {
        go->transform()->SetSiblingIndex(order);
    }
}

void HundredBattles::DropOut(int u) {
    auto& lives = M().isLives;
    if (u > 0) {
        if (static_cast<size_t>(u - 1) < rockSpineList.size())
            if (plat::Transform* rock = rockSpineList[static_cast<size_t>(u - 1)].Get()) {
                if (plat::Transform* mask = rock->Find("mask")) mask->gameObject()->SetActive(false);
                const plat::Vector3 p = rock->localPosition();
                EffectManager::Instance().Play(90059, m_EffectTrans.Get(), {p.x, p.y - 150, p.z});
            }
        SoundManager::PlayAudioEffect("StoneBreak");
        for (int i = 0; i < kHeads; ++i)
            if (lives[static_cast<size_t>(i)] == 0) ParentForStage(i, u);
    }
    plat::Handle<HundredBattles> self = plat::MakeHandle(this);
    plat::Routines::Start(this, [](plat::Handle<HundredBattles> h, int u) -> plat::Routine {
        co_await plat::WaitSeconds(u > 0 ? 0.25f : 0.2f);
        HundredBattles* b = h.Get();
        if (!b) co_return;
        auto& lives = M().isLives;
        for (int i = 0; i < kHeads; ++i)
            if (lives[static_cast<size_t>(i)] == 0) {
                lives[static_cast<size_t>(i)] = -1;
                if (plat::Animator* r = b->headIcons[static_cast<size_t>(i)].rotateAnimator.Get())
                    r->Play(u < 1 ? "JumpHeadIcon_Out" : "JumpHeadIcon_down", 0, 0);
            }
    }(self, u));
}

plat::Routine HundredBattles::CounterUpdate() {
    if (state == 2) co_return;
    co_await plat::WaitSeconds(0.3f);
    if (plat::Animator* a = topAnimator.Get()) a->Play("HundredBattlesPanel_top_Scores", 0, 0);
    co_await plat::WaitSeconds(0.1666f);
    co_await plat::WaitFrames(1);
    if (plat::Text* t = levelText.Get()) t->SetText(Of(M().levelCount(), kStages));
    co_await plat::WaitSeconds(1.0f);
    const int old = playerBeforCount;
    const int now = M().playerCount();
    plat::Handle<plat::Text> text = playerNumText;
    auto shown = std::make_shared<int>(old);
    plat::Handle<HundredBattles> me = plat::MakeHandle(this);
    m_CountDone = false;
    plat::Tween::Value(0.0f, 1.0f, 0.5f, [text, old, now, shown](float v) {
        const int n = RoundEven(static_cast<float>(old) + v * static_cast<float>(now - old));
        if (plat::Text* t = text.Get()) t->SetText(Of(n, HundredBattlesDataMgr::playerNum));
        if (n != *shown) {
            *shown = n;
            SoundManager::PlayAudioEffect("PlayersCountDown");
        }
    }).OnKill([me] {
        if (HundredBattles* b = me.Get()) b->m_CountDone = true;
    });
    co_await plat::WaitUntil([this] { return m_CountDone; });
    playerBeforCount = now;
    co_await plat::WaitSeconds(0.45f);
    SoundManager::PlayAudioEffect("CompletedStars03");
}

void HundredBattles::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    HundredBattlesDataMgr* m = HundredBattlesDataMgr::Instance();
    if (!m) return;
    const auto& item = m->qVOPSItem;
    if (item && item->GetInternalCountdown() > 0) {
        plat::Text* t = state == 2 ? downCDTime.Get() : downTime.Get();
        if (t) t->SetText(UtilsTime::GetTimeStr(item->GetInternalCountdown()));
    } else if (plat::Text* t = downTime.Get()) {
        t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
    }
}

void HundredBattles::OnClick_Close() {
    if (!isCanClose) return;
    for (int& v : M().isLives)
        if (v == 0) v = -1;
    auto cb = closeCallback;
    UIManager::Instance().CloseUI<HundredBattlesPanel>(true, true);
    if (cb) cb();
}

void HundredBattles::OnClick_Land(plat::GameObject* button, int k) {
    UIRoot* root = UIRoot::Instance();
    if (!root || !button) return;
    const std::string text =
        k == M().levelCount()
            ? UtilsString::LanguageText(Language_Key::DayEvent_MarshQuestStepLeft, M().playerCount())
            : UtilsString::LanguageText(Language_Key::DayEvent_MarshQuestTutorial03);
    root->ShowTips(text, button->transform()->position(), {0, 40}, 0,
                   static_cast<int>(PublicLableTips::E_Color::Blur), button, -1);
}

void HundredBattles::OnClick_Reward() {
    UIRoot* root = UIRoot::Instance();
    plat::GameObject* w = winImg.Get();
    if (!root || !w) return;
    root->ShowTips(UtilsString::LanguageText(Language_Key::DayEvent_MarshQuestTutorial04),
                   w->transform()->position(), {0, 40}, 0, static_cast<int>(PublicLableTips::E_Color::Blur),
                   w, -1);
}
