/*
 * Starts and stops routines with the singleton as their owner and polls the Escape key in Update;
 * with no instance, StartTask returns an empty handle and StopAllTask does nothing.
 */
#include "ui/TaskManager.h"

#include "platform/ui/Input.h"
#include "ui/UIManager.h"

void TaskManager::Awake() {
    MSingleton::Awake();
    WantUpdate(true);
}

void TaskManager::Update(float) {
    if (plat::Input::GetKeyDown(plat::KeyCode::Escape)) UIManager::Instance().AndroidReturn();
}

plat::RoutineHandle TaskManager::StartTask(plat::Routine routine) {
    TaskManager* tm = Instance();
    if (!tm) return {};
    return plat::Routines::Start(tm, std::move(routine));
}

void TaskManager::StopTask(plat::RoutineHandle handle) {
    plat::Routines::Stop(handle);
}

void TaskManager::StopAllTask() {
    if (TaskManager* tm = Instance()) plat::Routines::StopAll(tm);
}
