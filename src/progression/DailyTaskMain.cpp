#include "progression/DailyTaskMain.h"

#include "home/MainExplorePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/CanvasMask.h"
#include "ui/ResPanel.h"
#include "ui/UIRoot.h"

void DailyTaskMain::PassLevelAnimation() {
    const int coins = MainExplorePanel::coinLevelAddCoinCount;
    if (coins == 0) return;
    MainExplorePanel::coinLevelAddCoinCount = 0;
    ResPanel* bar = coinPanel.Get();
    if (!bar) return;
    bar->isUpdateUI = true;
    if (!bar->CanFlyCoins()) {
        bar->RefreshUI();
        return;
    }
    UIRoot::SetMask(Canvas_Mask::E_MaskType::MainExplore, true);
    plat::Transform* from = coinStartTrans.Get();
    const plat::Vector3 start = from ? from->position() : transform()->position();
    bar->GetCoinAnim(coins, start, [] { UIRoot::SetMask(Canvas_Mask::E_MaskType::MainExplore, false); });
}
