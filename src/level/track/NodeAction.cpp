/*
 * Hands out pooled track actions and runs them. InitData sets the cool-down and the number of
 * uses, UpdateLogic counts the cool-down, and DoAction tries ActionProcess and charges a use only
 * when that succeeds. One static list owns the objects, so the static pool beside it can hold
 * plain pointers.
 */
#include "level/track/NodeAction.h"

#include "core/Pools.h"
#include "core/UtilsMath.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/track/Path.h"

std::vector<NodeAction*>& NodeAction::Pool() {
    static std::vector<NodeAction*> pool;
    return pool;
}

std::vector<std::unique_ptr<NodeAction>>& NodeAction::All() {
    static std::vector<std::unique_ptr<NodeAction>> all;
    return all;
}

NodeAction* NodeAction::Get() {
    auto& pool = Pool();
    if (!pool.empty()) {
        NodeAction* a = pool.back();
        pool.pop_back();
        return a;
    }
    All().push_back(std::make_unique<NodeAction>());
    return All().back().get();
}

void NodeAction::Release(NodeAction* obj) {
    if (!obj) return;
    obj->Release();
    auto& pool = Pool();
    // An action already pooled is not added again; two entries would let Get hand one object to
    // two users.
    for (NodeAction* a : pool)
        if (a == obj) return;
    pool.push_back(obj);
}

void NodeAction::Release() {
    ownerLine = nullptr;
    remainCD = 0;
    remainTimes = 0;
}

void NodeAction::InitData(Path* ownerLine_, float progress_, int type_, int cd_, int times_, int param1_,
                          int param2_, int param3_, int param4_) {
    ownerLine = ownerLine_;
    progress = progress_;
    type = type_;
    cd = cd_;
    times = times_;
    param1 = param1_;
    param2 = param2_;
    param3 = param3_;
    param4 = param4_;
    // remainCD is not set here: an action from Get has it at 0 from its initialiser or from
    // Release, so it can fire at once.
    remainTimes = static_cast<float>(times_);
}

void NodeAction::UpdateLogic() {
    // Each call takes off 0.02, so a cd of 3 lasts about 150 calls.
    if (remainCD > 0) remainCD -= 0.02f;
}

void NodeAction::DoAction() {
    // ActionProcess is tested last because it has effects. When it returns false, neither the use
    // nor the cool-down is touched, and the next call tries again.
    if (remainTimes > 0 && remainCD <= 0 && ActionProcess()) {
        remainCD = static_cast<float>(cd);
        remainTimes -= 1;
    }
}

bool NodeAction::ActionProcess() {
    if (type != static_cast<int>(NodeActionType::Prop) || !ownerLine) return true;
    SRandom& random = GameData::g_Random;
    const auto& nodes = ownerLine->NodeProgressList();
    // A stretch naming anchor nodes the track does not have selects nothing.
    const int first = param1 / 100 - 1;
    // param1 packs two node numbers counted from 1: 305 gives first = 2 and last = 4.
    const int last = param1 % 100 - 1;
    if (first < 0 || last < 0 || first >= static_cast<int>(nodes.size()) ||
        last >= static_cast<int>(nodes.size()))
        return false;
    const float minProgress = nodes[first];
    const float maxProgress = nodes[last];
    PooledList<BaseBall*> candidates = ListPool<BaseBall*>::Get();
    int count = 0;
    for (BaseBall* b = ownerLine->GetChain()->Tail(); b; b = b->prev) {
        if (minProgress < b->progress && b->progress < maxProgress) {
            // count takes in every ball inside the stretch, candidates just those that accept a
            // prop; param2 is the minimum for count.
            ++count;
            if (b->IsCanAddProp()) candidates->push_back(b);
        }
    }
    if (count < param2 || candidates->empty()) {
        Release2Pool(candidates);
        return false;
    }
    BaseBall* ball = (*candidates)[random.Next(static_cast<int32_t>(candidates->size()))];
    if (param3 != 0) {
        // param3 is the prop type plus one, as 0 asks for a random type: 3 gives type 2.
        ball->SetExtraProp(static_cast<ExtraPropType>(param3 - 1));
    } else {
        const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
        if (level && !level->extraPropInfos.empty()) {
            PooledList<int> counts = ListPool<int>::Get();
            for (const auto& info : level->extraPropInfos) counts->push_back(info.count);
            int at = UtilsMath::RandomArray(*counts, random);
            if (at >= 0) ball->SetExtraProp(static_cast<ExtraPropType>(level->extraPropInfos[at].type));
            Release2Pool(counts);
        } else {
            ball->SetExtraProp(static_cast<ExtraPropType>(random.Range(1, 3)));
        }
    }
    Release2Pool(candidates);
    return true;
}
