#pragma once
// Base of every prop, projectile, boss attack and collect flight that lives in a level for a
// while: a pooled frame object stepped on the logic frames by the level's skill-object element,
// which makes it from a kind and its arguments. A kind reads its arguments in InitData, counts
// its delays in logic frames, and returns itself to its own pool in Release.
#include "core/FrameObject.h"
#include "shooter/skills/SkillArgs.h"
#include "shooter/skills/SkillObjectType.h"

class GameData;

class SkillObject : public FrameObject {
public:
    // Starts a life: clears the flags, stores the owner, kind and arguments, runs the kind's
    // InitData and, when the template has loaded, draws it.
    void InitData(GameData* playerData, SkillObjectType type, const SkillArgs& args);

    // New arguments for a live object (a scene object re-targets the flight it made).
    virtual void UpdateInitData(const SkillArgs& /*args*/) {}
    // The level has ended with `result`; by default the object ends with it.
    virtual void GameOver(bool result);
    // Ends the life: marked finished, out of the element's live list, killed. A kind undoes its
    // own scene changes first and goes back to its pool after.
    virtual void Release();

    GameData* playerData = nullptr;
    SkillObjectType type = SkillObjectType::Vine;
    SkillArgs args;
    // The object has done its work and only waits to be removed.
    bool awaitDide = false;

protected:
    // Reads `args` and sets the object up for a new life.
    virtual void InitData() {}
    // Drawing set-up that needs the arguments and the loaded template; runs on whatever the
    // fields hold (also once at construction, before any arguments).
    virtual void Draw() {}
    void Start() override;
};
