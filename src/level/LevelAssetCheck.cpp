/*
 * Gathers the template addresses a level is built from into a set, fixed parts first and then
 * those its adornments and bosses name, and returns the first that Addressables cannot resolve.
 */
#include "level/LevelAssetCheck.h"

#include <set>
#include <string_view>

#include "actors/AdornmentFactory.h"
#include "actors/BossFactory.h"
#include "level/LevelInfo.h"
#include "level/balls/NormalBall.h"
#include "level/scene/TowerBase.h"
#include "level/scene/TowerPath.h"
#include "level/track/Map.h"
#include "level/track/Path.h"
#include "platform/store/Addressables.h"
#include "shooter/Tower.h"

std::string LevelAssetCheck::MissingTemplate(const LevelInfo& level) {
    std::set<std::string> needed = {Map::kTemplate,       Path::kTemplate,       TowerBase::kTemplate,
                                    TowerPath::kTemplate, NormalBall::kTemplate, Tower::GetNewAssetAddress()};
    // insert().second is true only for a class not met before, so adornments sharing a class look
    // up its template address once.
    std::set<std::string_view> classes;
    for (const AdornmentInfo& a : level.adornmentInfos)
        if (const std::string_view cls = AdornmentFactory::ClassForStyle(a.style);
            !cls.empty() && classes.insert(cls).second)
            needed.insert(AdornmentFactory::TemplateAddressOf(cls));
    for (const BossInfo& b : level.bossInfos)
        if (const std::string_view cls = BossFactory::ClassForStyle(b.style); !cls.empty())
            needed.insert("Assets/Arts/Prefabs/Scene/Boss/" + std::string(cls) + ".prefab");
    // A std::set is sorted: with several templates missing, the alphabetically first is reported,
    // whatever the level's own order.
    for (const std::string& address : needed)
        if (!address.empty() && !plat::Addressables::HasTemplate(address)) return address;
    return {};
}
