#pragma once
// Stands a cyclone ninja dog on a stretch of one track, one at a time: the first after a wait
// once play begins, each next one a while after the last was sent away. The dog ends the track
// early while it stands there.
#include <memory>

#include "core/EventType.h"
#include "core/SRandom.h"
#include "core/TypeEventSystem.h"
#include "level/scene/skills/SceneSkill.h"

class Path;
class BaseBall;

class ScenePathNinjaDogSkill final : public SceneSkill {
public:
    // The stretch runs from node param3 / 100 to node param3 % 100 of the track (numbered from 1).
    // Waits below 1 s mean 5 s.
    ScenePathNinjaDogSkill(int firstTime, int gapTime, int param3, Path* path);
    using SceneSkill::InitData;

    // A skill for the track's ninja-dog node, or none (logged) when the track lacks a node it names.
    static std::unique_ptr<ScenePathNinjaDogSkill> Make(int firstTime, int gapTime, int param3, Path* path);

    void InitData() override;
    void Release() override;
    void UpdateLogic() override;
    // Chooses the spot on the stretch and stands the dog there; none when it does not fit.
    BaseBall* CreateNinja();

    int firstTime = 5;
    int gapTime = 5;
    float minProgress = 0;
    float maxProgress = 0;
    Path* m_Path = nullptr;
    int nextFrame = 0;
    bool isContinue = false;

private:
    void SceneNinjaDogContinue(const EventType::SceneNinjaDogContinue& e);

    TypeEventUnregister<EventType::SceneNinjaDogContinue> m_Continue;
    // The spot's draw: seeded from the level's generator when the skill is made, so a replay
    // stands the dog where the recording did.
    SRandom m_Random{1};
};
