/*
 * Builds the shooter when a level loads and moves it between stands. The load callback reads the
 * level's positions and movement settings, makes stands, a mirror or a path by move type, and then
 * the shooter, which goes to stand 0 if there are stands. curTowerBase is the stand in use;
 * MoveToBase reads it as the stand being left before overwriting it. In the opening a chain of
 * timers drives the same MoveToBase. The load callback appends to towerBases and Release empties
 * it, so a Release belongs between two loads.
 */
#include "level/elements/TowerElement.h"

#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "home/GuidePanelType.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/BallElement.h"
#include "level/input/TouchView.h"
#include "level/scene/TowerBase.h"
#include "level/scene/TowerPath.h"
#include "platform/engine/Debug.h"
#include "shooter/Tower.h"
#include "shooter/TowerMirror.h"

namespace {
constexpr int kLogicFrameMs = 20;  // one logic frame
}  // namespace

TowerElement::TowerElement(GameData* playerData_)
    : BaseElement(playerData_), moveType(TowerMoveType::Default) {
    m_Events.Add(TypeEventSystem::Register<EventType::LevelLoaded>(this, &TowerElement::LevelLoadedCallback));
    m_Events.Add(
        TypeEventSystem::Register<EventType::OpeningStageChange>(this, &TowerElement::OpeningIsOverCallback));
}

TowerElement::~TowerElement() = default;

void TowerElement::LevelLoadedCallback(const EventType::LevelLoaded&) {
    LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    if (!level) return;
    positionList.clear();
    for (const TowerInfo& info : level->towerInfos) positionList.push_back(info.FixPosition());
    moveType = static_cast<TowerMoveType>(level->towerMoveType);
    moveSpeed = level->towerSpeed;
    towerRotate = level->towerRotate;
    towerLock = level->towerLock;
    // A move type other than Default and Mirror takes the path branch. The shooter is made after
    // the switch because GenerateTower looks at towerBases to decide where to put it.
    switch (moveType) {
        case TowerMoveType::Default:
            GenerateTowerBase();
            break;
        case TowerMoveType::Mirror:
            GenerateTowerBase();
            // The mirror takes its settings from the second tower entry and its place from the
            // second stand. With a single entry the level gets its shooter and no mirror.
            if (towerBases.size() >= 2 && level->towerInfos.size() >= 2) {
                if (playerData && playerData->m_BallElement)
                    playerData->m_BallElement->SetGuideBall(GuidePanelType::TowerMirror);
                GenerateTowerMirror(level->towerInfos[1]);
            }
            break;
        default:
            GenerateTowerPath();
            break;
    }
    GenerateTower();
    if (tower) TouchView::EnsureCreated();
}

void TowerElement::GenerateTowerBase() {
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    if (!level) return;
    for (size_t i = 0; i < level->towerInfos.size(); ++i)
        CreateTowerBase(level->towerInfos[i], static_cast<int>(i));
}

void TowerElement::CreateTowerBase(const TowerInfo& info, int index) {
    TowerBase* base = ObjectPool<TowerBase>::Get();
    if (playerData) base->SetParent(playerData->TowerRoot(), false);
    base->InitData(playerData, info, index);
    towerBases.push_back(base);
}

void TowerElement::GenerateTowerMirror(const TowerInfo& info) {
    if (info.param1 <= 0) return;
    if (!m_TowerMirror) {
        m_TowerMirror = ObjectPool<TowerMirror>::Get();
        if (playerData) m_TowerMirror->SetParent(playerData->TowerRoot(), false);
    }
    m_TowerMirror->InitData(playerData, info.param1, info.param2);
    m_TowerMirror->Activate();
    // On a fresh load curTowerBase is still null when the shooter makes its first move, so that
    // move does not place the mirror. It is put on stand 1 here instead.
    if (towerBases.size() >= 2) MirrorMoveToBase(towerBases[1], true);
}

void TowerElement::GenerateTowerPath() {
    // A track needs two points. With one position no path is made, but GenerateTower still makes
    // the shooter.
    if (positionList.size() <= 1) return;
    if (!towerPath) {
        towerPath = ObjectPool<TowerPath>::Get();
        if (playerData) towerPath->SetParent(playerData->TowerRoot(), false);
    }
    towerPath->Activate();
    towerPath->InitData(playerData, &positionList);
}

void TowerElement::GenerateTower() {
    if (positionList.empty()) return;
    // A shooter kept from an earlier level is reused unless its asset address differs from the one
    // now wanted; then it is destroyed and a new one comes from the pool.
    if (tower && tower->GetAssetAddress() != Tower::GetNewAssetAddress()) {
        tower->DestoryTower();
        tower = nullptr;
    }
    if (!tower) {
        tower = ObjectPool<Tower>::Get();
        if (playerData) tower->SetParent(playerData->TowerRoot(), false);
    }
    tower->InitData(playerData, positionList, moveType, moveSpeed, towerRotate, towerLock);
    tower->Activate();
    if (!towerBases.empty()) MoveToBase(towerBases[0], true);
}

// Puts the shooter on a stand at once. A null stand changes nothing.
void TowerElement::MoveToBase(TowerBase* towerBase, bool isFirst) {
    if (!tower) {
        plat::Debug::LogError("炮台为空");
        return;
    }
    if (!towerBase) return;
    // The logic position and the last position are set alike, so interpolation between them does
    // not draw a slide from the old stand to the new one.
    tower->m_LogicPosition = towerBase->m_LogicPosition;
    tower->m_LastPosition = towerBase->m_LogicPosition;
    tower->SetLocalPosition(towerBase->m_LogicPosition);
    tower->UpdateRenderPosition(0);
    tower->PlaySwitchAnim(isFirst);
    // The mirror goes to the stand the shooter leaves, so this must run before curTowerBase
    // changes. Moving from stand 0 to stand 1 sends the mirror to stand 0. The old collider is
    // switched on before the new one goes off, so a move to the same stand still ends with it off.
    if (curTowerBase) {
        if (m_TowerMirror) MirrorMoveToBase(curTowerBase, isFirst);
        curTowerBase->SetCollider(true);
    }
    towerBase->SetCollider(false);
    curTowerBase = towerBase;
}

void TowerElement::MirrorMoveToBase(TowerBase* towerBase, bool isFirst) {
    if (!m_TowerMirror || !towerBase || !m_TowerMirror->IsSwitch()) return;
    m_TowerMirror->m_LogicPosition = towerBase->m_LogicPosition;
    m_TowerMirror->m_LastPosition = towerBase->m_LogicPosition;
    m_TowerMirror->SetLocalPosition(towerBase->m_LogicPosition);
    m_TowerMirror->UpdateRenderPosition(0);
    m_TowerMirror->PlaySwitchAnim(isFirst);
}

void TowerElement::OpeningIsOverCallback(const EventType::OpeningStageChange& e) {
    // Mirror levels have stands too but make no tour; a single stand leaves nothing to tour.
    if (e.stage == OpeningStage::TowerAnim && moveType == TowerMoveType::Default && towerBases.size() > 1)
        TowerSwitchAnim();
}

void TowerElement::TowerSwitchAnim() {
    if (towerBases.size() < 2) return;
    // The index starts one past the last stand because TourStep lowers it before use. With three
    // stands the shooter lands on 2, 1 and 0.
    m_TourStep = 0;
    m_TourIndex = static_cast<int>(towerBases.size());
    // The tour moves the shooter, so it steps on logic frames. It starts between two logic frames
    // (at the opening's last stage): its first wait counts from the next frame, one frame less.
    m_TourTimer = TimerManager::Instance().FixDelay(500 - kLogicFrameMs, [this] { TourStep(); });
}

void TowerElement::TourStep() {
    // Alternates "jump out, wait 0.2 s" and "land on base i, wait 0.7 s", from the last base down.
    if (m_TourStep % 2 == 0) {
        --m_TourIndex;
        if (m_TourIndex < 0 || m_TourIndex >= static_cast<int>(towerBases.size())) return;
        if (tower) tower->PlayOutAnim();
        ++m_TourStep;
        m_TourTimer = TimerManager::Instance().FixDelay(200, [this] { TourStep(); });
    } else {
        MoveToBase(towerBases[static_cast<size_t>(m_TourIndex)], false);
        ++m_TourStep;
        // After landing on stand 0 no further timer is set, which ends the tour with the shooter
        // where the level began.
        if (m_TourIndex > 0) m_TourTimer = TimerManager::Instance().FixDelay(700, [this] { TourStep(); });
    }
}

// Prefers the stand in use, then the first one in list order whose GWSelect is not set. The result
// is null when all are selected or there are none.
TowerBase* TowerElement::GWTowerBase() const {
    if (curTowerBase && !curTowerBase->GWSelect) return curTowerBase;
    for (TowerBase* b : towerBases)
        if (!b->GWSelect) return b;
    return nullptr;
}

void TowerElement::UpdateLogic() {
    if (tower) tower->UpdateLogic();
    if (m_TowerMirror) m_TowerMirror->UpdateLogic();
}

void TowerElement::LateUpdateLogic() {
    if (tower) tower->LateUpdateLogic();
}

void TowerElement::UpdateRenderPosition(float interpolation) {
    if (tower) tower->UpdateRenderPosition(interpolation);
}

void TowerElement::RenderUpdate() {
    if (tower) tower->UpdateRender();
}

void TowerElement::Release() {
    // The timer goes first, because a landing step indexes towerBases without a check and the list
    // is emptied below.
    m_TourTimer.Release();
    positionList.clear();
    for (TowerBase* b : towerBases) b->Release();
    towerBases.clear();
    // The pointers to the path and the shooter stay set, so the next load finds these objects and
    // activates them again. The mirror's pointer is cleared, and a later level asks the pool for
    // one.
    if (towerPath) towerPath->Release();
    if (tower) tower->Release();
    if (m_TowerMirror) {
        if (m_TowerMirror->Type() != TowerMirror::MirrorType::End) m_TowerMirror->Release();
        // Kept in its pool for the next mirror level rather than made anew each time.
        ObjectPool<TowerMirror>::Release(m_TowerMirror);
        m_TowerMirror = nullptr;
    }
    curTowerBase = nullptr;
}
