#pragma once
// The ball pot beside a track: throws a counted number of coloured balls, one every 5 s, onto
// its point of the track, shows how many are left, hints the next colour 100 frames before each
// throw, and breaks 35 frames after its last throw was due. It starts counting when the level
// starts playing; the throw lands a fixed number of logic frames into its throwing animation.
#include <string>

#include "actors/BaseAdornment.h"
#include "core/BallVo.h"
#include "platform/engine/Math.h"

class Path;

class SpotOutBall final : public BaseAdornment {
public:
    static constexpr int ThrowEveryFrames = 250;
    static constexpr int LastThrowFrames = 35;
    static constexpr int HintLeadFrames = 100;
    static constexpr int NoHint = 5000;
    static constexpr int ThrowEventFrames = 10;  // the throw's moment in the "animation" clip

    SpotOutBall() : BaseAdornment("SpotOutBall") { m_CountText.reserve(12); }

    void OutBallInitData(Path* path, float progress, int param1, int param2, int param3, int param4) override;
    void UpdateLogic() override;
    void Release() override;

    // The count text's turn for an adornment rotation r (whole degrees).
    static float TextRotation(int r);
    // The hint colour of a thrown style (alpha aside).
    static plat::Vector3 HintColour(BallStyle style);

    const char* Animation() const { return m_Anim; }

    Path* ownerLine = nullptr;
    int startHz = 0;
    int color = 0;
    int ballCount = 0;
    plat::Vector3 targetPos{};
    int nextFrame = 0;
    int effFrame = 0;
    bool isOne = true;
    BallStyle ballStyle = BallStyle::Orange;
    // The logic frame the pending throw lands in (-1: none).
    int throwFrame = -1;

protected:
    void InitData() override;

private:
    void Throw();
    void ChooseColour();
    void ShowCount();
    void TurnText();
    void ShowHint(bool shown);
    void PlayAnim(const char* name);
    const char* m_Anim = "normal";
    std::string m_CountText;
};
