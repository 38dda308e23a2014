/*
 * Builds, steps and releases the scene objects of a level. Loading a level creates what the level
 * file and the map's row list, and a later opening stage adds a landmine to each existing track.
 * Both creators that take a style fetch an object from the factory, fill it through InitData and
 * append it to the one list that the update phases, the queries and Release() walk. The typed
 * lists and pointers are extra views of some of the same objects, so Release() empties them
 * together with the main list.
 */
#include "level/elements/AdornmentElement.h"

#include <algorithm>

#include "actors/AdornmentFactory.h"
#include "actors/BaseAdornment.h"
#include "actors/adornments/AdornmentKinds.h"
#include "app/EventDatas.h"
#include "app/Global.h"
#include "app/configs/MapConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "events/EventManager.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/LevelManager.h"
#include "level/elements/BallElement.h"
#include "level/elements/BeforeElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "platform/engine/GameObject.h"

AdornmentElement::AdornmentElement(GameData* playerData_) : BaseElement(playerData_) {
    m_Events.Add(
        TypeEventSystem::Register<EventType::LevelLoaded>(this, &AdornmentElement::LevelLoadedCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::OpeningStageChange>(
        this, &AdornmentElement::OpeningStageChangeCallback));
    // Room for 64 pointers up front; a fuller level still works, the vector just reallocates.
    m_Adornments.reserve(64);
}

void AdornmentElement::Track(BaseAdornment* a) {
    m_Adornments.push_back(a);
}

BaseAdornment* AdornmentElement::CreateAdornment(int style, int layer, int r, int param1, int param2,
                                                 bool isOverturn, const std::vector<BallInfo>* paramList,
                                                 float x, float y, float param3, float param4,
                                                 const std::vector<ParamList>* multParamList) {
    std::string_view cls = AdornmentFactory::ClassForStyle(style);
    if (style == 1023) playerData->m_BallElement->SetGuideBall(static_cast<int>(BallStyle::Stele));
    BaseAdornment* a = AdornmentFactory::Instance().Get(cls);
    // Besides the main list, some classes are kept under their own type for direct access. The
    // casts are unchecked, so they rely on the factory returning an object of exactly the class
    // named by cls.
    if (cls == "SceneSnow") m_SceneSnow.push_back(static_cast<SceneSnow*>(a));
    if (cls == "BearItem") m_BearItem.push_back(static_cast<BearItem*>(a));
    // The two plain pointers hold a single object: a second one of the class replaces the pointer,
    // while both objects stay in m_Adornments.
    if (cls == "DiglettAdornment") m_MoleBossAdornment = static_cast<DiglettAdornment*>(a);
    if (cls == "ScenePirateBucket") m_PrirateBucket = static_cast<ScenePirateBucket*>(a);
    if (cls == "SceneDriftShip") m_SceneDriftShip.push_back(static_cast<SceneDriftShip*>(a));
    // InitData runs before Track, so the walks and queries over m_Adornments do not meet this
    // object until it is filled.
    a->InitData(playerData, style, layer, r, param1, param2, isOverturn, x, y, param3, param4, paramList,
                multParamList);
    Track(a);
    return a;
}

BaseAdornment* AdornmentElement::CreateAdornment(const AdornmentInfo& info) {
    // The level file has no overturn flag here, so false is passed; the map's rows carry their
    // own.
    return CreateAdornment(info.style, info.layer, info.r, info.param1, info.param2, false, &info.paramList,
                           info.FixX(), info.FixY(), info.Fixparam3(), info.Fixparam4(), &info.multParamList);
}

BaseAdornment* AdornmentElement::CreateAdornment(int style, int layer, int r, Path* ownerPath, int param1,
                                                 int param2, int param3, float x, float y, float progress,
                                                 int param4) {
    if (style == 136) playerData->m_BallElement->SetGuideBall(static_cast<int>(BallStyle::WoolBall));
    BaseAdornment* a = AdornmentFactory::Instance().Get(AdornmentFactory::OutBallClassForStyle(style));
    // These two styles get their track, progress and throwing parameters before the general
    // InitData, which therefore runs on an object that already knows its track.
    if (style == 136 || style == 135) a->OutBallInitData(ownerPath, progress, param1, param2, param3, param4);
    a->InitData(playerData, style, layer, r, param1, param2, false, x, y, static_cast<float>(param3),
                static_cast<float>(param4), nullptr, nullptr);
    Track(a);
    return a;
}

void AdornmentElement::DeleteAdornment(BaseAdornment* adornment) {
    auto it = std::find(m_Adornments.begin(), m_Adornments.end(), adornment);
    // A pointer that is not in the list is ignored, so deleting the same adornment twice does
    // nothing the second time.
    if (it == m_Adornments.end()) return;
    m_Adornments.erase(it);
    // A landmine is released right here. Any other style is just taken off the list: it gets no
    // further phases and Release() will not reach it.
    if (adornment->style == LandmineStyle) adornment->Release();
}

bool AdornmentElement::IsPathLandmine(int pathIndex) const {
    // A landmine's param1 is the index of its track, as passed by OpeningStageChangeCallback.
    for (const BaseAdornment* a : m_Adornments)
        if (a->style == LandmineStyle && a->param1 == pathIndex) return true;
    return false;
}

SceneDriftShip* AdornmentElement::GetFlyDriftShip() const {
    SceneDriftShip* best = nullptr;
    // Among the flying ships the lowest param1 wins, and the strict comparison keeps the earlier
    // ship on a tie: with 3, 1, 1 the second one is returned. Null when none flies.
    for (SceneDriftShip* s : m_SceneDriftShip)
        if (s->isFly && (!best || s->param1 < best->param1)) best = s;
    return best;
}

bool AdornmentElement::BearWantsStyle(BallStyle style) const {
    for (const BearItem* b : m_BearItem)
        if (b->CollectBallCount(style)) return true;
    return false;
}

bool AdornmentElement::SteleNeedsStyle(BallStyle style) const {
    // The style test comes first because it is what justifies the unchecked cast to SceneStele.
    for (const BaseAdornment* a : m_Adornments)
        if (a->style == 1023 && static_cast<const SceneStele*>(a)->StyleIsNeed(style)) return true;
    return false;
}

// Walks run last to first so an adornment removed during its own step does not disturb them.
void AdornmentElement::UpdateLogic() {
    // The size is read again before each call because one step may remove several entries. With
    // five, if the step at index 4 removes two, index 3 is out of range and skipped, and the walk
    // goes on at 2. Entries appended meanwhile lie above i and wait for the next walk.
    for (size_t i = m_Adornments.size(); i-- > 0;)
        if (i < m_Adornments.size()) m_Adornments[i]->UpdateLogic();
}
void AdornmentElement::LateUpdateLogic() {
    for (size_t i = m_Adornments.size(); i-- > 0;)
        if (i < m_Adornments.size()) m_Adornments[i]->LateUpdateLogic();
}
void AdornmentElement::UpdateRenderPosition(float interpolation) {
    for (size_t i = m_Adornments.size(); i-- > 0;)
        if (i < m_Adornments.size()) m_Adornments[i]->UpdateRenderPosition(interpolation);
}
void AdornmentElement::RenderUpdate() {
    for (size_t i = m_Adornments.size(); i-- > 0;)
        if (i < m_Adornments.size()) m_Adornments[i]->RenderUpdate();
}

void AdornmentElement::Release() {
    // The objects are released while the list is still whole; afterwards the typed views are
    // dropped too, since they would point at released objects.
    for (BaseAdornment* a : m_Adornments) a->Release();
    m_Adornments.clear();
    m_SceneSnow.clear();
    m_BearItem.clear();
    m_SceneDriftShip.clear();
    m_MoleBossAdornment = nullptr;
    m_PrirateBucket = nullptr;
    MoleSkillId = 0;
}

bool AdornmentElement::ShowsRain(LevelType type, int level, const EventData* event) {
    // A null event gives false, so the caller may pass null outside event levels.
    return type == LevelType::Event && level == 0 && event && event->group == "Boss";
}

int AdornmentElement::ScreenEffectStyle(int mapStyle) {
    // The results are adornment styles for CreateAdornment, and several maps may share one: 3, 4
    // and 5 all give 199.
    switch (mapStyle) {
        case 3:
        case 4:
        case 5:
            return 199;
        case 6:
        case 7:
        case 8:
        case 24:
        case 32:
            return 299;
        case 18:
        case 19:
            return 699;
        case 20:
            return 799;
        case 23:
            return 999;
        case 25:
            return 998;
        case 36:
            return 2099;
        default:
            return 0;
    }
}

void AdornmentElement::LevelLoadedCallback(const EventType::LevelLoaded&) {
    Log::I("生成所有装饰物");
    LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    if (!level) return;
    // Video making leaves out the objects of the level file and the map, but the rain switch and
    // the screen effect below still run.
    if (!Global::videoMake) {
        for (const auto& info : level->adornmentInfos) CreateAdornment(info);
        if (const MapConfigData* row = MapConfig::GetData(level->mapStyle)) {
            // The adornment column sets the number of objects; the other columns may be shorter,
            // and a missing entry falls back to layer 0, rotation 0, not overturned or the origin.
            // With three adornments and two layers, the third goes on layer 0.
            size_t n = row->adornments.size();
            for (size_t i = 0; i < n; ++i) {
                int layer = i < row->layer.size() ? row->layer[i] : 0;
                int rot = i < row->rotations.size() ? row->rotations[i] : 0;
                bool over = i < row->isOverturn.size() && row->isOverturn[i];
                plat::Vector2 p = i < row->positions.size() ? row->positions[i] : plat::Vector2{};
                // Map positions are doubled on the way in: a row entry of (10, 5) is placed at
                // (20, 10).
                CreateAdornment(row->adornments[i], layer, rot, 0, 0, over, nullptr, p.x * 2, p.y * 2, 0, 0,
                                nullptr);
            }
        }
    }
    // The rain falls over the first level of a running boss event only.
    if (GameRoot* root = GameRoot::Instance())
        if (plat::GameObject* rain = root->RainObj.Get()) {
            const LevelManager& lm = LevelManager::Instance();
            EventManager* events =
                lm.playingLevelType == LevelType::Event ? EventManager::Instance() : nullptr;
            // SetActive is called with false as well, so rain left on by an earlier level is
            // switched off.
            rain->SetActive(ShowsRain(lm.playingLevelType, lm.playingLevel,
                                      events ? events->GetEvent(lm.playingTheme) : nullptr));
        }
    if (int effect = ScreenEffectStyle(level->mapStyle))
        CreateAdornment(effect, 0, 0, 0, 0, false, nullptr, 0, 0, 0, 0, nullptr);
}

void AdornmentElement::OpeningStageChangeCallback(const EventType::OpeningStageChange& e) {
    if (e.stage != OpeningStage::PropLandmine) return;
    if (!playerData->m_BeforeElement->ContainsOffSite(1)) return;
    const auto& paths = playerData->m_PathElement->m_Paths;
    for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
        Path* p = paths[static_cast<size_t>(i)];
        // An empty slot is skipped but still counted, so param1 stays the track's index in
        // m_Paths, which IsPathLandmine compares against.
        if (!p) continue;
        plat::Vector3 at = p->GetPositionAtEndHowfar(200);
        CreateAdornment(LandmineStyle, 2, 0, i, 0, false, nullptr, at.x, at.y, 0, 0, nullptr);
    }
}
