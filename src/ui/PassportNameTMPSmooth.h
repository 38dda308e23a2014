#pragma once
// A player's name in the colour and glint of the name style the battle pass gives (0 plain,
// 1 and 2 the pass's styles). Style 0 wears the plain material itself and never moves; other
// styles get this name's own copy of their material, whose glint sweeps like TMPSmooth's.
// Without styles from the template the plain style keeps the text's own colour and the pass's
// styles are blue and purple.
#include <map>
#include <vector>

#include "fx/MaterialProps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class Text;
}

class PassportNameTMPSmooth final : public plat::ComponentT<PassportNameTMPSmooth> {
public:
    struct FontConfig {
        plat::Color color = plat::Color::white();
        MaterialProps material;
    };
    PassportNameTMPSmooth() = default;
    PassportNameTMPSmooth(const PassportNameTMPSmooth& o)
        : ComponentT(o), speedX(o.speedX), fontConfigs(o.fontConfigs) {}

    float speedX = 1;
    std::vector<FontConfig> fontConfigs;

    void Deserialize(const nlohmann::json& props) override;
    void Awake() override;
    void Update(float deltaTime) override;

    // The name's style: its colour and material. An index without a style is taken as 0.
    void SetIndex(int index);
    int Index() const { return index; }
    void UpdateSmoothSpeed();
    // Gives a name text its style, adding the component when the text has none.
    static void ShowStyle(plat::Text* name, int index);
    // The style of a name row: the player's own from the pass, a rival's as listed.
    static int RowIndex(bool isMe, int listedIndex);
    // The material of the current style (nullptr without styles).
    MaterialProps* curSmoothMaterial();

private:
    void EnsureConfigs();
    plat::Handle<plat::Text> tmp;
    std::map<int, MaterialProps> materialDict;
    int index = 0;
};
