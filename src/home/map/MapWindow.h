#pragma once
// The full-screen level map, opened from the explore page's map button over the home window
// (whose play button its current node taps): the map of the main levels with the player's
// progress. A level started from the map brings the map back when the player returns, and each
// showing plays the unlock the last level earned, if any.
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class LevelMap;

class MapWindow final : public BasePanel {
public:
    void OnClickClose() override;
    LevelMap* levelMap() const { return m_Map.Get(); }
    // A level was started from the map: the explore page shows the map again after it.
    static inline bool s_ReopenAfterLevel = false;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    plat::Handle<LevelMap> m_Map;
};
