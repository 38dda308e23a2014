#pragma once
// The key button of the explore page: the keys collected towards the next key box. After a
// level the won keys fly in and are counted up; a full box shakes the button and is then opened
// in the chest panel, one box after the other while enough keys remain.
#include <string>
#include <vector>

#include "core/TimerManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Animator;
class Image;
class Text;
class Transform;
}  // namespace plat

class MainLevelKeyBtn final : public plat::Component {
public:
    static constexpr float minProgress = 0.132f;
    static constexpr float maxProgress = 0.888f;
    // "add{n}_An" for 1..7, else "add8_An".
    static std::string GetAddAnimationName(int count);
    // Keys needed for box b (rows in table order; the last row once b passes the end).
    static int KeysFor(int box);
    static std::vector<int> RewardsFor(int box);

    void InitData();
    bool GetAniBool() const;
    void AddProgress();
    bool IsReward() const;
    void GetReward();
    void OnClick();
    int ShownKeys() const { return curExp; }
    std::string CountText() const;

    void Awake() override;
    void OnDestroy() override { m_Timers.clear(); }

private:
    void CountUp(int from, int temp);
    void Fill(float t, bool tween);

    plat::Handle<plat::Image> progressImg;
    plat::Handle<plat::Text> addCountTx;
    plat::Handle<plat::Text> countTx;
    plat::Handle<plat::Animator> animator;
    plat::Handle<plat::Transform> boxTransform;
    int curExp = 0;
    int maxCurExp = 0;
    int UIMaxCurExp = 0;
    int tempNum = 0;
    std::vector<TimerHandle> m_Timers;
};
