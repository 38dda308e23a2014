#pragma once
// A stepping stone of the drift ship's row (three kinds, styles 140-142): made and placed by its
// ship under the ship's "Stone" part, never by the level's own list, so it gets no logic calls.
// When the ship sets sail the stone plays its dust and its sinking animation.
#include <string>

#include "actors/BaseAdornment.h"

class DriftStone final : public BaseAdornment {
public:
    // kind 0, 1, 2: "Stones1", "Stones2", "Stones3".
    explicit DriftStone(int kind);
    static const char* ClassFor(int kind);

    void PlayAnimatorEffect() override;
    void Release() override;

    int Kind() const { return m_Kind; }
    bool Sailed() const { return m_Sailed; }

protected:
    void InitData() override;
    void Draw() override;
    std::string TemplateAddress() const override;

private:
    void StopDust();
    int m_Kind = 0;
    bool m_Sailed = false;
};
