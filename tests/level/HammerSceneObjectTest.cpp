// The hammer on a level with logs and tentacles: a log within reach is worth the prop even with
// no ball near, and the blow breaks it; a log not yet in play is no target.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "AuthoredLevelFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/SkillElement.h"
#include "level/scene/Wood.h"

namespace {
class HammerOnSceneObjects : public AuthoredLevelRun {
protected:
    // The authored blockers level with its first log drifting in well away from the tracks.
    static std::string LogAside() {
        std::ifstream in(Level("Blockers_1"));
        nlohmann::json level = nlohmann::json::parse(in, nullptr, false);
        EXPECT_FALSE(level.is_discarded());
        for (auto& a : level["adornmentInfos"])
            if (a.value("style", 0) == 1011) {
                a["x"] = a["param3"] = 60000;
                a["y"] = a["param4"] = 60000;
            }
        const std::string path = std::string(::testing::TempDir()) + "/hammer_log_aside.json";
        std::ofstream(path) << level.dump();
        return path;
    }
    void SetUp() override {
        AuthoredLevelRun::SetUp();
        AssetDataMgr::GetAssetData(AssetType::Hammer).SetCount(0);
        std::string error;
        ASSERT_TRUE(LevelRunner::LoadFile(LogAside(), error)) << error;
        ASSERT_TRUE(TickUntil([this] { return Data()->IsPlaying(); }, 4000));
        for (BaseAdornment* a : Data()->m_AdornmentElement->m_Adornments)
            if (auto* w = dynamic_cast<Wood*>(a); w && w->Style() == 1011) log = w;
        ASSERT_NE(log, nullptr);
    }
    void TearDown() override {
        AssetDataMgr::GetAssetData(AssetType::Hammer).SetCount(0);
        AuthoredLevelRun::TearDown();
    }
    int Hammers() { return AssetDataMgr::GetAssetData(AssetType::Hammer).count(); }
    Wood* log = nullptr;
};

TEST_F(HammerOnSceneObjects, ALogAloneIsWorthTheBlowOnceInPlayAndTheBlowBreaksIt) {
    SkillElement& skills = *Data()->m_SkillElement;
    ClearElement& clear = *Data()->m_ClearElement;
    AssetDataMgr::GetAssetData(AssetType::Hammer).SetCount(1);
    if (!log->isIn) {
        // Out of play until it comes in: nothing there to hit, nothing spent.
        const plat::Vector3 end = log->terminus;
        EXPECT_FALSE(clear.AdornmentElement({end.x, end.y}, 246));
        if (!clear.CircleClearHasBall({end.x, end.y}, 246)) {
            skills.ReleaseSkill(SkillType::Hammer, end, false);
            EXPECT_EQ(Hammers(), 1);
            EXPECT_FALSE(skills.isReleasing);
        }
    }
    ASSERT_TRUE(TickUntil([this] { return log->isIn && !log->m_IsKilled; }, 6000));
    const plat::Vector3 centre = log->logicPosition;
    // The reach is the blow's radius plus 62.5, strictly.
    EXPECT_TRUE(clear.AdornmentElement({centre.x + 308.4f, centre.y}, 246));
    EXPECT_FALSE(clear.AdornmentElement({centre.x + 308.5f, centre.y}, 246));
    const plat::Vector3 at = centre;
    ASSERT_FALSE(clear.CircleClearHasBall({at.x, at.y}, 246)) << "the log lies away from every ball";
    EXPECT_TRUE(clear.AdornmentElement({at.x, at.y}, 246));

    skills.ReleaseSkill(SkillType::Hammer, at, false);
    EXPECT_EQ(Hammers(), 0);
    EXPECT_TRUE(skills.isReleasing);
    ASSERT_TRUE(TickUntil([&skills] { return !skills.isReleasing; }, 400));
    EXPECT_TRUE(log->m_IsKilled);
    EXPECT_EQ(log->m_type, Wood::WoodType::Wait);
}
}  // namespace
