#pragma once
// The birdcage: it holds four birds and shows a colour and a number. Cleared balls of that
// colour fly into it and the number counts down as its own flights arrive; at zero the cage breaks
// (the save-the-birds target drops by four) and the birds fly one after another to the level's
// target counter, each lowering the shown target by one. While its last ball flies, the level
// result waits.
#include <array>

#include "actors/BaseAdornment.h"
#include "core/TypeEventSystem.h"
#include "level/scene/CollectorFlights.h"
#include "platform/tween/Tween.h"

namespace EventType {
struct ClearBall;
struct BallFlyEnd;
}  // namespace EventType

class Birdcage final : public BaseAdornment {
public:
    enum class State : int { CLOSE = 0, OPEN = 1 };
    static constexpr int BirdCount = 4;
    // Logic frames from the break until the first bird leaves (one frame, then 0.2 s), between
    // two birds (0.1 s), and from a bird's leaving until it reaches the counter (its take-off
    // of 0.767 s and a flight of 1 s).
    static constexpr int FirstBirdFrames = 11;
    static constexpr int BirdSpacingFrames = 5;
    static constexpr int BirdFlightFrames = 88;
    // Logic frames from a bird's leaving until it tweets (its turn towards the counter).
    static constexpr int BirdTweetFrames = 21;

    Birdcage() : BaseAdornment("Birdcage") {}
    ~Birdcage() override {
        for (plat::Tween& t : m_BirdFlights) t.Kill();
    }

    void UpdateLogic() override;
    void Release() override;
    // The drawn flight, in 0.02 s steps: 0.5 s to turn upright, 0.767 s of take-off, then the 1 s
    // curve.
    static constexpr float kTurnFrames = 25;
    static constexpr float kTakeOffFrames = 38.35f;
    static constexpr float kCurveFrames = 50;

    void ClearBallCallback(const EventType::ClearBall& e);
    void BallFlyEndCallback(const EventType::BallFlyEnd& e);
    bool IsBroken() const { return m_Broken; }
    // The colour sign's sprite ("Birdcage_<colour>").
    const char* StyleSpriteName() const;

    State state = State::CLOSE;
    BallStyle needStyle = BallStyle::None;
    int remainNum = 0;
    int showRemainNum = 0;
    // Logic frames at which each bird reaches the counter (0: not flying).
    std::array<int, BirdCount> birdArrival{};
    // Logic frames at which each bird tweets (0: done or not due).
    std::array<int, BirdCount> birdTweet{};
    // The frame the colour and number plate goes (0: none).
    int topHideFrame = 0;
    CollectorFlights flights;
    // The birds' drawn flights: their tweens, perches, starting turns, the shared knee point and
    // the target, in the birds' parent space.
    std::array<plat::Tween, BirdCount> m_BirdFlights{};
    std::array<plat::Vector2, BirdCount> m_BirdFrom{};
    std::array<float, BirdCount> m_BirdTurn{};
    plat::Vector2 m_Knee{};
    std::array<plat::Vector3, BirdCount> m_Perch{};
    std::array<float, BirdCount> m_PerchTurn{};
    bool m_PerchKnown = false;
    plat::Vector3 m_BirdTarget{};
    // Whether bird i's tweet and its landing in the counter have been played and shown, by its
    // drawn flight or by the logic's clock, whichever came first.
    std::array<bool, BirdCount> m_TweetShown{};
    std::array<bool, BirdCount> m_LandShown{};

protected:
    void InitData() override;
    void Draw() override;

private:
    void Break(int now);
    void PlanBirdFlights();
    void StartBirdFlights();
    // Bird i, `e` steps of 0.02 s after it left its perch.
    void DrawBird(size_t i, float e);
    plat::GameObject* Bird(size_t i);
    void HideBird(size_t i);
    // Bird i tweets / lands in the counter: its sound and the counter's shown number, once.
    void ShowTweet(size_t i);
    void ShowLanding(size_t i);
    // Onto the top layer with its take-off animation: the drawn flight's start.
    void TakeOff(plat::GameObject* bird);
    void RefreshNum();
    void ShowChild(const char* name, bool shown);

    bool m_Broken = false;
    // Whether this cage holds the level result while its last ball flies.
    bool m_Holding = false;
    mutable char m_Sprite[24] = {};
    TypeEventUnregister<EventType::ClearBall> m_Clear;
    TypeEventUnregister<EventType::BallFlyEnd> m_FlyEnd;
};
