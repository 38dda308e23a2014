#pragma once
// What the main window shows until the home screen exists: the game's title, the player's
// current level, lives and coins, and a Play button that starts that level. The app flow opens
// it where the main window opens and closes it while a level plays.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace plat {
class Text;
}

class HomePlaceholder final : public plat::Component {
public:
    // Builds the placeholder under an interface parent, hidden; it registers itself.
    static HomePlaceholder* Create(plat::Transform* parent);
    static void Open();
    static void Close();
    static bool IsOpen();
    static HomePlaceholder* Instance() { return s_Instance.Get(); }

    void Awake() override;
    void Update(float) override;
    // Rewrites the level, lives and coins lines.
    void Refresh();

private:
    static inline plat::Handle<HomePlaceholder> s_Instance;
    plat::Handle<plat::Text> m_Level;
    plat::Handle<plat::Text> m_Assets;
    int m_Frames = 0;
};
