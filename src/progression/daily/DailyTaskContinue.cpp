/*
 * Shows the main daily task on a continue or quit screen and opens a reward bubble on tap.
 * SetDailyTaskInfo keeps a copy of the config row and fills number, icon and description from it.
 * The tap handler registered in Awake reads that stored row later, so a tap before the first
 * SetDailyTaskInfo does nothing.
 */
#include "progression/daily/DailyTaskContinue.h"

#include <string>

#include "app/configs/ConfigKeys.h"
#include "core/BallVo.h"
#include "core/UtilsString.h"
#include "level/GameData.h"
#include "level/elements/ResultElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "ui/PubRewardsTips.h"

namespace {
plat::Text* TextAt(plat::Transform* t, const char* path) {
    plat::Transform* c = t->Find(path);
    return c ? c->gameObject()->GetComponent<plat::Text>() : nullptr;
}
}  // namespace

void DailyTaskContinue::Awake() {
    if (plat::Transform* b = transform()->Find("GoldBG"))
        if (auto* btn = b->gameObject()->GetComponent<plat::Button>())
            btn->onClick().AddListener([this] { OnClickGoldBG(); });
}

void DailyTaskContinue::SetDailyTaskInfo(const DailyTaskConfigData& row) {
    // Closes a bubble that may still be open for the row shown before.
    if (plat::Transform* tips = transform()->Find("RewardTips")) tips->gameObject()->SetActive(false);
    m_Row = row;
    plat::Text* num = TextAt(transform(), "numText");
    if (row.targetType == static_cast<int>(DailyTaskType::FirstTry)) {
        // A first-try task has no collected amount to show, so the number is blanked.
        if (num) num->SetText("");
    } else if (num && GameData::HasMyGameData()) {
        // The target type doubles as the ball style used as key in the running level's counts.
        const auto& counts = GameData::MyGameData()->m_ResultElement->dailyTaskBallDict;
        // A kind the level has not collected leaves the count as it stands.
        if (auto it = counts.find(static_cast<BallStyle>(row.targetType)); it != counts.end())
            num->SetText(std::to_string(it->second));
    }
    if (plat::Transform* icon = transform()->Find("m_ItemImg"))
        if (auto* img = icon->gameObject()->GetComponent<plat::Image>())
            img->SetSprite("Assets/Arts/Textures/Single/DailyTask/" + std::to_string(row.targetType) +
                           ".png");
    // Kinds 0 to 6 share the ball-collecting sentence; for any other kind the description stays as
    // it is.
    if (row.targetType >= 0 && row.targetType <= 6)
        if (plat::Text* d = TextAt(transform(), "describeText"))
            d->SetText(UtilsString::LanguageText(Language_Key::GameFail_CollectBall));
}

void DailyTaskContinue::OnClickGoldBG() {
    if (!m_Row || m_Row->Reward.empty()) return;
    const int kind = m_Row->Reward[0];
    // Only a first reward of kind 30 to 34 opens the bubble. The whole reward list is then passed
    // on, and the bubble is filled before it is made visible.
    if (kind < 30 || kind > 34) return;
    plat::Transform* tips = transform()->Find("RewardTips");
    auto* bubble = tips ? tips->gameObject()->GetComponent<PubRewardsTips>() : nullptr;
    if (!bubble) return;
    bubble->InitData(m_Row->Reward);
    tips->gameObject()->SetActive(true);
}
