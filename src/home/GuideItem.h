#pragma once
// The looping demo scene of one new element, placed behind its model on the intro card and in
// the element list: a short chain of balls rolls along a curve with the element riding in it,
// a ball is shot into the chain beside the element, and the hit bursts. Its template is the one
// of the guide folder named after LevelManager::guidePanelType when the demo is made (every
// element the intro cards list has one; any other element shows the shared demo). The demo's
// child objects are its effects, restarted one by one on the events of the model's animation.
// Each showing makes its own demo (the element differs); releasing one destroys it.
#include <memory>
#include <string>
#include <vector>

#include "core/FrameObject.h"
#include "platform/engine/Handle.h"

class GuideItem final : public FrameObject {
public:
    // A new demo of LevelManager::guidePanelType.
    static std::unique_ptr<GuideItem> Get();
    // Destroys the demo's scene object and the demo.
    static void Release(std::unique_ptr<GuideItem>& item);
    // The template of a type's demo: "Assets/Arts/Prefabs/Guide/<type>/GuideItem.prefab".
    static std::string AddressOf(int type);
    static constexpr const char* kSharedAddress = "Assets/Arts/Prefabs/Guide/GuideItem.prefab";
    // Where the model's stand-in animation restarts each effect, in seconds into one loop of
    // kLoopSeconds: the chain as the loop begins, the hit and its sparkle as the shot lands.
    static constexpr float kLoopSeconds = 2.0f;
    static constexpr float kBeats[] = {0.02f, 1.0f, 1.15f};

    // The demo's child objects in child order.
    void CollectEffects(std::vector<plat::Handle<plat::GameObject>>& out);
    int Type() const { return m_Type; }

    // Deactivates and activates an effect again, so that it plays from its start.
    static void Restart(plat::GameObject* effect);

protected:
    void OnInit() override;
    void Awake() override;

private:
    int m_Type = 0;
};
