/*
 * Feeds a win celebration from the star race: Count reads the ranking data and falls back to 0
 * without its manager, BadgeShows lets exactly one of badges 0 to 3 show for a given count, and
 * StartGirl resets the character before its entrance.
 */
#include "hud/StarAnimatorFunc.h"

#include "level/LevelManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "rankings/StarRankingDataMgr.h"

int StarAnimatorFunc::Count() const {
    return StarRankingDataMgr::Instance() ? StarRankingDataMgr::Instance()->addCount : 0;
}

bool StarAnimatorFunc::BadgeShows(int i, int n) const {
    switch (i) {
        case 0:
            return n < 2;
        case 1:
            return n >= 2 && n <= 4;
        case 2:
            return n == 5;
        default:
            return n > 5;
    }
}

void StarAnimatorFunc::StartGirl() {
    plat::SkeletonAnimation* girl = girlSpine.Get();
    if (!girl) return;
    girl->Initialize(true);
    girl->Evaluate(0);
    // One frame later the entrance, then its idle loop (the main levels' pair or the events').
    plat::Handle<plat::SkeletonAnimation> keep = girlSpine;
    // A start that comes again while the short wait is running drops the earlier step, so the
    // entrance isn't set twice.
    m_Girl.Kill();
    m_Girl = plat::Sequence::Create().AppendInterval(0.001f).AppendCallback([keep] {
        plat::SkeletonAnimation* g = keep.Get();
        if (!g) return;
        const bool main = LevelManager::Instance().playingLevelType == LevelType::Theme;
        g->state().SetAnimation(0, main ? "in" : "in2", false);
        g->state().AddAnimation(0, main ? "idle" : "idle2", true, 0);
    });
    m_Girl.SetTarget(this);
}
