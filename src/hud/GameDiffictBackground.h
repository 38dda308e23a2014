#pragma once
// The difficulty skin of the game window and the level's panels: pictures, text faces and text
// colours chosen by the level's difficulty (0 normal, 1 hard, 2 super hard). The template lists
// the children it dresses, by path from its own object.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class GameDiffictBackground final : public plat::ComponentT<GameDiffictBackground> {
public:
    struct BackgroundInfo {
        std::string backgroundImg;               // path of the image
        std::vector<std::string> backgroundSps;  // its sprite by difficulty
    };

    GameDiffictBackground() = default;
    GameDiffictBackground(const GameDiffictBackground&) = default;

    std::vector<BackgroundInfo> backgroundInfos;
    // The face of the texts of `tmps` by difficulty (no text materials in the renderer: a
    // material stands as its face colour).
    std::vector<plat::Color> fontMaterial;
    std::vector<std::string> tmps;
    std::vector<std::string> colorTMPs;
    std::vector<plat::Color> colors;

    // Applies the skin of difficulty d; entries missing for d are left as they are (logged).
    void Initialize(int diffict);
    int Applied() const { return m_Applied; }
    void Deserialize(const nlohmann::json& props) override;

private:
    int m_Applied = -1;
};
