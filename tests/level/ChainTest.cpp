// The chain's links, ends, link count and gap list under append, insert, replace, delete, clear.
#include <gtest/gtest.h>

#include "TrackFixture.h"

namespace {

class ChainTest : public TrackFixture {
protected:
    void SetUp() override {
        PathInfo info;
        info.nodeGroups.push_back(StraightGroup(0, 2000));
        path = MakePath(info);
        chain = path->GetChain();
    }
    // Walks head to tail and checks that prev links mirror next links.
    std::vector<BaseBall*> Order() {
        std::vector<BaseBall*> out;
        BaseBall* last = nullptr;
        for (BaseBall* b = chain->Head(); b; b = b->next) {
            EXPECT_EQ(b->prev, last);
            out.push_back(b);
            last = b;
        }
        EXPECT_EQ(chain->Tail(), last);
        return out;
    }
    Path* path = nullptr;
    Chain* chain = nullptr;
};

TEST_F(ChainTest, AppendAndDeleteKeepEndsAndLinkCount) {
    TestBall* a = MakeBall(path, 300);
    chain->AddLast(a);
    EXPECT_EQ(chain->Head(), a);
    EXPECT_EQ(chain->Tail(), a);
    EXPECT_EQ(chain->Count(), 0);
    TestBall* b = MakeBall(path, 218);
    chain->AddLast(b);
    EXPECT_EQ(chain->Count(), 1);
    EXPECT_EQ(Order(), (std::vector<BaseBall*>{a, b}));

    chain->DeleteNode(a);  // the head of two: the other is head and tail
    EXPECT_EQ(chain->Head(), b);
    EXPECT_EQ(chain->Tail(), b);
    EXPECT_EQ(chain->Count(), 0);
    EXPECT_EQ(a->next, nullptr);
    chain->DeleteNode(b);  // the only ball
    EXPECT_EQ(chain->Head(), nullptr);
    EXPECT_EQ(chain->Tail(), nullptr);
    EXPECT_EQ(chain->Count(), 0);
}

TEST_F(ChainTest, InsertionsLinkOnBothSidesAndMoveABreakOnlyBehind) {
    auto c = MakeChain(path, {500, 418, 336});
    TestBall* x = MakeBall(path, 460);
    chain->InsertAfter(c[0], x);
    TestBall* y = MakeBall(path, 540);
    chain->InsertBefore(c[0], y);  // new head
    TestBall* z = MakeBall(path, 300);
    chain->InsertAfter(c[2], z);  // new tail
    EXPECT_EQ(Order(), (std::vector<BaseBall*>{y, c[0], x, c[1], c[2], z}));
    EXPECT_EQ(chain->Count(), 5);

    c[1]->SetIsBreak(true);
    TestBall* w = MakeBall(path, 380);
    chain->InsertAfter(c[1], w);
    EXPECT_TRUE(w->IsBreak());
    EXPECT_FALSE(c[1]->IsBreak());
    EXPECT_EQ(chain->BreakBalls(), (std::vector<BaseBall*>{w}));

    TestBall* v = MakeBall(path, 420);
    chain->InsertBefore(w, v);  // in front of a break ball: the gap stays behind w
    EXPECT_TRUE(w->IsBreak());
    EXPECT_FALSE(v->IsBreak());
}

TEST_F(ChainTest, ReplaceHandsOverLinksBreakAndEnds) {
    auto c = MakeChain(path, {500, 418, 336});
    c[2]->SetIsBreak(true);
    TestBall* r = MakeBall(path, 336);
    chain->Replace(c[2], r);
    EXPECT_EQ(Order(), (std::vector<BaseBall*>{c[0], c[1], r}));
    EXPECT_TRUE(r->IsBreak());
    EXPECT_EQ(c[2]->prev, nullptr);
    EXPECT_EQ(chain->Count(), 2);
    TestBall* h = MakeBall(path, 500);
    chain->Replace(c[0], h);
    EXPECT_EQ(chain->Head(), h);
}

TEST_F(ChainTest, ClearingRecordsTheGapAtTheFrontNeighbour) {
    auto c = MakeChain(path, {500, 418, 336, 254});
    chain->ClearBall(c[1]);
    EXPECT_TRUE(c[0]->IsBreak());
    EXPECT_EQ(c[0]->next, c[2]);
    EXPECT_EQ(chain->Count(), 2);

    chain->ClearBall(c[3]);  // the tail: its neighbour becomes tail and a break with no next
    EXPECT_EQ(chain->Tail(), c[2]);
    EXPECT_TRUE(c[2]->IsBreak());
    EXPECT_EQ(c[2]->next, nullptr);

    chain->ClearBall(c[0]);  // the head: no new gap, and its own flag goes
    EXPECT_FALSE(c[0]->IsBreak());
    EXPECT_EQ(chain->Head(), c[2]);
    EXPECT_EQ(chain->BreakBalls(), (std::vector<BaseBall*>{c[2]}));
    chain->ClearBall(nullptr);
}

TEST_F(ChainTest, BreakListIsOrderedByProgressWhenAdded) {
    auto c = MakeChain(path, {900, 700, 500, 300});
    c[0]->SetIsBreak(true);
    c[2]->SetIsBreak(true);
    c[1]->SetIsBreak(true);
    c[1]->SetIsBreak(true);  // already listed: unchanged
    EXPECT_EQ(chain->BreakBalls(), (std::vector<BaseBall*>{c[2], c[1], c[0]}));
    // Equal progress keeps the order of adding.
    c[3]->progress = 500;
    c[3]->SetIsBreak(true);
    EXPECT_EQ(chain->BreakBalls(), (std::vector<BaseBall*>{c[2], c[3], c[1], c[0]}));
    c[1]->SetIsBreak(false);
    EXPECT_EQ(chain->BreakBalls(), (std::vector<BaseBall*>{c[2], c[3], c[0]}));
}

TEST_F(ChainTest, ReleaseSendsEveryBallToItsPoolOnce) {
    auto c = MakeChain(path, {500, 418, 336, 254, 172});
    c[4]->SetStyleField(BallStyle::Sprite);
    EXPECT_EQ(chain->ToString(), "Chain: Red=>Red=>Red=>Red=>100=>");
    c[1]->SetIsBreak(true);
    chain->SetSpeed(3);
    chain->Release();
    for (TestBall* b : c) {
        EXPECT_EQ(b->releaseCount, 1);
        EXPECT_TRUE(b->m_IsKilled);
        EXPECT_EQ(b->next, nullptr);
        EXPECT_EQ(b->prev, nullptr);
    }
    EXPECT_EQ(chain->Head(), nullptr);
    EXPECT_EQ(chain->Count(), 0);
    EXPECT_EQ(chain->Speed(), 1);
    EXPECT_TRUE(chain->BreakBalls().empty());
    EXPECT_EQ(chain->ToString(), "Chain: ");
}

}  // namespace
