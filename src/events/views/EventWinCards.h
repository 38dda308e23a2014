#pragma once
// The boss-card draw: three face-down cards; the tapped one turns to a boss card drawn with fixed
// odds (40 % the bomb, 30 % each the boomerang and the rocket), the others to the two remaining
// kinds, and the drawn card joins the cards the Boss event's levels start with. A tap after the
// draw closes the panel.
#include <functional>
#include <vector>

#include "core/Timer.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

namespace plat {
class Image;
}

class EventWinCardsData : public IUIData {
public:
    explicit EventWinCardsData(std::function<void()> action = {}) : action(std::move(action)) {}
    std::function<void()> action;
};

class EventWinCards final : public BasePanel {
public:
    // The kind drawn at a position 0..9 of the ten-entry draw table.
    static int KindAt(int position);
    static std::string FacePicture(int kind);

    void Card1() { Tap(0); }
    void Card2() { Tap(1); }
    void Card3() { Tap(2); }
    void RandomCard();
    void OnClickClose() override;

    bool Drawn() const { return !OnClickCarid; }
    bool Closable() const { return isClose; }
    int DrawnKind() const { return m_Kind; }
    // The picture each card shows, in card order.
    std::vector<std::string> Faces() const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Tap(int i);
    void SetFace(int card, const std::string& name);

    std::vector<plat::Handle<plat::Image>> m_Cards;
    bool OnClickCarid = true;
    int index = 0;
    bool isClose = false;
    int m_Kind = -1;
    std::function<void()> m_CloseAction;
    std::vector<TimerHandle> m_Timers;
};
