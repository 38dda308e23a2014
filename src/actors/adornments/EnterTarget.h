#pragma once
// The food theme's creature over an end hole, with a board of the foods it wants. Food rolling
// into the hole is eaten: a wanted one counts for the level's food target (once per board entry
// that wants it); rotten food fails the level while the creature is angry.
#include <string>
#include <vector>

#include "actors/BaseAdornment.h"

namespace plat {
class Transform;
}

class EnterTarget final : public BaseAdornment {
public:
    static constexpr int FoodBase = 134;  // an entry's subType + 134 is the food's ball style
    static constexpr int RefusalFrames = 45;

    EnterTarget() : BaseAdornment("EnterTarget") { m_ItemList.reserve(8); }

    // Shows the target's template under the end hole it belongs to.
    void Attach(GameData* data, plat::Transform* hole);
    void SetTargetInfo(const EnterTargetInfo& info, Path* path, int r);
    void PlayAnim(const std::string& name, bool isLoop);
    bool IsClearBall(int style) const;
    // Rotten food while angry; with isAnim the refusal plays (at most once per 45 frames).
    bool isNoLikeFood(int style, bool isAnim);
    // A food ball fell into the hole.
    void ClearBallCallbackPath(int style);
    // The end of an "eat" loop: go on eating while food still rolls towards this hole.
    void state_Complete();
    void Release() override;

    // Where board item k of n sits, and how wide a board of n items is.
    static float ItemX(int k, int n) { return 46.0f - 46.0f * n + 92.0f * k; }
    static float BoardWidth(int n) { return 92.0f * n + 28; }

    bool enterTargetOpen = false;
    bool angerOpen = false;
    std::string animationName;
    EnterTargetInfo enterTargetInfo;
    Path* path = nullptr;

protected:
    std::string TemplateAddress() const override {
        return "Assets/Arts/Prefabs/Scene/Adornment/EnterTarget.prefab";
    }

private:
    std::vector<plat::Handle<plat::GameObject>> m_ItemList;
};
