#pragma once
// The path sampler of the homing sprite flight: a six-point Bezier from the start to a target
// that may move, sampled by arc length, travelled at a speed that keeps growing.
#include <array>
#include <vector>

#include "platform/engine/Math.h"

class NewSpriteFlyAnimation {
public:
    static constexpr int kSamples = 101;
    float accSpeed = 1000;  // units per second squared
    std::array<plat::Vector2, kSamples> samplePositions{};
    std::array<float, kSamples> lengths{};  // cumulative arc length at each sample
    float moveProgress = 0;                 // fraction of the path already travelled
    float curSpeed = 500;                   // units per second
    std::vector<plat::Vector2> controlPoints;

    void Reset();
    // The next point: the path is built on the first step; later steps move its end onto the
    // target. The speed grows by accSpeed x deltaTime before the step.
    plat::Vector2 Fly(plat::Vector2 startPosition, plat::Vector2 targetPosition, float heightDir,
                      float deltaTime);
    static std::vector<plat::Vector2> GetBesierControlPoints(plat::Vector2 startPosition,
                                                             plat::Vector2 targetPosition, float heightDir);
    static std::vector<plat::Vector2> GetNextBesierControlPoints(
        plat::Vector2 startPosition, plat::Vector2 targetPosition,
        const std::vector<plat::Vector2>& preControlPoints);
    // Samples the curve and moves along it by curSpeed x frameDelta; the target once past the end.
    plat::Vector2 SampleBesierPoint(const std::vector<plat::Vector2>& points, plat::Vector2 targetPosition,
                                    float frameDelta);
    static plat::Vector2 NextFly() { return {1, 1}; }
    static float GetHeightDir(float startY, float targetY) { return startY >= targetY ? 1.0f : -1.0f; }

private:
    std::vector<int> m_Row;
};
