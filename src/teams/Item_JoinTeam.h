#pragma once
// A row of the join tab: a team's badge, name and member count, and its button: "view" opens
// the team's information popup, "pending" (grey) only reminds that an application waits.
#include <memory>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "guild/GuildProto.h"
#include "platform/engine/Handle.h"
#include "teams/LoopItem.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

class Item_JoinTeam final : public LoopItem {
public:
    Item_JoinTeam() = default;
    Item_JoinTeam(const Item_JoinTeam& o) : LoopItem(o), guildInfo(o.guildInfo) {}
    std::unique_ptr<plat::Component> Clone() const override { return std::make_unique<Item_JoinTeam>(*this); }

    plat::Handle<plat::Image> teamIconImg, btnBackgroundImg;
    plat::Handle<plat::Text> nameTMP, progressTMP, btnTMP;
    gp::GuildInfo guildInfo;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Initialized(const gp::GuildInfo& info);
    void UpdateLangUage(const EventType::UpdateLangUage&);
    void OnClick_View();

private:
    void Bind();
    void UpdateButton();
    bool m_Bound = false;
    TypeEventUnregister<EventType::UpdateLangUage> m_Lang;
};
