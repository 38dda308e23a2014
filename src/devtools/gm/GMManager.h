#pragma once
// The debug object: one per scene, active only in the SDK's debug mode. Its fixed cheats (coins,
// level jumps, forced level results, resets) are bound to its own buttons, choices and number
// rows; its "GM" button shows and hides the debug command panel.
#include "core/MSingleton.h"

namespace plat {
class Transform;
class GameObject;
}  // namespace plat
class InputAndButton;

class GMManager final : public MSingleton<GMManager> {
public:
    static constexpr const char* kAddress = "Assets/Arts/Prefabs/UI/GMManager.prefab";

    // Makes the debug object from its template under `parent`, binds its controls and hands its
    // panel to the app entry; then sets it active exactly in the SDK's debug mode.
    static GMManager* Create(plat::Transform* parent);
    void Start();

    // The debug panel object (the child "GMPanel").
    plat::GameObject* Panel() const;

    void ClearData();
    void JumpCurLevel();
    void JumpToLevel(const InputAndButton& row);
    void UnLockAllLevel();
    void AddActvityProgress();
    void EventJumpToLevel(const InputAndButton& row);
    void LevelSuccess();
    void LevelFail();
    void Get3Star();
    void CompleteDailyMission();
    void GetShanDian();
    void GetCoin();
    void GetWinning();
    void GetRanking();
    void AddTreasureExp();
    void OnChangeDiffict(int index);
    void OnChangeIsLocalTime(int index);
    void PassportEnd();
    void UpdateMainUI();
    void ClearCloudAndLocal();
    void OnClick_OpenGM();

    // The level jump of the "关卡" command and of the number row: n is the level to play next.
    static void JumpToLevelNumber(int n);
    // The event chapter of the number row's choice t: chapter 5 is skipped.
    static int EventChapter(int t) { return t <= 4 ? t : t + 1; }
    // Hides the debug panel when it is shown (commands that change the screens under it).
    static void HidePanel();

private:
    void Bind();
};
