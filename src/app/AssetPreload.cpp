/*
 * Keeps the sorted frames of ball skins in a dictionary by skin name, loading a sheet through
 * AssetLoader on its first request. The overloads that take styles build the name with SkinName
 * and pass it on, and those that take an index pick one frame from the list.
 */
#include "app/AssetPreload.h"

#include "app/AssetLoader.h"
#include "app/Global.h"
#include "core/UtilsString.h"

const std::string& AssetPreload::imageGreyMat() {
    static const std::string kPath = "Assets/Arts/Materials/UIMat/image_grey_mat.mat";
    static bool loaded = false;
    if (!loaded) {
        // The returned sprite is dropped; callers get the path alone.
        AssetLoader::LoadObject<Sprite>(kPath);
        loaded = true;
    }
    return kPath;
}

std::string AssetPreload::SkinName(int style, int clearStyle) {
    if (style == clearStyle) return std::to_string(style);
    return UtilsString::ConcatKey({std::to_string(style), std::to_string(clearStyle)});
}

const std::vector<SpriteRef>& AssetPreload::GetBallSkinName(const std::string& skinName) {
    auto it = BallSkinDict.find(skinName);
    // A missing sheet is stored as an empty list, so it is not tried again until Reset. References
    // into an unordered_map survive later insertions, which keeps earlier results valid as skins
    // are added.
    if (it == BallSkinDict.end())
        it =
            BallSkinDict
                .emplace(skinName,
                         AssetLoader::LoadMultipleSprites(Global::Path(Global::BallSkinSpritePath, skinName)))
                .first;
    return it->second;
}

SpriteRef AssetPreload::GetBallSkinName(const std::string& skinName, int spriteIndex) {
    const auto& frames = GetBallSkinName(skinName);
    if (frames.empty()) return nullptr;
    // Negative indexes are caught before the cast, which would turn them into huge values. With
    // six frames, index 7 or -1 gives frame 0.
    if (spriteIndex < 0 || static_cast<size_t>(spriteIndex) >= frames.size()) return frames[0];
    return frames[spriteIndex];
}

const std::vector<SpriteRef>& AssetPreload::GetBallSkin(int style, int clearStyle) {
    return GetBallSkinName(SkinName(style, clearStyle));
}

SpriteRef AssetPreload::GetBallSkin(int style, int clearStyle, int spriteIndex) {
    return GetBallSkinName(SkinName(style, clearStyle), spriteIndex);
}

void AssetPreload::Reset() {
    // This ends the life of the lists handed out by reference; a SpriteRef that was copied keeps
    // its sprite.
    BallSkinDict.clear();
    assetLoadProgress = assetLoadLength = 0;
}
