#include "ui/UIComponents.h"

#include "fx/QVWipesLight.h"
#include "fx/SoundItem.h"
#include "fx/SoundManager.h"
#include "fx/UVMove.h"
#include "platform/anim/AnimComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/UISystem.h"
#include "ui/CanvasMask.h"
#include "ui/CustomButton.h"
#include "ui/CustomDragButton.h"
#include "ui/PanelBackGround.h"
#include "ui/PublicLableTips.h"
#include "ui/QVAdaptation.h"
#include "ui/QVButton.h"
#include "ui/SpriteAnimation.h"
#include "ui/TaskManager.h"
#include "ui/UIRoot.h"

void RegisterGameUIComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    plat::RegisterUIComponents();
    plat::RegisterAnimComponents();
    using plat::ComponentRegistry;
    ComponentRegistry::Register<UIRoot>("UIRoot");
    ComponentRegistry::Register<Canvas_Mask>("Canvas_Mask");
    ComponentRegistry::Register<PanelBackGround>("PanelBackGround");
    ComponentRegistry::Register<QV_Adaptation>("QV_Adaptation");
    ComponentRegistry::Register<TaskManager>("TaskManager");
    ComponentRegistry::Register<PublicLableTips>("PublicLableTips");
    ComponentRegistry::Register<CustomButton>("CustomButton");
    ComponentRegistry::Register<CustomDragButton>("CustomDragButton");
    ComponentRegistry::Register<QV_Button>("QV_Button");
    ComponentRegistry::Register<SpriteAnimation>("SpriteAnimation");
    ComponentRegistry::Register<UVMove>("UVMove");
    ComponentRegistry::Register<QV_WipesLight>("QV_WipesLight");
    ComponentRegistry::Register<QV_Brigtness>("QV_Brigtness");
    ComponentRegistry::Register<SoundManager>("SoundManager");
    ComponentRegistry::Register<SoundItem>("SoundItem");
}
