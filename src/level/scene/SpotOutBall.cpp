/*
 * Runs the pot on absolute logic frames, comparing the current one with three deadlines: the
 * landing of a pending throw, the next throw and the next hint. OutBallInitData takes in the level
 * values, but the deadlines are set afresh when play begins. A due throw only starts the
 * animation; Throw runs ten frames later, lowers the count and hands the ball to a flight or,
 * failing that, straight to the track. The colour is chosen with the hint and used by the throw
 * after it, so the hint has to come first.
 */
#include "level/scene/SpotOutBall.h"

#include <cmath>

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/scene/AdornmentSkeleton.h"
#include "level/track/Path.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"

namespace {
int Now() {
    return GameController::g_CurLogicFrame;
}
// A logic frame lasts 0.02 s, so 5 s become 250 frames; a fraction of a frame is cut off.
int FramesOf(int seconds) {
    return static_cast<int>(static_cast<float>(seconds) / 0.02f);
}
// Checks path, chain and first ball in turn, so after a true result the caller may follow all
// three.
bool HasBalls(Path* p) {
    return p && p->GetChain() && p->GetChain()->Head();
}
constexpr const char* kTextPath = "model/SkeletonUtility/root/all/Orderbody/num/num";
}  // namespace

// Rotations 60 to 120 and 181 to 300 give 90 - r, so 90 gives 0 and 200 gives -110. From 121 to
// 180 the turn is fixed at 270, and near upright, below 60 or above 300, at 90.
float SpotOutBall::TextRotation(int r) {
    if (r < 60 || r > 300) return 90;
    if (r >= 121 && r <= 180) return 270;
    return static_cast<float>(90 - r);
}

plat::Vector3 SpotOutBall::HintColour(BallStyle style) {
    switch (static_cast<int>(style)) {
        case 0:
            return {0.9725f, 0.4274f, 0.0706f};
        case 1:
            return {1, 0.889f, 0.255f};
        case 2:
            return {0, 0.7451f, 1};
        case 3:
            return {1, 0, 0};
        case 4:
            return {0.3412f, 1, 0};
        case 5:
            return {0.9725f, 0.2706f, 1};
        case 6:
            return {0.349f, 0.349f, 0.349f};
        default:
            return {1, 1, 1};
    }
}

void SpotOutBall::OutBallInitData(Path* path, float progress_, int param1_, int param2_, int param3_,
                                  int param4_) {
    BaseAdornment::OutBallInitData(path, progress_, param1_, param2_, param3_, param4_);
    ownerLine = path;
    startHz = param2_;
    color = param3_;
    ballCount = param4_;
    // These deadlines hold only until play starts, when UpdateLogic computes both again from
    // startHz.
    nextFrame = Now() + FramesOf(param2_ + 5);
    effFrame = nextFrame - HintLeadFrames;
    targetPos = path ? path->GetPositionAtDis(progress_) : plat::Vector3{};
    isOne = true;
    throwFrame = -1;
}

void SpotOutBall::InitData() {
    PlayAnim("normal");
    ShowCount();
    TurnText();
    ShowHint(false);
}

// Only the pointer is kept, so the name must outlive the pot; the callers here pass literals.
void SpotOutBall::PlayAnim(const char* name) {
    m_Anim = name;
    AdornmentSkeleton::Play(Child("model"), name, false);
}

void SpotOutBall::ShowCount() {
    m_CountText.clear();
    // A negative count is shown as 0.
    int n = ballCount < 0 ? 0 : ballCount;
    char digits[12];
    int len = 0;
    // Digits come out lowest first and are copied back in reverse: 120 is stored as 0, 2, 1. The
    // loop runs at least once, so a count of 0 still shows "0".
    do {
        digits[len++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 && len < 11);
    while (len > 0) m_CountText.push_back(digits[--len]);
    if (plat::GameObject* num = Child(kTextPath))
        if (auto* text = num->GetComponent<plat::Text>()) text->SetText(m_CountText);
}

void SpotOutBall::TurnText() {
    if (plat::GameObject* num = Child(kTextPath))
        num->transform()->SetLocalEulerAngles({0, 0, TextRotation(r)});
}

void SpotOutBall::ShowHint(bool shown) {
    if (plat::GameObject* hint = Child("model/effect_Moreballs")) hint->SetActive(shown);
}

void SpotOutBall::ChooseColour() {
    // Level colours are one higher than the styles, as 0 means random: a color of 3 gives style 2.
    if (color != 0) {
        ballStyle = static_cast<BallStyle>(color - 1);
    } else {
        std::optional<BallStyle> s =
            m_PlayerData->m_BallElement->RandomBallStyleByInit(std::nullopt, nullptr);
        // Orange stands in when no random style comes back.
        ballStyle = s ? *s : BallStyle::Orange;
    }
    plat::GameObject* hint = Child("model/effect_Moreballs");
    // ballStyle is already chosen here, so a pot without the hint object still throws the right
    // colour.
    if (!hint) return;
    const plat::Vector3 c = HintColour(ballStyle);
    bool first = true;
    for (plat::Transform* t : hint->transform()->children())
        if (auto* ps = t->gameObject()->GetComponent<plat::ParticleSystem>()) {
            // The first particle system found is slightly see-through, the others opaque.
            ps->startColor = plat::Color{c.x, c.y, c.z, first ? 0.8f : 1.0f};
            first = false;
        }
}

void SpotOutBall::UpdateLogic() {
    if (m_IsKilled || !m_PlayerData) return;
    const int now = Now();
    if (isOne) {
        if (m_PlayerData->IsPlaying()) {
            isOne = false;
            // With startHz 2 and play starting at frame 1000, the first throw is due at 1350 and
            // its hint at 1250.
            nextFrame = now + FramesOf(startHz + 5);
            effFrame = nextFrame - HintLeadFrames;
        }
        return;
    }
    // Handled before the next deadline is looked at. A throw lands 10 frames after it starts and
    // the shortest interval is 35, so ballCount is up to date when it is tested below.
    if (throwFrame >= 0 && now >= throwFrame) {
        throwFrame = -1;
        Throw();
    }
    if (now >= nextFrame) {
        if (ballCount == 0) {
            EffectManager::Instance().Play(10378, logicPosition);
            SoundManager::PlayAudioEffect("SecretPot_Break");
            ShowHint(false);
            m_PlayerData->m_AdornmentElement->DeleteAdornment(this);
            Release();
            // Leaves at once, so the hint code below does not run on a released pot.
            return;
        }
        // The count drops only when the throw lands, so 1 here means that the throw about to start
        // is the last. The short interval leads to the break, and the hint is put off because no
        // colour follows.
        if (ballCount == 1) {
            nextFrame = now + LastThrowFrames;
            effFrame = now + NoHint;
        } else {
            nextFrame = now + ThrowEveryFrames;
            effFrame = nextFrame - HintLeadFrames;
        }
        // With no ball on the track no throw starts and the count stays, but the deadline has
        // already moved, so the next try waits a whole interval.
        if (HasBalls(ownerLine)) {
            SoundManager::PlayAudioEffect("SecretPot_ThrowBall");
            PlayAnim("animation");
            throwFrame = now + ThrowEventFrames;
        }
    }
    if (now >= effFrame) {
        // Pushed far ahead so that the hint fires once; the next due throw sets it again.
        effFrame = now + NoHint;
        ShowHint(false);
        ChooseColour();
        ShowHint(true);
    }
}

void SpotOutBall::Throw() {
    // Tested again because the chain may have emptied since the animation began; the ball is then
    // not counted as thrown.
    if (!HasBalls(ownerLine)) return;
    // Lowered before the flight is tried, so a ball counts once whether it flies or lands at once.
    --ballCount;
    ShowCount();
    BaseBallInfo info;
    info.path = ownerLine;
    info.pathIndex = ownerLine->Index();
    info.progress = progress;
    info.position = targetPos;
    if (m_PlayerData->m_SkillObjectElement->Create(SkillObjectType::SpotOutFly,
                                                   {info, logicPosition, ballStyle}))
        return;
    // The flight could not be made (no pool entry): the ball lands at once, behind the chain
    // ball nearest the pot's point, so the pot's count still reaches the chain.
    BaseBall* nearest = nullptr;
    // Walks the whole chain from the head; at equal distance the ball met first is kept.
    for (BaseBall* b = ownerLine->GetChain()->Head(); b; b = b->next)
        if (!nearest || std::fabs(b->progress - progress) < std::fabs(nearest->progress - progress))
            nearest = b;
    if (nearest) ownerLine->GenerateAndInsert(ballStyle, ballStyle, nullptr, nearest, 0);
}

// Dropping the path and the pending landing keeps a late throw from reaching the track.
void SpotOutBall::Release() {
    ownerLine = nullptr;
    throwFrame = -1;
    BaseAdornment::Release();
}
