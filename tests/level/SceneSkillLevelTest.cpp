// The authored level of the scene skills (butterflies flying in, a ninja dog standing ahead of
// the chain) played headless: the bot brings it to a result, the skills act during play, and a
// recorded run replays identically.
#include <string>

#include "AuthoredLevelFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/elements/SkillObjectElement.h"

namespace {
class SceneSkillLevel : public AuthoredLevelRun {
protected:
    // Counts the ninja dogs sent away and the butterfly flights seen while the level plays.
    struct Watch {
        int dogsAway = 0;
        int butterflies = 0;
        void OnContinue(const EventType::SceneNinjaDogContinue&) { ++dogsAway; }
        void OnLanded(const EventType::ButterflyValueChange&) { ++butterflies; }
    };
};

TEST_F(SceneSkillLevel, EndsWithAResultWithTheSkillsAtWorkAndReplaysIdentically) {
    const std::string path = Level("SceneSkills_1");
    Watch watch;
    auto dogs = TypeEventSystem::Register<EventType::SceneNinjaDogContinue>(&watch, &Watch::OnContinue);
    auto flies = TypeEventSystem::Register<EventType::ButterflyValueChange>(&watch, &Watch::OnLanded);
    ActionManager::Instance().BeginRecord(1000);
    const LevelRunResult recorded = Play(path, true);
    const std::string record = ActionManager::Instance().RecordText();
    EXPECT_NE(recorded.result, "none");
    EXPECT_GT(recorded.shots, 0);
    // The start of play arms the dog; each dog sent away asks for the next.
    EXPECT_GE(watch.dogsAway, 2);
    EXPECT_GE(watch.butterflies, 1);
    for (const std::string& e : errors) {
        EXPECT_EQ(e.find("has no life state"), std::string::npos) << e;
        EXPECT_EQ(e.find("没有这种技能物体"), std::string::npos) << e;
    }

    ASSERT_TRUE(PrepareReplay(record));
    const LevelRunResult replayed = Play(path, false);
    ExpectSameRun(replayed, recorded);
}
}  // namespace
