#pragma once
// The stars a chapter earned fly into its star counter, and up to three of the battle pass's
// kept exp move into the pass (SaveData).
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "core/TimerManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace plat

class LevelWindowStar final : public plat::Component {
public:
    // Lets templates carry the component (the screens that show chapter stars register it).
    static void Register();
    LevelWindowStar() = default;
    LevelWindowStar(const LevelWindowStar& o)
        : plat::Component(o),
          m_NumPath(o.m_NumPath),
          m_ContainerPath(o.m_ContainerPath),
          m_IconPath(o.m_IconPath) {}
    std::unique_ptr<plat::Component> Clone() const override {
        return std::make_unique<LevelWindowStar>(*this);
    }
    // The template names its parts by path below the component's object: "starNumText",
    // "starContainerTrans", "starIconImg"; they are bound when it wakes.
    void Deserialize(const nlohmann::json& j) override;
    void Awake() override;

    plat::Handle<plat::Text> starNumText;
    plat::Handle<plat::Transform> starContainerTrans;
    plat::Handle<plat::Image> starIconImg;
    std::vector<plat::Handle<plat::GameObject>> starGoLst;

    void InitData(int curTheme, int levelCount);
    void CollectThreeStar(int curTheme, int levelCount);
    static void AddLevelChestExp();
    // Moves addExp exp into the pass; a full level levels the pass up.
    static void SaveData(int addExp);
    void CalculateStar(int) {}

    void OnDestroy() override { m_Timers.clear(); }

private:
    std::vector<TimerHandle> m_Timers;
    std::string m_NumPath, m_ContainerPath, m_IconPath;
};
