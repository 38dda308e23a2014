/*
 * Runs a one-time card draw per opening. OnAwake collects the cards and wires the taps, OnOpen
 * resets them face down, and the first tap picks a kind, hands it to the event manager and starts
 * a chain of timers that reveals the tapped card, then the others. OnClickCarid is true until the
 * draw and isClose turns true when the chain ends; between the two the screen is masked and taps
 * do nothing. Closing runs the action passed in at opening.
 */
#include "events/views/EventWinCards.h"

#include <string>

#include "core/EngineRandom.h"
#include "core/LanguageText.h"
#include "core/TimerManager.h"
#include "core/Tool.h"
#include "events/EventManager.h"
#include "fx/SoundManager.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/CanvasMask.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
// Ten equally weighted slots: four hold kind 0, three hold kind 1 and three hold kind 2. Changing
// the odds means changing how often a kind appears here.
constexpr int kDrawTable[10] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2};
}  // namespace

int EventWinCards::KindAt(int position) {
    return position >= 0 && position < 10 ? kDrawTable[position] : 0;
}

std::string EventWinCards::FacePicture(int kind) {
    // File numbers start one above the kinds, so kind 0 uses card_1; card_0 is the back that
    // OnOpen puts on each card.
    return "Assets/Arts/Textures/Single/EventIcon/card_" + std::to_string(kind + 1) + ".png";
}

void EventWinCards::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/EventWinCards.prefab";
    m_HasOpenAnim = false;
}

void EventWinCards::OnAwake() {
    m_Cards.clear();
    // Collects Card1, Card2 and so on until a number or its Card_img is missing, so a gap in the
    // numbering hides the cards behind it.
    for (int n = 1;; ++n) {
        plat::GameObject* holder = nullptr;
        if (plat::Transform* cards = GetTransform()->Find("Cards"))
            for (plat::Transform* c : cards->children())
                if (c->gameObject()->name() == "Card" + std::to_string(n)) holder = c->gameObject();
        plat::Transform* img = holder ? holder->transform()->Find("Card_img") : nullptr;
        if (!img) break;
        m_Cards.push_back(plat::MakeHandle(img->gameObject()->GetComponent<plat::Image>()));
    }
    // Fewer than three cards: no card takes a tap, only the background stays.
    if (m_Cards.size() > 2)
        for (int i = 0; i < 3; ++i)
            if (plat::Image* c = m_Cards[static_cast<size_t>(i)].Get())
                if (auto* b = c->gameObject()->GetComponent<plat::Button>())
                    b->onClick().AddListener([this, i] { Tap(i); });
    viewparts::OnClick(*this, "background", [this] { OnClickClose(); });
}

void EventWinCards::OnOpen() {
    auto data = std::dynamic_pointer_cast<EventWinCardsData>(m_OpenArgs);
    m_CloseAction = data ? data->action : nullptr;
    viewparts::SetActive(*this, "Cards/InEffect", false);
    viewparts::SetActive(*this, "TapContinue", false);
    if (auto* a = GetComponent<plat::Animator>()) {
        a->Play("in", -1, 0);
        a->Update(0);
    }
    // The panel can be opened again after a draw, so the state, the faces and the grey tint of the
    // cards not chosen all have to be put back.
    index = 0;
    isClose = false;
    m_Kind = -1;
    m_Timers.clear();
    for (size_t i = 0; i < m_Cards.size(); ++i) {
        SetFace(static_cast<int>(i), "Assets/Arts/Textures/Single/EventIcon/card_0.png");
        if (plat::Image* c = m_Cards[i].Get()) c->SetColor({1, 1, 1, 1});
    }
    OnClickCarid = true;
    if (auto* bg = GetComponent<plat::Image>("background")) {
        bg->SetColor({0, 0, 0, 0});
        plat::Tween::Fade(bg, 0.7f, 0.7f);
    }
    if (auto* s = GetComponent<plat::SkeletonAnimation>("Spine")) {
        const std::string skin = LanguageText::GetSpinName("Victory");
        s->AddSkin(skin);
        s->initialSkinName = skin;
        s->Initialize(true);
        s->gameObject()->SetActive(true);
    }
}

// Dropping the handles cancels the reveal, whose callbacks use this panel directly. If it closes
// between the draw and the end of the reveal, the last timer can no longer lift the mask, so it is
// lifted here.
void EventWinCards::OnClose() {
    m_Timers.clear();
    if (!isClose && !OnClickCarid) UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
}

void EventWinCards::SetFace(int card, const std::string& name) {
    if (card < 0 || static_cast<size_t>(card) >= m_Cards.size()) return;
    if (plat::Image* c = m_Cards[static_cast<size_t>(card)].Get()) c->SetSprite(name);
}

std::vector<std::string> EventWinCards::Faces() const {
    std::vector<std::string> out;
    for (const auto& h : m_Cards) out.push_back(h.Get() ? h.Get()->sprite() : std::string());
    return out;
}

void EventWinCards::Tap(int i) {
    index = i;
    RandomCard();
}

void EventWinCards::RandomCard() {
    // Once a card is drawn, further taps count as a wish to close, which OnClickClose ignores
    // until the reveal is over.
    if (!OnClickCarid) {
        OnClickClose();
        return;
    }
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    OnClickCarid = false;
    const int k = KindAt(EngineRandom::Range(0, 10));
    m_Kind = k;
    // The result is handed over at the tap, before any animation, so closing the panel early does
    // not lose the drawn card.
    if (EventManager* m = EventManager::Instance()) m->SetCardNum(EventManager::GetCardBallStyle(k));
    SoundManager::PlayAudioEffect("TapCard");
    // Kept as a local copy for the timers, because index changes with each later tap.
    const int tapped = index;
    auto cardAnimator = [this](int card) -> plat::Animator* {
        if (card < 0 || static_cast<size_t>(card) >= m_Cards.size() ||
            !m_Cards[static_cast<size_t>(card)].Get())
            return nullptr;
        plat::Transform* holder = m_Cards[static_cast<size_t>(card)].Get()->transform()->parent();
        return holder ? holder->gameObject()->GetComponent<plat::Animator>() : nullptr;
    };
    if (plat::Animator* a = cardAnimator(tapped)) a->Play("Card_Flip", -1, 0);
    TimerManager& timers = TimerManager::Instance();
    // The face is swapped partway into the flip, a third of a second after it starts, so that the
    // picture changes during the turn.
    m_Timers.push_back(timers.Delay(333, [this, tapped, k] {
        SoundManager::PlayAudioEffect("CardFlip");
        SetFace(tapped, FacePicture(k));
    }));
    for (size_t c = 0; c < m_Cards.size(); ++c)
        if (static_cast<int>(c) != tapped)
            if (plat::Image* img = m_Cards[c].Get()) plat::Tween::ColorTo(img, {0.5f, 0.5f, 0.5f, 1}, 0.5f);
    m_Timers.push_back(timers.Delay(750, [this, tapped] {
        plat::GameObject* fx = GetGameObject("Cards/InEffect");
        if (fx && tapped < static_cast<int>(m_Cards.size()) && m_Cards[static_cast<size_t>(tapped)].Get())
            fx->transform()->SetPosition(m_Cards[static_cast<size_t>(tapped)].Get()->transform()->position());
        if (fx) fx->SetActive(true);
        viewparts::SetActive(*this, "TapContinue", true);
    }));
    // The cards left over get the two kinds that were not drawn, in random order: after drawing 1
    // they show 0 and 2 either way round. No kind appears twice.
    m_Timers.push_back(timers.Delay(1200, [this, tapped, k, cardAnimator] {
        std::vector<int> rest;
        for (int kind = 0; kind < 3; ++kind)
            if (kind != k) rest.push_back(kind);
        Tool::UpsetList(rest);
        size_t next = 0;
        for (int c = 0; c < static_cast<int>(m_Cards.size()) && next < rest.size(); ++c) {
            if (c == tapped) continue;
            const int kind = rest[next++];
            if (plat::Animator* a = cardAnimator(c)) a->Play("Card_FlipNormal", -1, 0);
            m_Timers.push_back(
                TimerManager::Instance().Delay(333, [this, c, kind] { SetFace(c, FacePicture(kind)); }));
        }
        // Waits longer than the 333 ms face swaps started just above, so both pictures are in
        // place before closing is allowed, about 1.6 seconds after the tap.
        m_Timers.push_back(TimerManager::Instance().Delay(433, [this] {
            UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
            isClose = true;
        }));
    }));
}

void EventWinCards::OnClickClose() {
    if (!isClose) return;
    // Copied before closing, since closing may release the panel and its members; the action then
    // runs with the panel already closed.
    std::function<void()> action = m_CloseAction;
    UIManager::Instance().CloseUI<EventWinCards>(false, true);
    if (action) action();
}
