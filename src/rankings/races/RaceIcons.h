#pragma once
// The home icons of the four room and group races on the explore page. Each decides by itself
// whether it is shown and shows the player's place, the count-down (or the end text), a red dot
// while a free game waits and a reward-ready marker once an ended round earns a prize; a tap opens
// the race's ranking panel. RaceEventIcons is the explore page's column that holds them.
#include <string>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "rankings/races/RankingItemType.h"

class RaceBinding;
namespace plat {
class GameObject;
}

class RaceIcon : public plat::Component {
public:
    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    void PlayAnimationIn();
    void OnClick();
    void RefreshPerSecond(const EventType::RefreshPerSecond& = {});
    void DataChange();
    void ShowShakeEffect();
    void AnimatirPlayed();

    const RaceBinding& race() const;
    std::string PlaceText() const;
    std::string TimeText() const;
    bool RedPointShown() const;
    bool OpenShown() const;

protected:
    explicit RaceIcon(RankingItemType kind) : m_Kind(kind) {}
    virtual void Listen() = 0;
    virtual void Unlisten() = 0;

private:
    RankingItemType m_Kind;
    bool m_Bound = false;
    TypeEventUnregister<EventType::RefreshPerSecond> m_OnSecond;
};

template <class E, RankingItemType K>
class RaceIconOf : public RaceIcon {
public:
    RaceIconOf() : RaceIcon(K) {}

protected:
    void Listen() override { m_On = TypeEventSystem::Register<E>(this, &RaceIconOf::On); }
    void Unlisten() override { m_On = {}; }

private:
    void On(const E&) { DataChange(); }
    TypeEventUnregister<E> m_On;
};

class ChristmasIcon final
    : public RaceIconOf<EventType::ChristmasRankingDataChange, RankingItemType::Christmas> {};
class ClownIcon final : public RaceIconOf<EventType::ClownRankingDataChange, RankingItemType::Clown> {};
class MinerFloatingIcon final : public RaceIconOf<EventType::MinerRankingDataChange, RankingItemType::Miner> {
};
class MoleIcon final : public RaceIconOf<EventType::MoleRankingDataChange, RankingItemType::Mole> {};

class StarRankingIcon;

class RaceEventIcons final : public plat::Component {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/UI/RaceEventIcons.prefab";
    // Puts the column on the explore page (once) and binds its icons.
    static RaceEventIcons* AttachTo(plat::GameObject* explorePage);
    // The column of the explore page that is shown, none before the home screen exists.
    static RaceEventIcons* Find();
    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }

    // Every icon re-initialises (the explore page opens or shows again).
    void InitializeAll();
    RaceIcon* Icon(RankingItemType kind) const;
    StarRankingIcon* starIcon() const { return m_Star.Get(); }

private:
    void Bind();
    plat::Handle<RaceIcon> m_Icons[4];
    plat::Handle<StarRankingIcon> m_Star;
};
