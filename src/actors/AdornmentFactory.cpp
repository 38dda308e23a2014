/*
 * Turns style numbers into class names, class names into adornment objects, and recycles those
 * objects. A style goes through ClassForStyle or OutBallClassForStyle, and the resulting name goes
 * to Get, which hands out a returned object of that name or has Make build one. m_All owns what
 * Get builds, while m_Free holds plain pointers to the idle ones, grouped by name. Return puts an
 * object back under its own className, so reuse depends on that name being equal to the one Get
 * was asked for.
 */
#include "actors/AdornmentFactory.h"

#include <algorithm>

#include "actors/BaseAdornment.h"
#include "actors/adornments/Adornment.h"
#include "actors/adornments/AdornmentKinds.h"
#include "actors/adornments/Alchemy.h"
#include "actors/adornments/BlinkDecoration.h"
#include "actors/adornments/BreadMake.h"
#include "actors/adornments/EnterHole.h"
#include "actors/adornments/EnterTarget.h"
#include "actors/adornments/ExitHole.h"
#include "actors/adornments/Landmine.h"
#include "actors/adornments/SceneSnow.h"
#include "actors/adornments/ScreenEffectSand.h"
#include "actors/adornments/SeaGrass.h"
#include "actors/adornments/TemplateDecoration.h"
// Blockers and collectors.
#include "level/scene/Birdcage.h"
#include "level/scene/CatTapTheBall.h"
#include "level/scene/DriftStone.h"
#include "level/scene/SpotOutBall.h"
#include "level/scene/Tentacle.h"
#include "level/scene/TreeHole.h"
#include "level/scene/Wood.h"

namespace {
// The list is spelled out because no simple formula fits: most entries end in 02, yet 219, 305 and
// 952 are in it too, while 802 and 1002 are not and so become plain "Adornment".
bool IsTreeHole(int s) {
    static constexpr int kHoles[] = {2,    102,  202,  219,  302,  305,  402,  502,  602,  702,  902, 952,
                                     1102, 1202, 1302, 1402, 1502, 1602, 1702, 1802, 1902, 2002, 2102};
    return std::find(std::begin(kHoles), std::end(kHoles), s) != std::end(kHoles);
}
}  // namespace

// Both are defined here, where BaseAdornment is a complete type, which deleting the owned objects
// requires.
AdornmentFactory::AdornmentFactory() = default;
AdornmentFactory::~AdornmentFactory() = default;

// The views returned point at string literals, so they stay valid for the whole run. An unlisted
// style is no error but gives "Adornment"; 604, for example, does so although 504 is an
// "EnterHole".
std::string_view AdornmentFactory::ClassForStyle(int s) {
    if (IsTreeHole(s)) return "TreeHole";
    switch (s) {
        case 3:
            return "ExitHole";
        case 4:
        case 104:
        case 204:
        case 304:
        case 404:
        case 504:
            return "EnterHole";
        case 90:
            return "MapGrass1";
        case 91:
            return "MapGrass2";
        case 92:
            return "MapGrass3";
        case 99:
            return "Landmine";
        case 190:
            return "MapTree1";
        case 191:
            return "MapTree2";
        case 192:
            return "MapTree3";
        case 199:
            return "ScreenEffectSand";
        case 299:
            return "ScreenEffectSnow";
        case 390:
            return "LavaLava";
        case 491:
            return "Bubble1";
        case 492:
            return "Bubble2";
        case 493:
            return "Bubble3";
        case 580:
            return "ScreenEffectStar";
        case 581:
            return "ScreenEffectStar2";
        case 699:
            return "ScreenEffectForget";
        case 799:
            return "SceneEffect7";
        case 998:
            return "SceneEffect9";
        case 999:
            return "SceneEffect8";
        case 1010:
            return "Birdcage";
        case 1011:
        case 1014:
        case 1015:
        case 1016:
        case 1017:
            return "Wood";
        case 1012:
            return "SceneSnow";
        case 1013:
            return "BreadMake";
        case 1020:
            return "BearItem";
        case 1021:
            return "Alchemy";
        case 1022:
            return "DiglettAdornment";
        case 1023:
            return "SceneStele";
        case 1024:
            return "ScenePirateBucket";
        case 1025:
            return "Tentacle";
        case 1026:
            return "Tentacle2";
        case 1027:
            return "Tentacle3";
        case 1028:
            return "Tentacle4";
        case 1029:
            return "SceneDriftShip";
        case 2099:
            return "SceneEffect10";
        default:
            break;
    }
    // Both ends are included: 481 and 490 are sea grass, while 491 was already taken by "Bubble1"
    // in the switch.
    if (s >= 481 && s <= 490) return "SeaGrass";
    return "Adornment";
}

// Kept apart from ClassForStyle, which gives "Adornment" for 135 and 136.
std::string_view AdornmentFactory::OutBallClassForStyle(int s) {
    if (s == 136) return "CatTapTheBall";
    if (s == 135) return "SpotOutBall";
    return "Adornment";
}

// The first match wins and the result is never null. Names are compared exactly, including case. A
// new class needs its own line here, as a name from ClassForStyle without one ends in a decoration
// or in the fallback.
std::unique_ptr<BaseAdornment> AdornmentFactory::Make(std::string_view c) {
    // The collectors that turn cleared balls into new ones.
    if (c == "Alchemy") return std::make_unique<Alchemy>();
    if (c == "BreadMake") return std::make_unique<BreadMake>();
    if (c == "SceneSnow") return std::make_unique<SceneSnow>();
    if (c == "DiglettAdornment") return std::make_unique<DiglettAdornment>();
    if (c == "ScenePirateBucket") return std::make_unique<ScenePirateBucket>();
    if (c == "SceneDriftShip") return std::make_unique<SceneDriftShip>();
    if (c == "SceneStele") return std::make_unique<SceneStele>();
    if (c == "Adornment") return std::make_unique<Adornment>();
    if (c == "ExitHole") return std::make_unique<ExitHole>();
    if (c == "EnterHole") return std::make_unique<EnterHole>();
    // Neither style lookup yields this name, so it has to be asked for directly.
    if (c == "EnterTarget") return std::make_unique<EnterTarget>();
    if (c == "Landmine") return std::make_unique<Landmine>();
    if (c == "SeaGrass") return std::make_unique<SeaGrass>();
    if (c == "ScreenEffectSand") return std::make_unique<ScreenEffectSand>();
    // This test and the next accept names by their own rule, so a name they take never reaches the
    // lines below. The class gets its own copy of the name because one type serves several names.
    if (BlinkDecoration::IsBlinkDecoration(c)) return std::make_unique<BlinkDecoration>(std::string(c));
    if (TemplateDecoration::IsTemplateDecoration(c))
        return std::make_unique<TemplateDecoration>(std::string(c));
    // Blockers and collectors: tentacles, tree holes, drifting logs, the trick box, the birdcage.
    if (c == "BearItem") return std::make_unique<BearItem>();
    // One type covers four names; the bare name stands for 1, so style 1025 builds Tentacle(1) and
    // style 1028 builds Tentacle(4).
    if (c == "Tentacle") return std::make_unique<Tentacle>(1);
    if (c == "Tentacle2") return std::make_unique<Tentacle>(2);
    if (c == "Tentacle3") return std::make_unique<Tentacle>(3);
    if (c == "Tentacle4") return std::make_unique<Tentacle>(4);
    if (c == "TreeHole") return std::make_unique<TreeHole>();
    if (c == "Wood") return std::make_unique<Wood>();
    if (c == "Birdcage") return std::make_unique<Birdcage>();
    // The track-side cat and ball pot, made by the track set-up.
    if (c == "CatTapTheBall") return std::make_unique<CatTapTheBall>();
    if (c == "SpotOutBall") return std::make_unique<SpotOutBall>();
    // The drift ship's stepping stones, made by their ship.
    for (int kind = 0; kind < 3; ++kind)
        if (c == DriftStone::ClassFor(kind)) return std::make_unique<DriftStone>(kind);
    // An unknown or misspelt name lands here and gives a base object carrying that name, not a
    // failure.
    return std::make_unique<BaseAdornment>(std::string(c));
}

// Builds a throwaway object just to ask it, leaving pool and live count untouched. The address is
// returned as a string of its own, so it outlives that object.
std::string AdornmentFactory::TemplateAddressOf(std::string_view className) {
    return Make(className)->TemplateAddress();
}

// The caller borrows the pointer, must not delete it, and gives it back through Return. Looking up
// the name also creates an empty list for it when there was none.
BaseAdornment* AdornmentFactory::Get(std::string_view className) {
    auto& free = m_Free[std::string(className)];
    BaseAdornment* a = nullptr;
    if (!free.empty()) {
        // Takes the one returned last. Nothing but the live flag is changed here, so other state
        // is as it was when the object came back.
        a = free.back();
        free.pop_back();
    } else {
        // Growth of m_All moves the owning pointers and not the objects, so pointers handed out
        // earlier stay valid.
        m_All.push_back(Make(className));
        a = m_All.back().get();
    }
    a->m_Live = true;
    ++m_Live;
    return a;
}

void AdornmentFactory::Return(BaseAdornment* a) {
    // The live flag stops a second Return of the same object, which would otherwise list it twice,
    // let two Get calls share it and lower the count once too often.
    if (!a || !a->m_Live) return;
    a->m_Live = false;
    --m_Live;
    m_Free[a->className].push_back(a);
}

// Counts idle objects only: after two Get calls for a new name and one Return under it, the answer
// is 1. It uses find so that asking about an unknown name adds no entry.
int AdornmentFactory::PooledCount(std::string_view className) const {
    auto it = m_Free.find(std::string(className));
    return it == m_Free.end() ? 0 : static_cast<int>(it->second.size());
}
