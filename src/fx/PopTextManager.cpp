/*
 * Keeps the floating texts in one pool and drives them frame by frame. A request first counts a
 * push or gap bonus, then either joins the pending stone merge or takes a free text, places it,
 * fills it with SetText and starts it with Show. Tick, called by a runner component on the effect
 * root, shows the merged text when its wait is over and steps the texts, which release themselves
 * after their animation. A Step text differs: SetText starts a ball's flight, and the animation
 * follows the landing.
 */
#include "fx/PopTextManager.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "app/AssetPreload.h"
#include "app/Global.h"
#include "core/Log.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "hud/GameWindow.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/elements/EnergyElement.h"
#include "level/elements/ResultElement.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/store/Addressables.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/QVAdaptation.h"
#include "ui/UIRoot.h"

namespace {
// Ticks the texts once per engine frame; it sits on the interface's effect root.
class PopTextRunner final : public plat::ComponentT<PopTextRunner> {
public:
    void Awake() override { WantUpdate(true); }
    void Update(float dt) override {
        // Ticks only a manager that already exists.
        if (PopTextManager::HasInstance()) PopTextManager::Instance().Tick(dt);
    }
};

// A path missing from the template gives an empty handle, so the code using these parts tests
// Get() first.
template <typename T>
plat::Handle<T> Part(plat::GameObject* root, const char* path) {
    plat::Transform* t = root->transform()->Find(path);
    return plat::MakeHandle(t ? t->gameObject()->GetComponent<T>() : nullptr);
}

// Built by appending: GCC 12 warns falsely on a literal plus a temporary string.
std::string Prefixed(char sign, int v) {
    std::string s(1, sign);
    s += std::to_string(v);
    return s;
}
std::string Plus(int v) {
    return Prefixed('+', v);
}
}  // namespace

// Only the combo kinds have a template per language; Push and Space share one and choose their
// animation name in Bind. Score has no template, and GetPopText turns the null into no text.
const char* PopText::AddressOf(PopTextType type, bool china) {
    switch (type) {
        case PopTextType::Combo1:
            return china ? "Assets/Arts/Prefabs/Effects/poptext_combo1.prefab"
                         : "Assets/Arts/Prefabs/Effects/poptext_combo1_en.prefab";
        case PopTextType::Combo2:
            return china ? "Assets/Arts/Prefabs/Effects/poptext_combo2.prefab"
                         : "Assets/Arts/Prefabs/Effects/poptext_combo2_en.prefab";
        case PopTextType::Push:
            return "Assets/Arts/Prefabs/Effects/poptext_push.prefab";
        case PopTextType::Space:
            return "Assets/Arts/Prefabs/Effects/poptext_space.prefab";
        case PopTextType::Sprite:
            return "Assets/Arts/Prefabs/Effects/poptext_sprite.prefab";
        case PopTextType::Step:
            return "Assets/Arts/Prefabs/Effects/poptext_step.prefab";
        default:
            return nullptr;
    }
}

bool PopText::Bind(plat::GameObject* go, bool china) {
    if (!go) return false;
    m_Go = go->handle();
    animator = plat::MakeHandle(go->GetComponent<plat::Animator>());
    switch (type) {
        case PopTextType::Combo1:
            m_Score = Part<plat::Text>(go, "text/score");
            break;
        case PopTextType::Combo2:
            m_Combo = Part<plat::Text>(go, "text/num");
            m_Score = Part<plat::Text>(go, "text/score");
            break;
        case PopTextType::Push:
            animName = china ? "show" : "show_en";
            break;
        case PopTextType::Space:
            animName = china ? "show" : "show_en";
            m_Score = Part<plat::Text>(go, "score");
            break;
        case PopTextType::Sprite:
            m_Icon = Part<plat::Image>(go, "all/icon");
            m_Score = Part<plat::Text>(go, "all/text");
            break;
        case PopTextType::Step:
            m_Score = Part<plat::Text>(go, "Text");
            m_Icon = Part<plat::Image>(go, "ball/icon");
            m_Shadow = Part<plat::Image>(go, "ball/shadow");
            break;
        default:
            break;
    }
    return true;
}

void PopText::SetText(std::initializer_list<int> values) {
    if (type == PopTextType::Sprite && values.size() == 0) return;
    // At most three values are kept. The lambda below reads a missing one as 0, so values left in
    // args by an earlier use of this pooled text never show.
    argCount = static_cast<int>(std::min(values.size(), args.size()));
    std::copy_n(values.begin(), argCount, args.begin());
    auto arg = [this](int i) { return i < argCount ? args[static_cast<size_t>(i)] : 0; };
    plat::Text* score = m_Score.Get();
    switch (type) {
        case PopTextType::Combo1:
        case PopTextType::Space:
            if (score) score->SetText(Plus(arg(0)));
            break;
        case PopTextType::Combo2:
            // The count shown is one above the value passed: {3, 40} gives "x4" and "+40".
            if (plat::Text* c = m_Combo.Get()) c->SetText(Prefixed('x', arg(0) + 1));
            if (score) score->SetText(Plus(arg(1)));
            break;
        case PopTextType::Sprite:
            if (plat::Image* icon = m_Icon.Get()) {
                // The first two values name the icon and the third is the amount: {3, 101, 5}
                // loads "3_101.png" and shows "+5".
                m_IconPath.assign("Assets/Arts/Textures/Single/TargetIcon/");
                m_IconPath += std::to_string(arg(0));
                m_IconPath += '_';
                m_IconPath += std::to_string(arg(1));
                m_IconPath += ".png";
                // A reused text often has the right icon already, and the assignment is then
                // skipped.
                if (icon->sprite() != m_IconPath) icon->AssignSprite(m_IconPath);
            }
            if (score) score->SetText(Plus(arg(2)));
            break;
        case PopTextType::Step:
            FlyStep(arg(0));
            break;
        default:
            break;
    }
}

// Runs from SetText, before Show marks the text active. The level's request passes isPlayAnim as
// false for this kind, so Step() leaves the text alone until the landing sets the flag.
void PopText::FlyStep(int score) {
    // A ball of a colour drawn for the look only (a generator of its own: the level's draws stay
    // untouched) flies from the step counter to a point of the level, bursts there and leaves
    // the bonus behind.
    static std::minstd_rand pick(6121);
    const int colour = static_cast<int>(pick() % 6);
    if (plat::Text* t = m_Score.Get()) t->SetText("");
    if (plat::Image* icon = m_Icon.Get()) {
        const SpriteRef frame = AssetPreload::GetBallSkin(colour, colour, 0);
        m_IconPath.assign(frame ? frame->path : std::string(Global::BallSkinSpritePath));
        // A picture with several frames is addressed as path, '#' and frame index.
        if (frame && frame->frameCount > 1) {
            m_IconPath += '#';
            m_IconPath += std::to_string(frame->frameIndex);
        }
        icon->AssignSprite(m_IconPath);
        icon->SetEnabled(true);
        icon->gameObject()->SetActive(true);
    }
    plat::GameObject* go = m_Go.Get();
    UIRoot* root = UIRoot::Instance();
    if (!go || !root) return;
    const plat::Vector3 start{GameWindow::stepPos.x - 157, GameWindow::stepPos.y - 130,
                              GameWindow::stepPos.z};
    // Lands in the upper middle of the view: x from 0.20 to 0.79, y from 0.55 to 0.79.
    const plat::Vector2 viewport{static_cast<float>(20 + pick() % 60) / 100,
                                 static_cast<float>(55 + pick() % 25) / 100};
    const plat::Vector2 end = root->ViewportToUGUIPoint(viewport);
    // The same viewport point is converted twice: to interface units for the ball's flight and to
    // a level position for the burst.
    const plat::Vector2 screen = root->ViewportToScreenPoint(viewport);
    plat::Vector3 levelPoint{screen.x, screen.y, 0};
    if (GameRoot* game = GameRoot::Instance()) levelPoint = game->ScreenToWorldPoint(levelPoint);
    go->transform()->SetLocalPosition(start);
    if (plat::Image* shadow = m_Shadow.Get()) shadow->gameObject()->SetActive(true);
    // A tween left on this transform would pull the text against the new flight.
    plat::Tweens::Kill(go->transform());
    // GetPopText deletes a PopText whose object is gone, so the callbacks must test this handle
    // before they touch any member through `this`.
    plat::Handle<plat::GameObject> self = go->handle();
    const BallStyle style = static_cast<BallStyle>(colour);
    plat::Tween::Value(
        0.0f, 1.0f, 0.8f,
        [this, self, start, end](float f) {
            plat::GameObject* g = self.Get();
            if (!g) return;
            // Out of the counter fast, easing in; the ball swells in mid-flight.
            const float t = std::clamp(1 - (1 - f) * (1 - f), 0.0f, 1.0f);
            g->transform()->SetLocalPosition(
                {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t, start.z * (1 - t)});
            // At f = 0.5 the ball has covered 0.75 of the way and is at its largest, 1.4; the sine
            // brings it back to 1 on landing.
            const float k = 1 + 0.4f * std::sin(3.14159265f * f);
            if (plat::Image* icon = m_Icon.Get()) icon->transform()->SetLocalScale({k, k, 1});
        })
        .SetEase(plat::Ease::Linear)
        .SetTarget(go->transform())
        .OnComplete([this, self, score, style, levelPoint] {
            // A text released in the meantime must not burst or start its animation.
            if (!self.Get() || !m_Active) return;
            SoundManager::PlayAudioEffect("MovesPop0" + std::to_string(1 + pick() % 3));
            plat::Vector3 at = levelPoint;
            // The burst is placed relative to the game interface's transform, so that transform's
            // own offset is taken off.
            if (UIRoot* r = UIRoot::Instance())
                if (QV_Adaptation* a = r->adaptation())
                    if (plat::Transform* ui = a->gameUITrans.Get()) at = at - ui->localPosition();
            at.z = 0;
            EffectManager::Instance().PlayClearEffect(style, at);
            // Only the bonus text stays visible; the next FlyStep switches the ball and its shadow
            // on again.
            if (plat::Image* icon = m_Icon.Get()) icon->gameObject()->SetActive(false);
            if (plat::Image* shadow = m_Shadow.Get()) shadow->gameObject()->SetActive(false);
            if (plat::Text* t = m_Score.Get()) t->SetText(Plus(score));
            // From here Step() watches the animation and returns the text to the pool at its end.
            isPlayAnim = true;
            PlayAnim();
        });
}

// Marks the text as taken. Until this call GetPopText may hand the same object out again.
void PopText::Show(bool isPlayAnim_) {
    isPlayAnim = isPlayAnim_;
    m_Active = true;
    if (plat::GameObject* go = m_Go.Get()) go->SetActive(true);
    if (isPlayAnim) PlayAnim();
}

void PopText::PlayAnim() {
    plat::Animator* a = animator.Get();
    if (!a || !a->HasState(animName)) return;
    // Step() switches the animator off when a text ends, so a reused one has to be switched on
    // here.
    a->SetEnabled(true);
    a->Play(animName, 0, 0);
    a->Evaluate(0);
    // Restarts the frame count, which makes Step() hold back its end check for the new run.
    m_Frames = 0;
}

bool PopText::Step() {
    if (!m_Active) return false;
    plat::Animator* a = animator.Get();
    // Without an animation the text stays until something releases it.
    if (!a || !a->enabled() || !isPlayAnim) return false;
    // The first call after PlayAnim only counts; the animation's state is read from the second
    // call on.
    if (++m_Frames < 2) return false;
    // Having left the state counts as the end, just as reaching its full length does.
    if (a->currentStateName(0) == animName && a->normalizedTime(0) < 1) return false;
    a->SetEnabled(false);
    // Must run before Release, which clears the callback.
    if (closeback) closeback();
    Release();
    return true;
}

// There is no separate free list: clearing m_Active is what returns the text to the pool. The
// callback is dropped so that the next user does not inherit it.
void PopText::Release() {
    m_Active = false;
    closeback = nullptr;
    if (type == PopTextType::Step) {
        if (plat::Text* t = m_Score.Get()) t->SetText("");
        // Stops a ball still in flight, so its tween cannot move the object after it is reused.
        if (plat::GameObject* go = m_Go.Get()) plat::Tweens::Kill(go->transform());
    }
    if (plat::GameObject* go = m_Go.Get()) go->SetActive(false);
}

// A Combo2 text set with {3, 40} reads "x4 +40"; kinds without a combo field give the score alone.
std::string PopText::Label() const {
    std::string s;
    if (plat::Text* c = m_Combo.Get()) {
        s = c->text();
        s += ' ';
    }
    if (plat::Text* t = m_Score.Get()) s += t->text();
    return s;
}

// Looks at the current effect root on each call, so a root that has no runner yet gets one, and
// only one.
void PopTextManager::EnsureRunner() {
    UIRoot* root = UIRoot::Instance();
    plat::Transform* fx = root ? root->EffectRoot() : nullptr;
    if (fx && !fx->gameObject()->GetComponent<PopTextRunner>())
        fx->gameObject()->AddComponent<PopTextRunner>();
}

// The returned text is not reserved: the caller has to call Show before asking for another of the
// kind, or it gets the same object. Null means no template address, no effect root or a failed
// instantiation.
PopText* PopTextManager::GetPopText(PopTextType type) {
    const bool china = Global::isChinaVersion;
    const char* address = PopText::AddressOf(type, china);
    if (!address) return nullptr;
    // Texts whose objects went with their scene leave the pool.
    std::erase_if(m_Texts, [](const std::unique_ptr<PopText>& t) { return !t->Object(); });
    for (auto& t : m_Texts)
        if (t->type == type && !t->IsActive()) return t.get();
    UIRoot* root = UIRoot::Instance();
    plat::Transform* fx = root ? root->EffectRoot() : nullptr;
    if (!fx) return nullptr;
    EnsureRunner();
    plat::GameObject* go = plat::Addressables::InstantiateSync(address, fx);
    if (!go) {
        Log::E("飘字模板缺失：", address);
        return nullptr;
    }
    auto text = std::make_unique<PopText>(type);
    text->m_IconPath.reserve(64);
    text->Bind(go, china);
    go->SetActive(false);
    // Held by pointer, so a PopText keeps its address when the vector grows; the flight's
    // callbacks capture that address.
    m_Texts.push_back(std::move(text));
    return m_Texts.back().get();
}

PopText* PopTextManager::ShowPopText(PopTextType type, std::initializer_list<int> args,
                                     plat::Vector3 position) {
    // Drops z and holds back the animation of a Step text, which starts it itself on landing.
    return Instance().ShowPopText(type, {position.x, position.y}, type != PopTextType::Step, args);
}

PopText* PopTextManager::ShowPopText(PopTextType type, plat::Vector2 position, bool isPlayAnim,
                                     std::initializer_list<int> args) {
    // Counted before anything below can return early, so a text that cannot be shown still counts.
    if (type == PopTextType::Push || type == PopTextType::Space)
        CountBonus(type, {position.x, position.y, 0});
    // Null is a normal result here: a stone pop that joins the merge returns no text. A stone too
    // far from the pending one skips the merge and is shown at once by itself.
    if (type == PopTextType::Sprite && args.size() > 1 && args.begin()[1] == kStoneStyle) {
        // Compares squared distances, which saves a square root.
        const bool near = mergePos && (position.x - mergePos->x) * (position.x - mergePos->x) +
                                              (position.y - mergePos->y) * (position.y - mergePos->y) <
                                          kMergeDistance * kMergeDistance;
        if (!mergePos || near) {
            // The reference point moves to the latest pop, so a group can spread: pops at x = 0, 8
            // and 16 all join, although the ends are 16 apart. The merged text appears at the last
            // of them.
            mergePos = position;
            ++mergeCount;
            // Each joining pop starts the wait afresh.
            mergeWait = kMergeSeconds;
            // The wait runs down in Tick, so the runner is needed even though no text has been
            // created yet.
            EnsureRunner();
            return nullptr;
        }
    }
    PopText* text = GetPopText(type);
    if (!text) return nullptr;
    UIRoot* root = UIRoot::Instance();
    const plat::Vector2 ui = root ? root->GameRootToUIRoot({position.x, position.y, 0}) : position;
    // For a Step text this position is temporary: FlyStep moves the object to the step counter.
    if (plat::GameObject* go = text->Object()) go->transform()->SetLocalPosition({ui.x, ui.y, 0});
    text->SetText(args);
    text->Show(isPlayAnim);
    return text;
}

void PopTextManager::CountBonus(PopTextType type, plat::Vector3 position) {
    if (!GameData::HasMyGameData()) return;
    if (EnergyElement* e = GameData::MyGameData()->m_EnergyElement.get()) e->CountBonus(type, position);
}

void PopTextManager::Tick(float deltaTime) {
    // A negative wait means that nothing is pending.
    if (mergeWait >= 0) {
        mergeWait -= deltaTime;
        if (mergeWait < 0 && mergePos) {
            const plat::Vector2 at = *mergePos;
            const int n = mergeCount;
            // The group is closed before its text is requested, so the next stone starts a new one
            // even if no text can be had.
            mergePos.reset();
            mergeCount = 0;
            if (PopText* text = GetPopText(PopTextType::Sprite)) {
                UIRoot* root = UIRoot::Instance();
                const plat::Vector2 ui = root ? root->GameRootToUIRoot({at.x, at.y, 0}) : at;
                if (plat::GameObject* go = text->Object()) go->transform()->SetLocalPosition({ui.x, ui.y, 0});
                // The amount is the number of pops merged, not the values they carried: five pops
                // show "+5".
                text->SetText({3, kStoneStyle, n});
                text->Show(true);
            }
        }
    }
    // Runs after the merge, so a merged text gets its first Step in the same tick; free texts
    // return at once.
    for (auto& t : m_Texts) t->Step();
}

size_t PopTextManager::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(m_Texts.begin(), m_Texts.end(), [](const auto& t) { return t->IsActive(); }));
}
