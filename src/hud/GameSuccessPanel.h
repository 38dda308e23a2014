#pragma once
#include <string>
// The panel that closes a won level: what the win brought (coins, keys, the league cup, the
// star-race stars, the win streak), then on the player's tap straight into the next level
// (main levels up to 8) or back home. Every figure was booked before it opened.
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "ui/ViewKinds.h"

class GameSuccessPanelData : public IUIData {
public:
    GameSuccessPanelData(int l, bool isNew) : level(l), isNewLevel(isNew) {}
    int level = 0;
    bool isNewLevel = false;
};

namespace plat {
class Transform;
}
class GameSetPos;

class GameSuccessPanel final : public BasePanel {
public:
    void OnClickClose() override;
    // How many reward items the row shows for the current level (coins always).
    static int ShowCount();
    // Which cup badge a streak shows: "" (none), "2_4", "5" or "10"; the same for star badges.
    static const char* CupBadge(int winning);
    static const char* StarBadge(int added);
    // Where the continue tap leads: the next level without passing home (main levels up to 8).
    static bool GoesStraightOn();

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnAnimatorIn() override;

private:
    // Where item `index` of a row of `showCount` sits (the layout table on the panel's root).
    plat::Vector2 RowPos(int showCount, int index) const;
    plat::Handle<GameSetPos> m_GameSetPos;
    plat::Transform* FindChild(const std::string& path) const;
    void SetResCount(const char* path, int count, int& index, int showCount);
    void ShowBadge(const char* root, const char* badge, int value);
};
