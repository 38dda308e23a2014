#include "fx/FiveWinsAnimation.h"

#include <algorithm>
#include <array>

#include "core/EngineSystem.h"
#include "core/Log.h"
#include "fx/SoundManager.h"
#include "platform/engine/Engine.h"

namespace {
EngineSystem s_Step;
}  // namespace

FiveWinsAnimation& FiveWinsAnimation::Instance() {
    static FiveWinsAnimation a;
    return a;
}

void FiveWinsAnimation::Install() {
    s_Step.Ensure(
        plat::FramePhase::Routines, [] { Instance().Step(plat::Time::deltaTime()); },
        [] { Instance().m_Sequences.clear(); });
}

BallStyle FiveWinsAnimation::PropStyle(int i) {
    static constexpr std::array<BallStyle, 3> kKinds = {BallStyle::GainBomb, BallStyle::GainRocket,
                                                        BallStyle::Boomerang};
    return kKinds[static_cast<size_t>(i) % kKinds.size()];
}

int FiveWinsAnimation::ChestNumber(int winCount) {
    return std::clamp(winCount, 1, 5);
}

void FiveWinsAnimation::Move(int winCount, std::vector<plat::Vector3> targetPositions,
                             ChangeBallFunc changeBallFunc, std::function<void()> completeleFunc,
                             std::function<void()> showBallFunc, const void* owner) {
    Install();
    const int props = ChestNumber(winCount);
    const int jumps = std::min(props, static_cast<int>(targetPositions.size()));
    if (jumps < props) Log::E("连胜宝箱目标不足：", jumps, "/", props);
    Sequence s;
    s.owner = owner;
    s.cues.push_back({0, [] { SoundManager::PlayAudioEffect("WinningStreakIn"); }});
    float t = kChestIn;
    for (int i = 0; i < jumps; ++i) {
        s.cues.push_back({t + kPropLift, [] { SoundManager::PlayAudioEffect("Booster_Throw2"); }});
        s.cues.push_back({t + kPropLift + kTotalTime, [changeBallFunc, i] {
                              SoundManager::PlayAudioEffect("CollectHit");
                              if (changeBallFunc) changeBallFunc(i, PropStyle(i));
                          }});
        t += kPropGap;
    }
    t += kBeforeShow;
    s.cues.push_back({t, std::move(showBallFunc)});
    // The last landing comes after the show; the chest leaves once every prop has landed.
    t = std::max(t + kChestOut,
                 kChestIn + static_cast<float>(std::max(jumps - 1, 0)) * kPropGap + kPropLift + kTotalTime);
    s.cues.push_back({t, std::move(completeleFunc)});
    std::stable_sort(s.cues.begin(), s.cues.end(), [](const Cue& a, const Cue& b) { return a.at < b.at; });
    m_Sequences.push_back(std::move(s));
}

void FiveWinsAnimation::StopAll(const void* owner) {
    std::erase_if(m_Sequences, [owner](const Sequence& s) { return s.owner == owner; });
}

bool FiveWinsAnimation::IsPlaying(const void* owner) const {
    return std::any_of(m_Sequences.begin(), m_Sequences.end(),
                       [owner](const Sequence& s) { return s.owner == owner; });
}

void FiveWinsAnimation::Step(float dt) {
    // Collect the due cues first: a callback may start or stop sequences.
    std::vector<std::function<void()>> due;
    for (Sequence& s : m_Sequences) {
        s.time += dt;
        while (s.next < s.cues.size() && s.cues[s.next].at <= s.time)
            due.push_back(std::move(s.cues[s.next++].fn));
    }
    std::erase_if(m_Sequences, [](const Sequence& s) { return s.next >= s.cues.size(); });
    for (auto& fn : due)
        if (fn) fn();
}
