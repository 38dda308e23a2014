#pragma once
// The part shared by the rows of the event ranking lists (the room races and the star race):
// place with its medal, avatar, name, score box and the place's prize box, and the own-row look.
// Each race's row fills them from its own kind of entry.
#include <string>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "rankings/Item_RankBase.h"

class AssetContainer;
class HeadPortrait;

class Item_EventRankRow : public Item_RankBase {
public:
    plat::Handle<AssetContainer> assetContainer;
    plat::Handle<HeadPortrait> headPortrait;
    bool isMeLook = false;
    bool tempCanvas = false;  // the row has its own drawing layer (pinned)

    int rankIndex() const { return _rank; }
    bool IsMe() const override { return isMeLook; }
    // The entry is the player's own.
    virtual bool IsOwnEntry() const = 0;
    void RefreshPassPortState(int nameIndex);

    std::string ScoreText() const;
    bool PrizeShown() const;

protected:
    // Finds the prize box and makes the avatar, once.
    void Bind();
    // The place text, with a medal for places 1 to 3.
    void ShowPlace(int rank);
    // The own look (green row, white score, the pass's name colour) or the other one.
    void ShowLook(bool isMe, plat::Color otherScore);
    // The player's profile name and avatar on the own entry, the entry's otherwise.
    void ShowName(const std::string& entryName);
    void ShowHead(int headId, int headFrameId);

    int _rank = 0;

private:
    bool m_Bound = false;
};
