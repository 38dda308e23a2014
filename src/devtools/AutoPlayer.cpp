#include "devtools/AutoPlayer.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "actors/BaseBoss.h"
#include "core/EngineSystem.h"
#include "home/GuideManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"
#include "level/elements/BossElement.h"
#include "level/track/Path.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Camera.h"
#include "shooter/MinerBase.h"
#include "shooter/Tower.h"

namespace devtools {
namespace {
EngineSystem g_System;
int g_LastShotFrame = -1000000;
int g_Shots = 0;
int g_ShotInterval = AutoPlayer::kShotInterval;
float g_NoiseDegrees = 0;
uint64_t g_NoiseState = 0;

// A uniform draw in [-1, 1) from the bot's own generator (splitmix64).
float NoiseDraw() {
    uint64_t z = (g_NoiseState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}
// Reused between looks, so the bot allocates nothing once warmed up.
std::vector<BaseBall*> g_Balls;

// Balls closer than this along the track touch (one ball is 82 across).
constexpr float kTouch = 90;
// A shot and a riding ball meet when their centres come closer than the two radii.
constexpr float kHitRadius = 82;
// Directions tried when looking for a shot that hits nothing.
constexpr int kMissDirections = 72;

plat::Vector2 ToScreen(plat::Vector3 world) {
    if (plat::Camera* cam = plat::Camera::main()) return cam->WorldToScreenPoint(world);
    return world;
}

// The length of the run of one colour that holds ball (balls touching along the chain).
int RunLength(const BaseBall* ball) {
    const BallStyle style = ball->ClearStyle();
    int run = 1;
    for (const BaseBall* b = ball; b->prev && b->prev->ClearStyle() == style &&
                                   b->prev->progress - b->progress < kTouch && !b->prev->isMask;
         b = b->prev)
        ++run;
    for (const BaseBall* b = ball; b->next && b->next->ClearStyle() == style &&
                                   b->progress - b->next->progress < kTouch && !b->next->isMask;
         b = b->next)
        ++run;
    return run;
}

// The ball a shot from origin along dir reaches first, or none.
BaseBall* FirstHit(plat::Vector2 origin, plat::Vector2 dir) {
    BaseBall* first = nullptr;
    float best = 0;
    for (BaseBall* b : g_Balls) {
        const float vx = b->m_LogicPosition.x - origin.x, vy = b->m_LogicPosition.y - origin.y;
        const float t = vx * dir.x + vy * dir.y;
        if (t <= 0) continue;
        const float perp2 = vx * vx + vy * vy - t * t;
        if (perp2 >= kHitRadius * kHitRadius) continue;
        const float enter = t - std::sqrt(kHitRadius * kHitRadius - perp2);
        if (!first || enter < best) {
            first = b;
            best = enter;
        }
    }
    return first;
}

// Where a shot should go to hurt the level's boss: its centre, when the boss can be hit now and
// no ball stands on the line before it.
bool BossAim(GameData* data, plat::Vector2 origin, plat::Vector2& aim) {
    BaseBoss* boss = data->m_BossElement ? data->m_BossElement->Boss() : nullptr;
    if (!boss || boss->isDied) return false;
    if (boss->style == BossStyle::SturmvogelMonster && !boss->StateMachine("NoDefense")) return false;
    const plat::Vector3 at = boss->LogicPosition();
    plat::Vector2 d{at.x - origin.x, at.y - origin.y};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len < 1e-3f) return false;
    d = {d.x / len, d.y / len};
    if (BaseBall* b = FirstHit(origin, d)) {
        const float vx = b->m_LogicPosition.x - origin.x, vy = b->m_LogicPosition.y - origin.y;
        if (vx * d.x + vy * d.y < len) return false;
    }
    aim = {at.x, at.y};
    return true;
}

// How far along its track a ball is, 0 at the start and 1 at the end.
float Urgency(const BaseBall* b) {
    const Path* path = b->OwnerPath();
    const float total = path ? path->TotalDistance() : 0;
    return total > 0 ? b->progress / total : 0;
}

// Balls that only a blast, a prop or a flight breaks: owl statues and spine stones.
bool WantsABlast(const BaseBall* b) {
    switch (b->Style()) {
        case BallStyle::Owl1:
        case BallStyle::Owl2:
        case BallStyle::Owl3:
        case BallStyle::SpineStone:
            return true;
        default:
            return false;
    }
}

// Balls that no run clears and that a shot itself moves on whatever its colour: a machine part
// that still needs flipping, a magic hat, a closed cat box, a mole that walks with its chain. Once the colour
// balls are gone they are all that is left, and only hitting them ends the level.
bool WantsAHit(const BaseBall* b);

// Moles that run ahead of their chain and push it towards the end: hit first, before any clear.
bool IsRunningMole(const BaseBall* b) {
    return b->Style() == BallStyle::Mole || b->Style() == BallStyle::DiglettEliteBall;
}

bool WantsAHit(const BaseBall* b) {
    switch (b->Style()) {
        case BallStyle::Machine:
            return b->isFirstTarget;
        case BallStyle::MagicHatBall:
            return true;
        case BallStyle::Peekaboo:
            return b->SurplusClear() > 0;
        case BallStyle::DiglettBall:
            return true;
        default:
            return false;
    }
}
// The claw body out: throw the hook at the claw target nearest the end of its track. The hook
// passes through every other ball, so any line to the target will do.
bool ClawStep(GameData* data, Tower* tower) {
    MinerBase* claw = tower->Miner();
    if (!claw || claw->State() != MinerState::Idle || !data->m_BallElement) return false;
    const plat::Vector2 origin = tower->BallSpaceCenter();
    BaseBall* best = nullptr;
    float bestWorth = -1;
    data->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        if (!b->IsCanCollision() || b->isGrab || !claw->Catches(b->Style())) return false;
        const float worth = Urgency(b);
        if (worth > bestWorth) {
            bestWorth = worth;
            best = b;
        }
        return false;
    });
    plat::Vector2 aim{origin.x, origin.y + 400};
    if (best) aim = {best->m_LogicPosition.x, best->m_LogicPosition.y};
    plat::Vector3 world{aim.x, aim.y, 0};
    if (plat::Transform* root = data->BallRoot()) world = root->position() + world;
    GameController::TowerRotate(ToScreen(world));
    GameController::TowerShoot();
    g_LastShotFrame = GameController::g_CurLogicFrame;
    ++g_Shots;
    return true;
}
}  // namespace

void AutoPlayer::Install() {
    if (g_System.Installed()) return;
    g_LastShotFrame = -1000000;
    g_Shots = 0;
    g_Balls.reserve(512);
    g_System.Ensure(plat::FramePhase::Input, [] { Step(); });
}

void AutoPlayer::SetShotInterval(int frames) {
    g_ShotInterval = frames < 1 ? 1 : frames;
}

void AutoPlayer::SetAimNoise(float degrees, unsigned long long seed) {
    g_NoiseDegrees = degrees > 0 ? degrees : 0;
    g_NoiseState = seed;
}

void AutoPlayer::ResetSettings() {
    g_ShotInterval = kShotInterval;
    g_NoiseDegrees = 0;
    g_NoiseState = 0;
}

void AutoPlayer::Uninstall() {
    g_System.Remove();
}

bool AutoPlayer::IsInstalled() {
    return g_System.Installed();
}

int AutoPlayer::Shots() {
    return g_Shots;
}

bool AutoPlayer::Step() {
    if (GameController::g_CurLogicFrame - g_LastShotFrame < g_ShotInterval) return false;
    if (!GameData::HasMyGameData() || !GameController::IsCanShoot()) return false;
    // A tutorial's overlay catches the player's taps: its steps are answered, not shot through.
    if (const GuideManager* guide = GuideManager::Instance(); guide && guide->isGuiding) return false;
    GameData* data = GameData::MyGameData();
    Tower* tower = data->MyTower();
    if (tower && tower->BodyState() == TowerBodyState::Miner) return ClawStep(data, tower);
    BaseBall* ready = tower ? tower->ReadyBall() : nullptr;
    if (!ready || !data->m_BallElement) return false;

    g_Balls.clear();
    data->m_BallElement->AccessAllBalls([](BaseBall* ball, int) {
        if (ball->IsCanCollision() && !ball->isMask) g_Balls.push_back(ball);
        return false;
    });
    if (g_Balls.empty()) return false;

    const BallStyle want = ready->ClearStyle();
    // A blast ball clears around whatever it touches: it goes where the chain is most urgent.
    const bool blast = ready->Style() == BallStyle::Energy || ready->Style() == BallStyle::Bomb;
    // Lines of fire start at the shooter's centre: the shot leaves from a seat on the line from
    // the centre to the aim, wherever the body pointed before.
    plat::Vector2 origin = tower->ShootPoint();
    if (plat::Transform* t = tower->GetTransform()) {
        plat::Vector3 c = t->position();
        if (plat::Transform* root = data->BallRoot()) c = c - root->position();
        origin = {c.x, c.y};
    }
    // Best aim so far: its rank (3 clear, 2 pair, 0 other hit) and, within a rank, its worth.
    plat::Vector2 aim{};
    int bestRank = -1;
    float bestWorth = 0;
    if (ready->Style() == BallStyle::DartsBall) {
        // A dart flies through every ball but a dartboard: straight at the most urgent board.
        for (BaseBall* target : g_Balls) {
            if (target->Style() != BallStyle::DartboardBall) continue;
            const float worth = Urgency(target);
            if (bestRank < 3 || worth > bestWorth) {
                bestRank = 3;
                bestWorth = worth;
                aim = {target->m_LogicPosition.x, target->m_LogicPosition.y};
            }
        }
    }
    for (BaseBall* target : g_Balls) {
        if (bestRank >= 3 && ready->Style() == BallStyle::DartsBall) break;
        plat::Vector2 d{target->m_LogicPosition.x - origin.x, target->m_LogicPosition.y - origin.y};
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        if (len < 1e-3f) continue;
        d = {d.x / len, d.y / len};
        BaseBall* hit = FirstHit(origin, d);
        if (!hit) continue;
        int rank = 0;
        float worth = 1 - Urgency(hit);
        if (blast) {
            rank = 3;
            // Past every ball a run could clear, to one that nothing else breaks.
            worth = Urgency(hit) + (WantsABlast(hit) ? 1 : 0);
        } else if (IsRunningMole(hit)) {
            rank = 3;
            worth = 1 + Urgency(hit);
        } else if (hit->ClearStyle() == want) {
            rank = RunLength(hit) >= 2 ? 3 : 2;
            worth = Urgency(hit);
        }
        if (rank > bestRank || (rank == bestRank && worth > bestWorth)) {
            bestRank = rank;
            bestWorth = worth;
            aim = {hit->m_LogicPosition.x, hit->m_LogicPosition.y};
        }
    }
    // Short of a clear, a free line to the boss is the better shot.
    if (bestRank < 3 && BossAim(data, origin, aim)) bestRank = 3;
    if (bestRank < 2) {
        // No ball of the shot's colour in reach: a ball that a plain hit moves on, the most
        // urgent first, when nothing stands before it.
        float bestUrgency = -1;
        for (BaseBall* target : g_Balls) {
            if (!WantsAHit(target)) continue;
            plat::Vector2 d{target->m_LogicPosition.x - origin.x, target->m_LogicPosition.y - origin.y};
            const float len = std::sqrt(d.x * d.x + d.y * d.y);
            if (len < 1e-3f || FirstHit(origin, {d.x / len, d.y / len}) != target) continue;
            const float worth = Urgency(target);
            if (worth > bestUrgency) {
                bestUrgency = worth;
                aim = {target->m_LogicPosition.x, target->m_LogicPosition.y};
                bestRank = 2;
            }
        }
    }
    if (bestRank < 2) {
        // Nothing to gain by hitting: fire where no ball is, if such a line exists.
        for (int i = 0; i < kMissDirections; ++i) {
            const float a = static_cast<float>(i) * (6.2831853f / kMissDirections);
            const plat::Vector2 d{std::sin(a), std::cos(a)};
            if (FirstHit(origin, d)) continue;
            aim = {origin.x + d.x * 400, origin.y + d.y * 400};
            bestRank = 1;
            break;
        }
    }
    if (bestRank < 0) return false;
    if (g_NoiseDegrees > 0) {
        // A person's hand: turn the aim about the line-of-fire origin by a random small angle.
        const float turn = NoiseDraw() * g_NoiseDegrees * (3.14159265f / 180);
        const float c = std::cos(turn), s = std::sin(turn);
        const float dx = aim.x - origin.x, dy = aim.y - origin.y;
        aim = {origin.x + dx * c - dy * s, origin.y + dx * s + dy * c};
    }
    plat::Vector3 world{aim.x, aim.y, 0};
    if (plat::Transform* root = data->BallRoot()) world = root->position() + world;
    GameController::TowerRotate(ToScreen(world));
    GameController::TowerShoot();
    g_LastShotFrame = GameController::g_CurLogicFrame;
    ++g_Shots;
    return true;
}

}  // namespace devtools
