/*
 * Flies a picture along an arc and turns it into a real chain ball near the landing. UpdateLogic
 * first tries FlyMakeBall, which needs a ball at the spot to insert beside; if that made nothing,
 * MakeBall runs after the landing and can also use a free spot. Kind() supplies the timing and
 * insertion switches, and the concrete kinds supply style, picture, landing effect and pool. The
 * member ball marks whether the real ball exists, and shadowShown whether the picture still stands
 * for it.
 */
#include "shooter/skills/BallMakeFly.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "fx/SoundManager.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/track/Path.h"

void BallMakeFly::InitData() {
    const Figures f = Kind();
    m_TargetInfo = args.Get<BaseBallInfo>(0);
    ReadStyle(args.size() > 2 ? args.Get<BallStyle>(2) : BallStyle::None);
    // The kinds check the spot's track themselves; the overlap counts depth.
    hasSpot = true;
    overlapInDepth = true;
    ball = nullptr;
    shadowShown = true;
    Launch(args.Get<plat::Vector3>(1), m_TargetInfo.position, f.kneeHeight);
    scale = f.growing ? 0.0f : 1.0f;
    SetLocalScale(plat::Vector3{scale, scale, 1});
    DressLook();
}

void BallMakeFly::UpdateLogic() {
    const Figures f = Kind();
    if (f.growing && scale < 1) {
        // Read before the increment: a growing flight stays at its start for about ten steps until
        // half size, then flies while growing to full size.
        const bool still = scale < 0.5f;
        scale = std::min(scale + 0.05f, 1.0f);
        SetLocalScale(plat::Vector3{scale, scale, 1});
        if (still) return;
    }
    // Once the picture is hidden, the flight's logic position sticks to the new ball for as long
    // as that ball lives.
    auto follow = [this] {
        if (!shadowShown && ball && !ball->m_IsKilled) m_LogicPosition = ball->m_LogicPosition;
    };
    if (t <= m_time) {
        const plat::Vector2 p = ArcPoint();
        if (shadowShown || !ball) {
            m_LogicPosition.x = p.x;
            m_LogicPosition.y = p.y;
        }
        t += 0.02f;
        // With early at 0.06 this opens about three steps before the landing. A free spot leaves
        // ball null, so the attempt repeats on each following step, while the picture is hidden
        // just once.
        if (t >= m_time - f.early && !ball) {
            FlyMakeBall();
            if (shadowShown) HideLook();
            shadowShown = false;  // the picture gives way to the ball (or to the landing)
        }
        follow();
        return;
    }
    t += 0.02f;
    follow();
    if (t > m_time && !ball) {
        MakeBall();
        HideLook();
    }
    if (t > m_time + f.linger && !shadowShown) Release();
}

// Projects p onto the track line through c and compares the direction from c to that point with d.
// With c = (0, 0), d = (1, 0) and p = (-10, 5), the projection is (-10, 0), the cosine is -1 and
// the result is true; p = (10, 5) gives 1 and false.
bool BallMakeFly::InsertBallByFC(plat::Vector3 p, plat::Vector3 c, plat::Vector3 d) {
    plat::Vector3 q;
    const float px = p.x - c.x, py = p.y - c.y;
    // Within 41 units the nearest point on the line is used; farther out, the point on the line
    // with p's x.
    if (px * px + py * py <= 41.0f * 41.0f) {
        if (std::fabs(d.x) <= 0.0001f) {
            q = {c.x, p.y, 0};
        } else if (std::fabs(d.y) <= 0.0001f) {
            q = {p.x, c.y, 0};
        } else {
            // The foot of the perpendicular from p to the line through c along d.
            const float len2 = d.x * d.x + d.y * d.y;
            const float k = (px * d.x + py * d.y) / len2;
            q = {c.x + d.x * k, c.y + d.y * k, 0};
        }
    } else if (std::fabs(d.x) <= 0.0001f) {
        // A vertical line has no single point at p's x, so the ball counts as behind.
        Log::E("平行了");
        return true;
    } else {
        q = {p.x, c.y + d.y / d.x * (p.x - c.x), 0};
    }
    const plat::Vector3 v{q.x - c.x, q.y - c.y, 0};
    const float lv = std::sqrt(v.x * v.x + v.y * v.y), ld = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A projection that falls on c itself gives no direction and counts as not behind.
    if (ld * lv < 1e-15f) return false;
    const float cos = (d.x * v.x + d.y * v.y) / (ld * lv);
    return cos < std::cos(45.0f * plat::Mathf::Deg2Rad);
}

// With hit at progress 500, a ball before it gets 582, one after it inside a piece gets 500, and
// one after the end of a piece gets 418.
float BallMakeFly::PlaceMarkingGap(BaseBall* hit, BaseBall* ball, bool after) {
    Chain* chain = hit->ownerPath->GetChain();
    float p = hit->progress;
    if (after) {
        // Tested before the insertion, which gives hit a next ball.
        if (hit->isBreak || !hit->next) {
            ball->SetIsBreak(true);
            p -= 82;
        }
        chain->InsertAfter(hit, ball);
    } else {
        chain->InsertBefore(hit, ball);
        p += 82;
    }
    return p;
}

void BallMakeFly::FlyMakeBall() {
    Path* path = m_TargetInfo.path;
    if (!path || !path->GetChain()) return;
    BaseBall* col = HitAt(EndPosition);
    bool forceAfter = false;
    // On one tutorial level the rotten food goes behind the guide's ball whatever the side.
    LevelManager& lm = LevelManager::Instance();
    if (m_TargetStyle != BallStyle::Diamonds && m_TargetStyle != BallStyle::DinosaurEgg &&
        lm.playingLevelType == LevelType::Theme && lm.PlayingPlusLevel() == 1301)
        for (BaseBall* b = path->GetChain()->Head(); b; b = b->next)
            if (!b->m_IsKilled && b->Vo().name.find("GuideBall_11") != std::string::npos) {
                col = b;
                forceAfter = true;
            }
    // Nothing to insert beside yet; ball stays null, which leaves the work to a later step or to
    // MakeBall.
    if (!col) return;
    const Figures f = Kind();
    ball = NewBall(m_TargetStyle, m_ColorStyle, m_LogicPosition, col->ownerPath);
    if (ball) InsertBeside(ball, col, forceAfter, f.insertNoMatch, f.marksGap);
}

void BallMakeFly::MakeBall() {
    Path* path = m_TargetInfo.path;
    if (!path || !path->GetChain()) return;
    const Around a = Look(EndPosition);
    const Figures f = Kind();
    if (a.hit) {
        ball = NewBall(m_TargetStyle, m_ColorStyle, EndPosition, a.hit->ownerPath);
        if (ball) InsertBeside(ball, a.hit, false, f.insertNoMatch, f.marksGap);
        return;
    }
    // A free spot has no neighbour to supply a path, so the target's own path is used. The ball is
    // placed first, then the landing effect plays at its position, then it starts moving.
    ball = NewBall(m_TargetStyle, m_ColorStyle, EndPosition, path);
    if (!ball) return;
    PutAtFreeSpot(ball, a, f.marksGap);
    Landed(ball);
    ball->TransitionState("going");
    ball->TransitionMoveState("normal");
}

void BallMakeFly::Release() {
    HideLook();
    // Only the reference is dropped; the ball lives on in its chain. ToPool comes last, after the
    // state is reset for the next flight.
    ball = nullptr;
    scale = 1;
    SetLocalScale(plat::Vector3{1, 1, 1});
    SkillObject::Release();
    ToPool();
}
