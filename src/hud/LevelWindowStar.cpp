/*
 * Shows a theme's star count, flies newly earned stars into the star icon and books them as
 * treasure experience. Awake turns the paths read by Deserialize into handles, so it has to run
 * after it. InitData resets the star objects, starts the flights through CollectThreeStar and
 * moves the pending chest experience over. The player's values change at once, without waiting for
 * the tweens.
 */
#include "hud/LevelWindowStar.h"

#include <algorithm>
#include <string>

#include "app/DataManager.h"
#include "app/LevelData.h"
#include "app/PlayerDataMgr.h"
#include "app/TreasureDataMgr.h"
#include "app/configs/TreasureExpConfig.h"
#include "core/VornObject.h"
#include "level/LevelManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/Text.h"

void LevelWindowStar::Register() {
    if (!plat::ComponentRegistry::Has("LevelWindowStar"))
        plat::ComponentRegistry::Register<LevelWindowStar>("LevelWindowStar");
}

void LevelWindowStar::Deserialize(const nlohmann::json& j) {
    m_NumPath = plat::ReadString(j, "starNumText", m_NumPath);
    m_ContainerPath = plat::ReadString(j, "starContainerTrans", m_ContainerPath);
    m_IconPath = plat::ReadString(j, "starIconImg", m_IconPath);
}

void LevelWindowStar::Awake() {
    auto find = [this](const std::string& path) -> plat::GameObject* {
        plat::Transform* t = path.empty() ? nullptr : transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    if (plat::GameObject* go = find(m_NumPath))
        starNumText = plat::MakeHandle(go->GetComponent<plat::Text>());
    if (plat::GameObject* go = find(m_ContainerPath))
        starContainerTrans = MakeTransformHandle(go->transform());
    if (plat::GameObject* go = find(m_IconPath))
        starIconImg = plat::MakeHandle(go->GetComponent<plat::Image>());
}

void LevelWindowStar::InitData(int curTheme, int levelCount) {
    starGoLst.clear();
    if (plat::Transform* box = starContainerTrans.Get())
        for (int i = 0; i < box->childCount(); ++i) {
            plat::GameObject* star = box->GetChild(i)->gameObject();
            star->SetActive(false);
            // Scale zero is the starting point of the pop-in tween in CollectThreeStar.
            star->transform()->SetLocalScale({0, 0, 1});
            starGoLst.push_back(star->handle());
        }
    CollectThreeStar(curTheme, levelCount);
    AddLevelChestExp();
}

void LevelWindowStar::AddLevelChestExp() {
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    player->levelChestCurExp += player->levelChestAddExp;
    // Zeroing the pending amount makes a second call add nothing.
    player->levelChestAddExp = 0;
}

void LevelWindowStar::CollectThreeStar(int curTheme, int levelCount) {
    // At most three stars are taken per call; SaveData subtracts just these, so an addExp of 5
    // leaves 2 pending.
    const int e = std::clamp(TreasureDataMgr::Instance()->addExp, 0, 3);
    const int total = LevelManager::GetLevelThemeData(curTheme).totalStar;
    const int max = levelCount * 3;
    auto write = [this, max](int n) {
        if (plat::Text* t = starNumText.Get()) t->SetText(std::to_string(n) + "/" + std::to_string(max));
    };
    if (e == 0) {
        write(total);
        return;
    }
    // total already includes the new stars, so the text starts e lower and the landings raise it.
    // With total 45, e = 2 and three star objects it shows 43; star 1 leaves after 0.67 s and
    // writes 44, star 0 leaves after 0.87 s and writes 45.
    write(total - e);
    plat::Transform* icon = starIconImg.Get() ? starIconImg->transform() : nullptr;
    const int n = static_cast<int>(starGoLst.size());
    for (int i = std::min(e, n) - 1; i >= 0; --i) {
        plat::GameObject* star = starGoLst[static_cast<size_t>(i)].Get();
        if (!star) continue;
        star->SetActive(true);
        const float delay = 0.17f + 0.3f + (n - 1 - i) * 0.2f;
        plat::Handle<plat::GameObject> h = star->handle();
        plat::Handle<LevelWindowStar> self = plat::MakeHandle(this);
        plat::Tween::Scale(star->transform(), 1.0f, 0.3f).SetEase(plat::Ease::OutBack);
        if (icon) {
            plat::Tween::Move(star->transform(), icon->position(), 0.8f)
                .SetEase(plat::Ease::InBack)
                .SetDelay(delay)
                .OnComplete([h, self, total, i, write] {
                    if (plat::GameObject* s = h.Get()) s->SetActive(false);
                    // write holds a raw this, so it may run only after the handle shows that the
                    // component still exists.
                    if (LevelWindowStar* w = self.Get()) {
                        write(total - i);
                        if (plat::Image* img = w->starIconImg.Get())
                            plat::Tween::PunchScale(img->transform(), {0.1f, 0.1f, 0}, 0.2f);
                    }
                });
        }
    }
    // Booked now and not on landing, so leaving in mid-flight loses no experience.
    SaveData(e);
}

void LevelWindowStar::SaveData(int addExp) {
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    pass->curExp += addExp;
    pass->addExp -= addExp;
    const auto& rows = TreasureExpConfig::Instance().dataArray;
    if (rows.empty()) return;
    // curLevel counts from 1 and the rows from 0; a level past the table uses the last row.
    const size_t row = static_cast<size_t>(std::clamp(pass->curLevel, 1, static_cast<int>(rows.size())) - 1);
    const int need = rows[row].exp.empty() ? 0 : rows[row].exp.front();
    // need > 0 guards the division, and integer division makes the test curExp >= need: with need
    // 10, 9 gives 0 and 10 gives 1, which sets isFull, empties curExp and adds one level.
    if (need > 0 && pass->curExp / need >= 1) {
        pass->isFull = true;
        pass->curExp = 0;
        DataManager::AddTreasureLevel(1);
    }
}
