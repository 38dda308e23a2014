#pragma once
// Ball skins (sorted frames of one sprite sheet each, by skin name or by style and clear style)
// and the shared grey material. Skins load on first request and stay for the run.
#include <string>
#include <unordered_map>
#include <vector>

#include "app/Sprite.h"

class AssetPreload {
public:
    static inline std::unordered_map<std::string, std::vector<SpriteRef>> BallSkinDict;
    static inline int assetLoadProgress = 0;
    static inline int assetLoadLength = 0;

    // The grey image material's address, loaded on first use.
    static const std::string& imageGreyMat();

    static const std::vector<SpriteRef>& GetBallSkinName(const std::string& skinName);
    // Frame spriteIndex, or frame 0 past the end; none for a sheet without frames.
    static SpriteRef GetBallSkinName(const std::string& skinName, int spriteIndex);
    static const std::vector<SpriteRef>& GetBallSkin(int style, int clearStyle);
    static SpriteRef GetBallSkin(int style, int clearStyle, int spriteIndex);
    // "7" for style 7 with clear style 7, "3_5" for style 3 with clear style 5.
    static std::string SkinName(int style, int clearStyle);

    static void Reset();
};
