/*
 * Declares the shared lists of asset addresses, plus one of bare ball sprite names; callers get
 * const references and must copy a list to change it.
 */
#pragma once
// Fixed address lists walked by the start-up loading.
#include <string>
#include <vector>

class AssetGroup {
public:
    static const std::vector<std::string>& UIPrefabAddresses();     // 17
    static const std::vector<std::string>& UISpritesAddresses();    // 55
    static const std::vector<std::string>& ScenePrefabAddresses();  // 31
    static const std::vector<std::string>& SceneSpriteAddresses();  // 32
    static const std::vector<std::string>& BallSpritesNames();      // 6
};
