#pragma once
// Runs routines over several frames for objects that are not scene components themselves, and
// turns the back key (Escape in the window) into UIManager::AndroidReturn once per press. It
// sits on the UI root and lives for the whole run.
#include "core/MSingleton.h"
#include "platform/routines/Routines.h"

class TaskManager final : public MSingleton<TaskManager> {
public:
    TaskManager() = default;
    TaskManager(const TaskManager& o) : MSingleton(o) {}
    std::unique_ptr<plat::Component> Clone() const override { return std::make_unique<TaskManager>(*this); }

    void Awake() override;
    void Update(float dt) override;

    static plat::RoutineHandle StartTask(plat::Routine routine);
    static void StopTask(plat::RoutineHandle handle);
    static void StopAllTask();
};
