/*
 * Keeps one record per skin and moves it from locked to unlocked to owned as the player's level
 * and fragments grow, with limited trials beside that path. A chest draw spreads its fragments
 * over weighted random skins and hands each share to TowerSkinDebrisCount, which makes a skin
 * owned once its need is met. What an owned skin gains beyond the need is a surplus that
 * CoinDetection turns into crowns. Starting a trial wears the skin at once, TrialSkinLevel uses up
 * its levels, and DetectionTrialEnd puts skin 0 back on when nothing is left.
 */
#include "progression/TowerSkinDataMgr.h"

#include <algorithm>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/configs/TowerSkinConfig.h"
#include "core/EngineRandom.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "level/LevelManager.h"

namespace {
std::string Name(QVCResGetFrom v) {
    return std::string(QVCName(v));
}
}  // namespace

// Running it over loaded records adds just the rows that have no record yet. Skin 0 starts owned,
// so there is a skin to fall back on when a trial ends.
void TowerSkinDataMgr::InitConfig() {
    for (const TowerSkinConfigData& row : TowerSkinConfig::Instance().dataArray) {
        if (IsTowerSkinData(row.id)) continue;
        TowerSkin s;
        s.skinId = row.id;
        s.isBuy = row.id == 0;
        towerSkin.push_back(s);
    }
}

// The pointer goes into the towerSkin vector, so it must not be kept across InitConfig, which can
// grow the vector and move its records.
TowerSkin* TowerSkinDataMgr::GetTowerSkin(int id) {
    for (TowerSkin& s : towerSkin)
        if (s.skinId == id) return &s;
    return nullptr;
}

bool TowerSkinDataMgr::IsTowerSkinData(int id) const {
    return std::any_of(towerSkin.begin(), towerSkin.end(),
                       [id](const TowerSkin& s) { return s.skinId == id; });
}

int TowerSkinDataMgr::TowerSkinCount() const {
    return static_cast<int>(
        std::count_if(towerSkin.begin(), towerSkin.end(), [](const TowerSkin& s) { return s.isBuy; }));
}

// The level comes first: enough fragments do not make a skin owned here until it is unlocked. A
// row whose need is 0 becomes owned as soon as its level is reached.
void TowerSkinDataMgr::DetectionUnLock() {
    const int level = LevelManager::CurrentPlusPassLevel();
    for (TowerSkin& s : towerSkin) {
        const TowerSkinConfigData* row = TowerSkinConfig::GetData(s.skinId);
        if (!row || s.skinId == 0) continue;
        if (!s.unLock && level >= row->UnLockLevel) s.unLock = true;
        if (!s.unLock || s.isBuy) continue;
        if (s.debrisCount < row->debrisNum) {
            s.OneUnLock = false;
        } else {
            s.isBuy = true;
            s.OneUnLock = true;
        }
    }
    Save();
    TypeEventSystem::Send(EventType::TowerSkinItemUpdate{});
}

void TowerSkinDataMgr::TowerSkinDebrisCount(int id, int count, QVCResGetFrom source) {
    // Kept for CoinDetection, which reports the sale of a surplus under this source.
    resFrom = source;
    TowerSkin* s = GetTowerSkin(id);
    const TowerSkinConfigData* row = TowerSkinConfig::GetData(id);
    if (!s || !row) return;
    const int need = row->debrisNum;
    // An owned skin's surplus starts from the need.
    if (s->isBuy) s->debrisCount = need;
    // For an owned skin this equals the need: with a need of 20 and a grant of 7 the count ends at
    // 27, a surplus of 7. That grant is not reported here, as CoinDetection reports the crowns.
    const int before = s->debrisCount;
    s->debrisCount += count;
    if (before < need)
        QuvaneSDK::onResGet(row->ResType, Name(source), count, s->debrisCount);
    else if (!s->isBuy)
        QuvaneSDK::onResGet(row->ResType, Name(source), need - before, need);
    if (s->debrisCount >= need && !s->isBuy) {
        s->isBuy = true;
        s->OneUnLock = true;
        // Refreshed before the save, because it clears OneUnLock when the skin is already worn on
        // a trial, and that change has to be stored too.
        RefreshRedPoint();
    }
    Save();
}

// The shares add up to num. A chest of 12 picks two skins at 2 each, then deals the other 8
// fragments out one at a time.
std::vector<TowerClipInfo> TowerSkinDataMgr::DebrisWeight(int num, QVCResGetFrom source) {
    // More kinds than the card panels hold would leave fragments unseen: the picks stop at six
    // and the surplus fragments go to the six drawn.
    const int picks = std::min(num > 4 ? num / 5 : 1, kMaxClipKinds);
    std::vector<TowerClipInfo> unfinished, finished;
    // The first record is left out by its position, not by its id, so the order of towerSkin
    // matters here.
    for (size_t i = 1; i < towerSkin.size(); ++i) {
        const TowerSkin& s = towerSkin[i];
        if (!s.unLock) continue;
        const TowerSkinConfigData* row = TowerSkinConfig::GetData(s.skinId);
        const int need = row ? row->debrisNum : 0;
        (!s.isBuy && s.debrisCount < need ? unfinished : finished).push_back({s.skinId, 0});
    }
    // Removing a drawn skin keeps the picks distinct. An owned skin is reset to its need on each
    // grant, so granting one id twice would keep just the second share.
    auto take = [](std::vector<TowerClipInfo>& list, int id) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->id == id) {
                list.erase(it);
                return true;
            }
        return false;
    };
    std::vector<TowerClipInfo> result;
    for (int p = 0; p < picks; ++p) {
        // An id of 0 means nothing could be drawn. Owned or complete skins get a turn only when no
        // unfinished skin with a weight is left.
        if (int id = WeightCalculate(true, unfinished)) {
            result.push_back({id, 2});
            take(unfinished, id);
        } else if (int other = WeightCalculate(true, finished); other && take(finished, other)) {
            result.push_back({other, 2});
        }
    }
    if (result.empty()) result.push_back({1, 2});
    if (num < 10) {
        result.front().count = num;
    } else {
        // Not negative, since there are at most num / 5 skins holding 2 each.
        const int extra = num - 2 * static_cast<int>(result.size());
        for (int e = 0; e < extra; ++e) {
            size_t k = static_cast<size_t>(EngineRandom::Range(0, static_cast<int>(result.size())));
            // Eight is a soft limit: a full skin passes its fragment to the first one below 8.
            // With 60 fragments on six skins, 48 fill them all and the last 12 stay where the draw
            // puts them.
            if (result[k].count >= 8)
                for (size_t j = 0; j < result.size(); ++j)
                    if (result[j].count < 8) {
                        k = j;
                        break;
                    }
            ++result[k].count;
        }
    }
    for (const TowerClipInfo& c : result) TowerSkinDebrisCount(c.id, c.count, source);
    return result;
}

// Lays the weights end to end and returns the id whose stretch holds r. With weights 3, 0 and 5
// the sum is 8, and r = 4 falls in the third stretch, 3 to 7. A weight of 0 or less is never
// drawn, and an empty list gives 0.
int TowerSkinDataMgr::WeightCalculate(bool, const std::vector<TowerClipInfo>& list) const {
    int sum = 0;
    for (const TowerClipInfo& c : list)
        if (const TowerSkinConfigData* row = TowerSkinConfig::GetData(c.id))
            sum += std::max(0, row->FreeBoxWeight);
    const int r = sum > 0 ? EngineRandom::Range(0, sum) : 0;
    int before = 0;
    for (const TowerClipInfo& c : list) {
        const TowerSkinConfigData* row = TowerSkinConfig::GetData(c.id);
        if (!row) continue;
        const int w = std::max(0, row->FreeBoxWeight);
        if (r >= before && r < before + w) return c.id;
        before += w;
    }
    return 0;
}

int TowerSkinDataMgr::SurplusCrowns(int id) const {
    const TowerSkinConfigData* row = TowerSkinConfig::GetData(id);
    for (const TowerSkin& s : towerSkin)
        if (s.skinId == id)
            return row && s.debrisCount > row->debrisNum
                       ? (s.debrisCount - row->debrisNum) * row->debrisSellPrice
                       : 0;
    return 0;
}

// Cuts the count back to the need and saves, so a second call returns 0. With a need of 20, 27
// held and a price of 10 it returns 70.
int TowerSkinDataMgr::CoinDetection(int id) {
    TowerSkin* s = GetTowerSkin(id);
    const TowerSkinConfigData* row = TowerSkinConfig::GetData(id);
    if (!s || !row || s->debrisCount <= row->debrisNum) return 0;
    const int crowns = (s->debrisCount - row->debrisNum) * row->debrisSellPrice;
    s->debrisCount = row->debrisNum;
    Save();
    QuvaneSDK::onResGet("crown", Name(resFrom), crowns, AssetDataMgr::GetAssetData(AssetType::Crown).count());
    return crowns;
}

// Tells whether the skin has trial time or levels left, not whether it is worn.
bool TowerSkinDataMgr::TrialSkinIsUse(int id) const {
    for (const TowerSkin& s : towerSkin)
        if (s.skinId == id) return !s.isBuy && (s.trialLevelNum >= 1 || s.trialEndTime >= 1);
    return false;
}

// Only counts down; a skin that reaches 0 stays on until DetectionTrialEnd runs.
void TowerSkinDataMgr::TrialSkinLevel() {
    for (TowerSkin& s : towerSkin) {
        if (s.skinId != useSkin || s.isBuy || s.trialLevelNum <= 0) continue;
        --s.trialLevelNum;
        Save();
        return;
    }
}

int TowerSkinDataMgr::DetectionTrialEnd() {
    const int64_t now = QuvaneSDK::UTGetUtcTime();
    int ended = 0;
    for (TowerSkin& s : towerSkin) {
        // A timed trial runs out only when the network time is known and no trial levels remain.
        // This step comes before the next check, which needs the -1 to take the skin off in the
        // same pass.
        if (s.trialEndTime != -1 && s.trialCount > 0 && now > 0 && s.trialLevelNum < 1 &&
            s.trialEndTime > 0 && s.trialEndTime < now)
            s.trialEndTime = -1;
        if (s.skinId == useSkin && !s.isBuy && s.trialLevelNum < 1 && s.trialEndTime < 1) {
            useSkin = 0;
            ended = s.skinId;
        }
        // A trial ends as soon as the player wears another skin.
        if (s.skinId != useSkin && (s.trialLevelNum > 0 || s.trialEndTime > 0)) {
            s.trialLevelNum = 0;
            s.trialEndTime = -1;
        }
    }
    Save();
    return ended;
}

// The skin need not be unlocked or unowned; callers choose it, for instance through
// TrialTowerSkin.
void TowerSkinDataMgr::StartTrial(int id, int64_t now) {
    TowerSkin* s = GetTowerSkin(id);
    const TowerSkinConfigData* row = TowerSkinConfig::GetData(id);
    if (!s || !row) {
        Log::E("试用的炮台皮肤不存在: ", id);
        return;
    }
    useSkin = id;
    if (row->TrialLevel > 0) {
        s->trialLevelNum = row->TrialLevel;
        ++s->trialCount;
    }
    // The end is an absolute time, so it cannot be set while now is 0. A row with both limits
    // raises trialCount twice.
    if (row->TrialTime > 0 && now > 0) {
        s->trialEndTime = now + row->TrialTime;
        ++s->trialCount;
    }
    Save();
    TypeEventSystem::Send(EventType::TowerSkinItemUpdate{});
}

// The count is set to the need, not added to, so no surplus is left to sell.
void TowerSkinDataMgr::GiveSkin(int id) {
    TowerSkin* s = GetTowerSkin(id);
    const TowerSkinConfigData* row = TowerSkinConfig::GetData(id);
    if (!s || !row) {
        Log::E("炮台皮肤不存在: ", id);
        return;
    }
    s->isBuy = true;
    s->debrisCount = row->debrisNum;
    useSkin = id;
    Save();
    TypeEventSystem::Send(EventType::TowerSkinItemUpdate{});
}

// A wanted skin that is not owned wins at once, even if still locked or while another trial runs.
// Otherwise one unlocked, unowned skin is drawn by TrialUIWeight, and 0 means there is nothing to
// offer.
int TowerSkinDataMgr::TrialTowerSkin(int wanted) {
    if (wanted != 0)
        if (const TowerSkin* s = GetTowerSkin(wanted); s && !s->isBuy) return wanted;
    std::vector<int> ids;
    for (const TowerSkin& s : towerSkin) {
        if (!s.isBuy && s.unLock) ids.push_back(s.skinId);
        if (s.skinId == useSkin && !s.isBuy && (s.trialLevelNum > 0 || s.trialEndTime > 0)) return 0;
    }
    int sum = 0;
    for (int id : ids)
        if (const TowerSkinConfigData* row = TowerSkinConfig::GetData(id)) sum += row->TrialUIWeight;
    if (sum <= 0) return 0;
    const int r = EngineRandom::Range(0, sum);
    int before = 0;
    for (int id : ids) {
        const TowerSkinConfigData* row = TowerSkinConfig::GetData(id);
        if (!row) continue;
        if (r >= before && r < before + row->TrialUIWeight) return id;
        before += row->TrialUIWeight;
    }
    return 0;
}

// Wearing a new skin counts as having looked at it. Below level 20 the event carries 0, but the
// flags stay set and count later.
void TowerSkinDataMgr::RefreshRedPoint() {
    int count = 0;
    for (TowerSkin& s : towerSkin) {
        if (!s.OneUnLock) continue;
        if (s.skinId == useSkin)
            s.OneUnLock = false;
        else
            ++count;
    }
    TypeEventSystem::Send(
        EventType::CollectionRedUpdate{LevelManager::CurrentPlusPassLevel() >= 20 ? count : 0});
}

// A subState above 0 hides the worn skin without changing useSkin.
std::string TowerSkinDataMgr::ShooterAddress(int subState) const {
    if (subState > 0) return "Scene/Tower/Tower_0_golden";
    return "Scene/Tower/Tower_" + std::to_string(useSkin);
}

// Ids without a case, 0 and 1 among them, give the frog. A new skin needs a case here and in
// GetTowerQVCString.
QVCResType TowerSkinDataMgr::GetTowerQVCResType(int id) {
    switch (id) {
        case 2:
            return QVCResType::turretScarab;
        case 3:
            return QVCResType::turretHolyEagle;
        case 4:
            return QVCResType::turretCannon;
        case 5:
            return QVCResType::turretCrossbow;
        case 6:
            return QVCResType::turretButterfly;
        default:
            return QVCResType::turretFrog;
    }
}

QVCString TowerSkinDataMgr::GetTowerQVCString(int id) {
    switch (id) {
        case 2:
            return QVCString::storeNode_turretScarab;
        case 3:
            return QVCString::storeNode_turretHolyEagle;
        case 4:
            return QVCString::storeNode_turretCannon;
        case 5:
            return QVCString::storeNode_turretCrossbow;
        case 6:
            return QVCString::storeNode_turretButterfly;
        default:
            return QVCString::storeNode_turretFrog;
    }
}
