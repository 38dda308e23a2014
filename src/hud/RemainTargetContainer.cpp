/*
 * Fills a row of items with what is left of each level target and decides whether the level was
 * nearly won. Refresh binds the child objects on its first call, hands the targets of the playing
 * level to the items and combines their answers. InitData draws one target and returns true when
 * little of it remains, with a limit that depends on the target type. Parts are held in handles,
 * and one that wasn't found is skipped.
 */
#include "hud/RemainTargetContainer.h"

#include "app/configs/ConfigKeys.h"
#include "core/BallVo.h"
#include "core/UtilsString.h"
#include "hud/BossHealth.h"
#include "hud/NGameTargetItem.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "level/elements/BallElement.h"
#include "level/elements/BossElement.h"
#include "level/elements/ResultElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/PartHandles.h"

namespace {
// Gives null for a null object or a path that isn't found, so a prefab without that part still
// binds.
template <typename T>
T* At(plat::GameObject* go, const char* path) {
    plat::Transform* t = go ? go->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
using parts::Show;
}  // namespace

void RemainTargetContainerItem::Bind(plat::GameObject* go) {
    m_Go = go ? go->handle() : plat::Handle<plat::GameObject>{};
    iconImg = plat::MakeHandle(At<plat::Image>(go, "icon_img"));
    numText = plat::MakeHandle(At<plat::Text>(go, "num_text"));
    plat::Transform* pick = go ? go->transform()->Find("pick_img") : nullptr;
    pickGo = pick ? pick->gameObject()->handle() : plat::Handle<plat::GameObject>{};
    plat::Transform* boss = go ? go->transform()->Find("BossHealth") : nullptr;
    if (boss) {
        auto* b = boss->gameObject()->GetComponent<BossHealth>();
        // The child may come without the component, so it is added on binding.
        if (!b) b = boss->gameObject()->AddComponent<BossHealth>();
        bossHealth = plat::MakeHandle(b);
    }
}

// Only the done part is coloured: 7 of 10 reads as a red 7 followed by /10.
std::string RemainTargetContainerItem::DoneOfText(int done, int value) {
    return "<color=#F63030>" + std::to_string(done) + "</color>/" + std::to_string(value);
}

bool RemainTargetContainerItem::InitData(const TargetInfo& target) {
    GameData* data = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
    ResultElement* result = data ? data->m_ResultElement.get() : nullptr;
    if (plat::Image* icon = iconImg.Get()) icon->SetSprite(NGameTargetItem::TargetIconPath(target.type, target.subType));
    auto text = [this](const std::string& s) {
        if (plat::Text* t = numText.Get()) t->SetText(s);
    };
    auto pick = [this](bool on) { Show(pickGo, on); };
    auto bossBar = [this](bool on) {
        if (BossHealth* b = bossHealth.Get()) b->gameObject()->SetActive(on);
    };
    // What remains of a count, shown as done/value in red, or only the tick once done.
    auto remains = [&](int r) {
        // With a value of 20 and 5 left this writes 15/20 and returns true, as 5 is under the
        // limit of 6. With 0 left the tick replaces the numbers.
        if (r > 0) {
            text(DoneOfText(target.value - r, target.value));
            pick(false);
        } else {
            text("");
            pick(true);
        }
        bossBar(false);
        return r < 6;
    };
    switch (static_cast<TargetType>(target.type)) {
        case TargetType::ClearAll: {
            const int left = data && data->m_BallElement ? data->m_BallElement->GetRemainBallCount() : 0;
            text(UtilsString::LanguageText(Language_Key::GameFail_TargetLeft03, left));
            pick(false);
            bossBar(false);
            return left < 6;
        }
        case TargetType::Living: {
            const int left = result ? result->RemainTime() : 0;
            text(UtilsString::LanguageText(Language_Key::GameFail_TargetLeft02, left));
            pick(false);
            bossBar(false);
            return left < 11;
        }
        case TargetType::Boss: {
            BossElement* bosses = data ? data->m_BossElement.get() : nullptr;
            const int hp = bosses ? bosses->Hp() : 0;
            bossBar(true);
            // Without a BossElement the bar gets 0 of 1, which keeps its maximum above zero.
            if (BossHealth* b = bossHealth.Get()) b->SetValue(hp, bosses ? bosses->MaxHp() : 1);
            text("");
            pick(false);
            return hp < 3;
        }
        // For this type and SaveBird the number passed on is taken as what is still missing, not
        // what has been collected; remains works out the done part from it.
        case TargetType::Collect:
            return remains(result ? result->CollectBallCount(static_cast<BallStyle>(target.subType)) : 0);
        case TargetType::SaveBird:
            return remains(result ? result->currentValue : 0);
        default:
            // An unlisted target type doesn't count as nearly done, so it keeps the almost mark
            // hidden.
            return false;
    }
}

std::string RemainTargetContainerItem::NumText() const {
    plat::Text* t = numText.Get();
    return t ? t->text() : std::string();
}
bool RemainTargetContainerItem::PickShown() const {
    // This is the tick's own active flag, so a hidden parent doesn't change the answer.
    plat::GameObject* p = pickGo.Get();
    return p && p->activeSelf();
}
bool RemainTargetContainerItem::BossBarShown() const {
    BossHealth* b = bossHealth.Get();
    return b && b->gameObject()->activeSelf();
}

void RemainTargetContainer::Bind() {
    // Refresh calls this each time, but the lookups run once.
    if (m_Bound) return;
    m_Bound = true;
    plat::GameObject* self = gameObject();
    for (int i = 0; i < kItems; ++i) {
        plat::Transform* t = transform()->Find("item_" + std::to_string(i));
        itemArray[static_cast<size_t>(i)].Bind(t ? t->gameObject() : nullptr);
    }
    plat::Transform* almost = transform()->Find("almost");
    almostGo = almost ? almost->gameObject()->handle() : plat::Handle<plat::GameObject>{};
    bgRectTrans = plat::MakeHandle(At<plat::RectTransform>(self, "bg"));
}

float RemainTargetContainer::BackgroundWidth(int targets) {
    switch (targets) {
        case 1:
            return 480;
        case 2:
            return 500;
        case 3:
            return 550;
        case 4:
            return 600;
        default:
            // 0 means there is no width for this count, and Refresh then leaves the background as
            // it is.
            return 0;
    }
}

void RemainTargetContainer::Refresh() {
    Bind();
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    // A lasting empty list lets targets be a reference in both cases, without a copy.
    static const std::vector<TargetInfo> kNone;
    const std::vector<TargetInfo>& targets = level ? level->levelTargetInfos : kNone;
    // No targets means no almost mark. Otherwise one false answer clears it: a boss at 2 health
    // passes (under 3), but 30 left on a Living target (limit 11) makes the result false.
    bool almost = !targets.empty();
    for (int i = 0; i < kItems; ++i) {
        RemainTargetContainerItem& item = itemArray[static_cast<size_t>(i)];
        plat::GameObject* go = item.gameObject();
        const bool used = i < static_cast<int>(targets.size());
        if (go) go->SetActive(used);
        // InitData stands on the left of && so that it runs for each used item. The other order
        // would skip it after the first false and leave the remaining items undrawn.
        if (used && go) almost = item.InitData(targets[static_cast<size_t>(i)]) && almost;
    }
    Show(almostGo, almost);
    if (plat::RectTransform* bg = bgRectTrans.Get())
        if (const float w = BackgroundWidth(static_cast<int>(targets.size())); w > 0) bg->SetSizeDelta({w, 267});
}

bool RemainTargetContainer::AlmostShown() const {
    plat::GameObject* a = almostGo.Get();
    return a && a->activeSelf();
}
