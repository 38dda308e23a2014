#include "ui/Tool_Animation.h"

#include <algorithm>
#include <memory>
#include <string>

#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "home/MainLevelBtn.h"
#include "home/MainWindow.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/CanvasMask.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
int g_Flying = 0;
constexpr float kGap = 0.2f;
constexpr float kFlight = 0.5f;

struct Landing {
    int left = 0;
    std::function<void()> done;
};

plat::Transform* PrizeParent(int group, int slot) {
    UIRoot* root = UIRoot::Instance();
    plat::Transform* view = root ? root->ViewRoot() : nullptr;
    if (!view) return nullptr;
    plat::Transform* t =
        view->Find("PrizePosition/Content_" + std::to_string(group) + "/" + std::to_string(slot));
    return t ? t : view;
}

std::string CountText(int type, int timed, int count) {
    if (timed == 1) return std::to_string(std::max(1, count / 60)) + "m";
    if (type == 1) return std::to_string(count);
    return count <= 1 ? std::string() : viewparts::CountX(count);
}

bool HomeExplorePage() {
    MainWindow* w = MainWindow::Instance();
    return w && UIManager::Instance().IsOpen<MainWindow>() && !w->IsNotSelectBtn(1);
}
}  // namespace

int Tool_Animation::PrizeGroup(int n) {
    return std::clamp(n, 1, 3);
}
int Tool_Animation::PrizeSlot(int group, int t) {
    return (std::max(t, 1) - 1) % group + 1;
}
int Tool_Animation::PrizeRow(int group, int t) {
    return (std::max(t, 1) - 1) / group;
}
int Tool_Animation::Flying() {
    return g_Flying;
}

void Tool_Animation::PlayGetPropAnimation(const std::vector<int>& rewards,
                                          std::function<void()> completeFunc) {
    if (!HomeExplorePage() || rewards.size() < 3) {
        if (MainExplorePanel::MainCoinResPanel) MainExplorePanel::MainCoinResPanel->isUpdateUI = true;
        if (completeFunc) completeFunc();
        return;
    }
    MainLevelBtn* button = MainExplorePanel::levelBtn;
    Fly(rewards, button ? button->transform() : nullptr, std::move(completeFunc));
}

void Tool_Animation::PlayGetPropAnimation(const std::vector<int>& rewards, plat::Transform* targetTrans,
                                          std::function<void()> completeFunc) {
    if (rewards.size() < 3) {
        if (completeFunc) completeFunc();
        return;
    }
    Fly(rewards, targetTrans, std::move(completeFunc));
}

void Tool_Animation::Fly(const std::vector<int>& rewards, plat::Transform* target,
                         std::function<void()> completeFunc) {
    const int n = static_cast<int>(rewards.size() / 3);
    const int group = PrizeGroup(n);
    auto landing = std::make_shared<Landing>();
    landing->left = n;
    landing->done = std::move(completeFunc);
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Main, true);
    for (int t = 1; t <= n; ++t) {
        const int type = rewards[static_cast<size_t>(3 * (t - 1))];
        const int timed = rewards[static_cast<size_t>(3 * (t - 1) + 1)];
        const int count = rewards[static_cast<size_t>(3 * (t - 1) + 2)];
        plat::Transform* parent = PrizeParent(group, PrizeSlot(group, t));
        plat::GameObject* icon = plat::GameObject::Create("FlyProp_" + std::to_string(type), parent);
        auto* rect = icon->AddComponent<plat::RectTransform>();
        rect->SetSizeDelta({150, 150});
        rect->SetAnchoredPosition({0, -180.0f * static_cast<float>(PrizeRow(group, t))});
        icon->AddComponent<plat::Image>()->SetSprite("Assets/Arts/ResIcon/" +
                                                     std::to_string(timed == 1 ? 1 : 0) + "/" +
                                                     std::to_string(type) + ".png");
        if (const std::string text = CountText(type, timed, count); !text.empty()) {
            plat::GameObject* num = plat::GameObject::Create("NumText", icon->transform());
            num->AddComponent<plat::RectTransform>()->SetSizeDelta({150, 50});
            num->AddComponent<plat::Text>()->SetText(text);
        }
        ++g_Flying;
        plat::Handle<plat::GameObject> h = plat::MakeHandle(icon);
        const float delay = kGap * static_cast<float>(t);
        const plat::Vector3 end = target ? target->position() : icon->transform()->position();
        // OnKill also runs when the icon goes before it lands, so the lock never stays up.
        plat::Tween::Move(icon->transform(), end, kFlight)
            .SetDelay(delay)
            .SetUpdate(true)
            .OnKill([h, landing] {
                --g_Flying;
                SoundManager::PlayAudioEffect("CollectDaily");
                if (plat::GameObject* go = h.Get()) plat::GameObject::Destroy(go);
                if (--landing->left > 0) return;
                UIRoot::SetMask(Canvas_Mask::E_MaskType::Main, false);
                if (MainExplorePanel::MainCoinResPanel) MainExplorePanel::MainCoinResPanel->isUpdateUI = true;
                if (landing->done) landing->done();
            });
    }
}
