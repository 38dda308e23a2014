#pragma once
// Small tracks and balls for the track, chain and motion tests: tracks built from node lists
// without a scene, and a plain test ball that counts how often it went back to its pool.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/VornObject.h"
#include "level/LevelInfo.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/track/Path.h"

class TestBall final : public BaseBall {
public:
    void Release() override {
        BaseBall::Release();
        ++releaseCount;
    }
    int releaseCount = 0;

protected:
    void OnInit() override {}
};

inline NodeGroup MakeGroup(const std::vector<plat::Vector2>& points) {
    NodeGroup g;
    for (auto p : points) {
        NodeInfo n;
        n.x = static_cast<int>(p.x * 50);
        n.y = static_cast<int>(p.y * 50);
        g.nodeInfos.push_back(n);
    }
    return g;
}

// A straight group along x from x0 to x1 (4 nodes, one segment).
inline NodeGroup StraightGroup(float x0, float x1, float y = 0) {
    float d = (x1 - x0) / 3;
    return MakeGroup({{x0, y}, {x0 + d, y}, {x0 + 2 * d, y}, {x1, y}});
}

class TrackFixture : public ::testing::Test {
protected:
    // A track bound to no level state (its ball supply and buffs are then absent).
    Path* MakePath(PathInfo info, GameData* data = nullptr) {
        infos.push_back(std::make_unique<PathInfo>(std::move(info)));
        paths.push_back(VornObject::Create<Path>());
        Path* p = paths.back().get();
        p->InitData(data, infos.back().get(), 0, static_cast<int>(paths.size()) - 1);
        return p;
    }
    TestBall* MakeBall(Path* path, float progress, BallStyle style = BallStyle::Red) {
        balls.push_back(VornObject::Create<TestBall>());
        TestBall* b = balls.back().get();
        // A bare scene object stands for the ball's template, so the ball counts as active.
        b->OnLoadCompleted(plat::GameObject::Create("TestBall"));
        b->Init(path ? path->PlayerData() : nullptr, path, progress);
        BallVo vo;
        vo.style = style;
        vo.clearStyle = style;
        b->InitData(vo);
        b->TransitionMoveState("normal");
        return b;
    }
    // Appends balls at the given progresses (head first) to the path's chain.
    std::vector<TestBall*> MakeChain(Path* path, const std::vector<float>& progresses,
                                     BallStyle style = BallStyle::Red) {
        std::vector<TestBall*> out;
        for (float pr : progresses) {
            TestBall* b = MakeBall(path, pr, style);
            path->GetChain()->AddLast(b);
            out.push_back(b);
        }
        return out;
    }

    std::vector<std::unique_ptr<PathInfo>> infos;
    std::vector<std::unique_ptr<Path>> paths;
    std::vector<std::unique_ptr<TestBall>> balls;
};
