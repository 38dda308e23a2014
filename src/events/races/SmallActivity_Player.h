#pragma once
// One player's row in the small-activity window's race blocks: place, avatar, name and progress
// towards the race's target, the player's own row set apart.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "rankings/RankingEntries.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

class SmallActivity_Player final : public plat::Component {
public:
    enum Type { Sea = 0, Mine = 1, Frog = 2 };

    plat::Handle<plat::Image> backgroundImg, rankBackgroundImg, progressBoxImg, headIconImg, headIconBoxImg;
    plat::Handle<plat::Text> rankTMP, nameTMP, progressTMP;

    void Bind();
    void Initialize(const SeaMissionRankingInfo& info, int rank, bool isMe, int type);
    static std::string ProgressText(const SeaMissionRankingInfo& info, bool isMe, int type);
};
