#pragma once
// Straight tracks of plain red test balls in which any ball can be replaced by a ball of an
// obstacle kind (with its level-file parameters), plus the two ways a level breaks such balls:
// a run of three cleared right beside them, and a clear that reaches them directly.
#include <string>
#include <vector>

#include "SkillObjectFixture.h"
#include "level/GameController.h"
#include "level/balls/UtilsCore.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/elements/ClearElement.h"
#include "platform/anim/AnimComponents.h"
#include "platform/engine/Debug.h"

class ObstacleBallFixture : public SkillObjectFixture {
protected:
    void SetUp() override {
        plat::RegisterAnimComponents();
        SkillObjectFixture::SetUp();
        GameController::g_CurLogicFrame = 1000;
        data->m_BallElement->initStyleList = {BallStyle::Red, BallStyle::Blue, BallStyle::Green,
                                              BallStyle::Yellow};
        m_Groups = TypeEventSystem::Register<EventType::ClearBall>(
            this, std::function<void(const EventType::ClearBall&)>(
                      [this](const EventType::ClearBall& e) { clearTypes.push_back(e.clearType); }));
    }
    void TearDown() override {
        // Kind balls leave their event lists before the level state goes.
        for (Path* p : data->m_PathElement->m_Paths)
            for (BaseBall* b = p->GetChain()->Head(); b;) {
                BaseBall* n = b->next;
                b->TransitionState("died");
                b = n;
            }
        m_Groups = {};
        SkillObjectFixture::TearDown();
    }
    // A new track (below the others) with n red balls 82 apart, the head at `head`.
    Path* Row(int n, float head = 2000) {
        return Track(Evenly(head, n), 5000, 1000.0f * static_cast<float>(paths.size()));
    }
    // The chain ball at `index` becomes a ball of `style` with that clear colour and parameters.
    BaseBall* Put(Path* p, size_t index, BallStyle style, BallStyle clearStyle,
                  std::vector<int> params = {}) {
        BaseBall* old = At(p, index);
        BaseBall* b = UtilsCore::GetBallObj(style);
        b->SetParent(data->BallRoot(), false);
        b->Init(data, p, 0);
        BallParams list = params.empty() ? nullptr : std::make_shared<std::vector<int>>(params);
        b->InitData(style, clearStyle, ExtraObstacleType::None, SpecialCollectType::None, list,
                    BallStyle::None, BallStyle::None, nullptr);
        p->GetChain()->Replace(old, b);
        b->SetProgress(old->progress);
        old->TransitionState("died");
        b->RefreshPosition();
        b->m_LastPosition = b->m_LogicPosition;
        b->SetLayer(5);
        b->TransitionState("going");
        return b;
    }
    BaseBall* Put(Path* p, size_t index, BallStyle style) { return Put(p, index, style, style); }
    // Balls [from, from + 3) get `colour` and clear as one run.
    void RunAt(Path* p, size_t from, BallStyle colour) {
        for (size_t i = from; i < from + 3; ++i) {
            At(p, i)->SetStyleField(colour);
            At(p, i)->SetClearStyle(colour);
        }
        ASSERT_TRUE(data->m_ClearElement->ClearCheck(At(p, from + 1), false, false));
    }
    void Hit(BaseBall* b, ClearType type = ClearType::Prop) {
        data->m_ClearElement->SingleClear(b, type, ClearAudioType::Normal);
    }
    // Logic frames of the chain balls (and loose balls), without moving the tracks.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++GameController::g_CurLogicFrame;
            for (Path* p : data->m_PathElement->m_Paths)
                for (BaseBall* b = p->GetChain()->Head(); b;) {
                    BaseBall* n = b->next;
                    b->UpdateLogic();
                    b->LateUpdateLogic();
                    b = n;
                }
            data->m_BallElement->UpdateLogic();
        }
    }
    static std::vector<BallStyle> Styles(Path* p) {
        std::vector<BallStyle> out;
        for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) out.push_back(b->Style());
        return out;
    }
    static bool InChain(Path* p, const BaseBall* ball) {
        for (BaseBall* b = p->GetChain()->Head(); b; b = b->next)
            if (b == ball) return true;
        return false;
    }

    std::vector<ClearType> clearTypes;

private:
    TypeEventUnregister<EventType::ClearBall> m_Groups;
};
