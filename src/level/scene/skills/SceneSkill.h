#pragma once
// A level-wide behaviour that is not a scene object: the scene-skill element keeps it in a list,
// steps it in the logic phases while the level is played and releases it with the level.
class GameData;

enum class SceneSkillStyle : int { ButterSkill = 0, NinjaDog = 1 };

class SceneSkill {
public:
    virtual ~SceneSkill() = default;

    // Stores the kind and the owner, then runs the kind's own set-up.
    void InitData(GameData* playerData_, SceneSkillStyle style_) {
        style = style_;
        playerData = playerData_;
        InitData();
    }
    SceneSkillStyle Style() const { return style; }
    void SetStyle(SceneSkillStyle s) { style = s; }

    virtual void InitData() {}
    virtual void Release() {}
    virtual void UpdateLogic() {}
    virtual void LateUpdateLogic() {}
    virtual void UpdateRender() {}

    GameData* playerData = nullptr;

protected:
    SceneSkillStyle style = SceneSkillStyle::ButterSkill;
};
