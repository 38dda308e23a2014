/*
 * Shows sets of colour faces one after another and lights a face when a ball of its colour is
 * cleared. steleData points into multParamList, so that list must stay in place while a set is in
 * use. DrawItem fills the faces, ClearBallCallback lights them, and UpdateLogic waits until the
 * whole set is lit and finished, reports it and moves on to the next. nextFrame gates both the
 * showing of a set and the lighting of its faces.
 */
#include "level/scene/SceneStele.h"

#include <algorithm>

#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/UtilsCore.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
int Now() {
    return GameController::g_CurLogicFrame;
}
}  // namespace

void SceneStele::InitData() {
    scale = {1.5f, 1.5f, 1.5f};
    if (plat::GameObject* view = View()) view->transform()->SetLocalScale(scale);
    plat::GameObject* lock = Child("Lock");
    for (int i = 0; i < MaxFaces; ++i) {
        plat::Transform* slot =
            lock && i < lock->transform()->childCount() ? lock->transform()->GetChild(i) : nullptr;
        bearItemList[static_cast<size_t>(i)].Bind(slot ? slot->gameObject() : nullptr);
        bearItemList[static_cast<size_t>(i)].Show(false);
        bearItemList[static_cast<size_t>(i)].isHappy = false;
    }
    m_Index = 0;
    m_HasSet = !multParamList.empty();
    if (m_HasSet)
        steleData = &multParamList[0].extraParams;
    else {
        steleData = nullptr;
        plat::Debug::LogError("stone tablet without colour sets: it shows nothing");
    }
    RangeStyle.reserve(8);
    // If the opening event hasn't come by then, UpdateLogic shows the first set after this delay.
    nextFrame = Now() + FirstSetDelay;
    ClearBallFrame.fill(-1);
    ShowLock(false);
    m_ClearReg = TypeEventSystem::Register<EventType::ClearBall>(this, &SceneStele::ClearBallCallback);
    m_OpeningReg =
        TypeEventSystem::Register<EventType::OpeningStageChange>(this, &SceneStele::OpeningIsOverCallback);
}

void SceneStele::ShowLock(bool shown) {
    m_LockShown = shown;
    if (plat::GameObject* lock = Child("Lock")) lock->SetActive(shown);
}

// Shows the set at the UI stage without waiting out the first delay; nextFrame = 0 lets its faces
// light at once.
void SceneStele::OpeningIsOverCallback(const EventType::OpeningStageChange& e) {
    if (e.stage != OpeningStage::UI || !m_HasSet) return;
    ShowLock(true);
    DrawItem();
    nextFrame = 0;
}

// A colour from 0 to 6 is used as given, and another value asks for a draw. RangeStyle hands the
// colours used so far to that draw and is emptied once it holds GetLoopStyleCount of them: with a
// count of 4 and five different faces to fill, the fifth starts from an empty list.
void SceneStele::DrawItem() {
    RangeStyle.clear();
    BallElement* balls = m_PlayerData ? m_PlayerData->m_BallElement.get() : nullptr;
    const int n = std::min(SetSize(), static_cast<int>(MaxFaces));
    for (int i = 0; i < MaxFaces; ++i) {
        SceneSteleItem& face = bearItemList[static_cast<size_t>(i)];
        face.Show(i < n);
        if (i >= n) continue;
        int colour = (*steleData)[static_cast<size_t>(i)];
        if (colour > 6 || colour < 0) {
            std::optional<BallStyle> drawn =
                balls ? balls->RangeSceneSteleByInit(std::nullopt, &RangeStyle) : std::nullopt;
            // With no colour left to draw the face asks for the first colour.
            colour = drawn ? static_cast<int>(*drawn) : 0;
        }
        const BallStyle style = static_cast<BallStyle>(colour);
        face.InitData(style, i, n, logicPosition);
        if (std::find(RangeStyle.begin(), RangeStyle.end(), style) == RangeStyle.end())
            RangeStyle.push_back(style);
        if (balls && static_cast<int>(RangeStyle.size()) == balls->GetLoopStyleCount()) RangeStyle.clear();
    }
    SoundManager::PlayAudioEffect("Match_StoneTablet_In");
}

const std::vector<int>& SceneStele::SteleData() const {
    static const std::vector<int> none;
    return steleData ? *steleData : none;
}

// A colour wanted by two faces stays needed until both are lit.
bool SceneStele::StyleIsNeed(BallStyle style) const {
    if (!m_HasSet) return false;
    for (const SceneSteleItem& face : bearItemList)
        if (face.Shown() && !face.isHappy && face.needStyle == style) return true;
    return false;
}

void SceneStele::ClearBallCallback(const EventType::ClearBall& e) {
    if (!m_HasSet || !m_LockShown || !UtilsCore::IsNormalBall(e.ballStyle)) return;
    const int now = Now();
    if (now < nextFrame) return;
    const int colour = static_cast<int>(e.ballStyle);
    if (colour < 0 || colour >= static_cast<int>(ClearBallFrame.size())) return;
    // Several balls of one colour can be cleared in the same frame, but together they light one
    // face: once colour 2 lights a face at frame 500, ClearBallFrame[2] = 500 turns the others
    // away. The frame is stored only when a face took the ball.
    if (ClearBallFrame[static_cast<size_t>(colour)] == now) return;
    for (SceneSteleItem& face : bearItemList) {
        if (!face.Shown() || !face.TryLight(e.ballStyle, now)) continue;
        ClearBallFrame[static_cast<size_t>(colour)] = now;
        if (m_PlayerData) {
            ResultElement* result = m_PlayerData->m_ResultElement.get();
            result->m_AnimTime = std::max(result->m_AnimTime, now + SmileHold);
        }
        return;
    }
}

void SceneStele::UpdateLogic() {
    if (m_IsKilled) return;
    if (!m_HasSet) {
        if (m_LockShown) ShowLock(false);
        return;
    }
    const int now = Now();
    if (now < nextFrame) return;
    // The timer is pushed on again after drawing, so the new faces ignore cleared balls until
    // NextSetDelay has passed.
    if (!m_LockShown) {
        ShowLock(true);
        DrawItem();
        nextFrame = now + NextSetDelay;
    }
    // A set with no shown face never completes, since only a shown face turns this true. One face
    // that is unlit or still before its FaceEndFrame holds back the whole set.
    bool complete = false;
    for (SceneSteleItem& face : bearItemList)
        if (face.Shown()) {
            face.UpdateLogic(now);
            complete = true;
        }
    for (const SceneSteleItem& face : bearItemList)
        if (face.Shown() && (!face.isHappy || now < face.FaceEndFrame)) complete = false;
    if (!complete) return;
    for (SceneSteleItem& face : bearItemList) {
        if (!face.Shown()) continue;
        if (face.isHappy)
            TypeEventSystem::Send(EventType::ClearBall{ClearType::Normal, BallStyle::Stele, face.needStyle,
                                                       plat::Vector2{face.m_FlyTarget.x, face.m_FlyTarget.y},
                                                       0, 0});
        face.isHappy = false;
        face.Show(false);
    }
    ShowLock(false);
    nextFrame = now + NextSetDelay;
    ++m_Index;
    // After the last set m_HasSet goes false, which also makes both event callbacks return early.
    if (m_Index < static_cast<int>(multParamList.size()))
        steleData = &multParamList[static_cast<size_t>(m_Index)].extraParams;
    else {
        steleData = nullptr;
        m_HasSet = false;
    }
}

// The event handlers are disposed before the faces are unbound, so a cleared ball can't reach a
// face that has lost its object.
void SceneStele::Release() {
    ClearBallFrame.fill(-1);
    m_ClearReg.Dispose();
    m_OpeningReg.Dispose();
    for (SceneSteleItem& face : bearItemList) {
        face.Bind(nullptr);
        face.Show(false);
        face.isHappy = false;
    }
    m_HasSet = false;
    m_LockShown = false;
    steleData = nullptr;
    BaseAdornment::Release();
}
