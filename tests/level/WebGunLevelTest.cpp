// The authored level of cobweb-covered balls and gun balls, played headless by the bot: webs jump
// to their neighbours on the logic frames, the gun plays its clips through the event relay, the
// level ends with a result and a recorded run replays identically.
#include <string>

#include "AuthoredLevelFixture.h"
#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "shooter/skills/CobwebFly.h"

namespace {
class WebGunLevel : public AuthoredLevelRun {
protected:
    LevelRunResult Play(const std::string& path, bool bot) {
        guns = 0;
        auto clears = TypeEventSystem::Register<EventType::ClearBall>(
            this, std::function<void(const EventType::ClearBall&)>([this](const EventType::ClearBall& e) {
                if (e.ballStyle == BallStyle::GunBall) ++guns;
            }));
        return AuthoredLevelRun::Play(path, bot);
    }
    int guns = 0;
};

TEST_F(WebGunLevel, WebsJumpGunsFireAndARecordedRunReplaysIdentically) {
    const std::string path = Level("WebGun_1");
    ObjectPool<CobwebFly>::Clear();  // no web is in the air between tests
    ActionManager::Instance().BeginRecord(1000);
    const LevelRunResult recorded = Play(path, true);
    const std::string record = ActionManager::Instance().RecordText();
    ExpectEndedByTheBot(recorded);
    EXPECT_GT(guns, 0);
    EXPECT_GT(ObjectPool<CobwebFly>::PooledCount(), 0u) << "no web jumped";

    ASSERT_TRUE(PrepareReplay(record));
    const LevelRunResult replayed = Play(path, false);
    ExpectSameRun(replayed, recorded);
}
}  // namespace
