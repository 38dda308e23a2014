#pragma once
// The popup of lives given by teammates: one row per gift waiting in the player's team data;
// tapping a row collects one life, which flies to the home screen's lives bar while the gift
// leaves the list and is deleted on the guild service. Without gifts it says so, and a player
// without a team is pointed to the shop's team offers by its "join" button.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Canvas.h"
#include "ui/ViewKinds.h"

class LoopItemScroll;
class HelpLife;
namespace plat {
class GameObject;
class Text;
}  // namespace plat

class HelpLifePanel final : public BasePanel {
public:
    static constexpr int kTopBarSortingOrder = 38;
    void OnClickClose() override;
    HelpLife* GetHelpLife() const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;
};

class HelpLife final : public plat::ComponentT<HelpLife> {
public:
    HelpLife() = default;
    HelpLife(const HelpLife& o) : plat::ComponentT<HelpLife>(o) {}

    plat::Handle<plat::Text> lifeCountTMP;
    plat::Handle<plat::GameObject> teamContent, NoTeamContent, NoFreeLivesContent, FreeLivesContent;
    plat::Handle<LoopItemScroll> scrollRect;

    void Awake() override;
    void OnOpen();
    void RemoveHelpInfo(int index);
    void OnClick_Join();
    void OnClick_Close();

    // The home top bar gets a sorting canvas of its own while lives fly to it over this popup;
    // the popup's close takes it away again.
    static void AddTopBarSorting();
    static void RemoveTopBarSorting();
    static inline plat::Handle<plat::Canvas> s_TopBarCanvas;

private:
    void Bind();
    bool m_Bound = false;
};
