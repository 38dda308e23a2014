#pragma once
// The cat beside a track: every 8 s it taps the balls at its point of the track and wraps each in
// yarn (a wool ball that remembers the ball it replaced); a wool ball tapped again only renews
// what it wraps. It starts counting when the level starts playing. The tap lands a fixed number
// of logic frames into its "hit" animation, so it does not wait on drawing.
#include <vector>

#include "actors/BaseAdornment.h"
#include "platform/engine/Math.h"

class BaseBall;
class Path;

class CatTapTheBall final : public BaseAdornment {
public:
    static constexpr int TapEveryFrames = 400;
    static constexpr int LastTapFrames = 35;
    static constexpr int HitEventFrames = 10;  // the tap's moment in the "hit" animation
    static constexpr float Reach = 41;

    CatTapTheBall() : BaseAdornment("CatTapTheBall") { targetBallList.reserve(4); }

    void OutBallInitData(Path* path, float progress, int param1, int param2, int param3, int param4) override;
    void UpdateLogic() override;
    void Release() override;

    const char* Animation() const { return m_Anim; }

    Path* ownerLine = nullptr;
    int startHz = 0;
    int ballCount = 99999;
    plat::Vector3 targetPos{};
    int nextFrame = 0;
    bool isOne = true;
    std::vector<BaseBall*> targetBallList;
    // The logic frame the pending tap lands in (-1: none).
    int tapFrame = -1;

protected:
    void InitData() override;

private:
    void Tap();
    void Wrap(BaseBall* old);
    void PlayAnim(const char* name, bool thenIdle);
    const char* m_Anim = "idle";
};
