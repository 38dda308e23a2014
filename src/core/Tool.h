#pragma once
// General helpers: curves, contacts and random draws, rewards, icons, fonts, and the shared
// animation, waiting, touch and colour helpers of the screens (ToolAnimation.cpp).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/DisplayRandom.h"
#include "core/EngineRandom.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routine.h"

enum class AssetType : int;
enum class LangUageEnum : int;
enum class QVCResGetFrom : int;
class QVOPSItem;
namespace plat {
class Animator;
class Component;
class RectTransform;
}  // namespace plat

class Tool {
public:
    struct Sphere {
        plat::Vector2 c;
        float r = 0;
        Sphere() = default;
        Sphere(plat::Vector2 c_, float r_) : c(c_), r(r_) {}
    };
    enum class Dir : int {
        up = 0,
        down = 1,
        right = 2,
        left = 3,
        leftUp = 4,
        rightUp = 5,
        leftDown = 6,
        rightDown = 7
    };

    // Quadratic Bezier point (1-t)^2 p0 + 2(1-t)t p1 + t^2 p2; t is not clamped.
    static plat::Vector3 CalculateCubicBezierPoint(float t, plat::Vector3 p0, plat::Vector3 p1,
                                                   plat::Vector3 p2);
    // segmentNum points at t = i / segmentNum for i = 1..segmentNum (the start is not included).
    static std::vector<plat::Vector3> GetBeizerList(plat::Vector3 start, plat::Vector3 control,
                                                    plat::Vector3 end, int segmentNum);

    // First hit of the ray p + s*d (d of length 1) on the circle; false when it misses.
    static bool RaySphere(plat::Vector2 p, plat::Vector2 d, const Sphere& s, plat::Vector2& q);
    // Crossing of the two lines (not rays); false for two vertical lines or equal slopes.
    static bool RayLine(plat::Vector2 p1, plat::Vector2 d1, plat::Vector2 p2, plat::Vector2 d2,
                        plat::Vector2& q);
    // Foot of the perpendicular from p1 onto the line through p2 along d2.
    static plat::Vector2 VerticalLine(plat::Vector2 p1, plat::Vector2 p2, plat::Vector2 d2);
    static bool IsContain(float a, float b, float t) { return std::min(a, b) <= t && t <= std::max(a, b); }
    static Dir GetDir(float angle);

    // Shuffles in place: each element i swaps with a uniformly drawn element of the whole list.
    template <typename T>
    static void UpsetList(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i) std::swap(list[i], list[EngineRandom::Range(0, n)]);
    }
    // count random decimal digits.
    static std::string GetRandomCode(int count);
    // A random avatar id from 7 to 13.
    static int GetRandHeadIconId() { return DisplayRandom::Range(7, 14); }

    // --- rewards ---
    // Grants a reward array read in triples (asset type, unlimited flag, amount): type 300 adds a
    // name decoration id, flag 1 adds seconds of unlimited use, otherwise the amount is added.
    // A triple with an unknown asset type, a flag other than 0 or 1 or a negative amount is
    // logged and skipped, and so is a trailing incomplete triple.
    static void AddRes(const std::vector<int>& rewards, QVCResGetFrom source);
    static bool IsChest(AssetType type);

    // --- texts, numbers and dates ---
    // Count-down text of an operations item: "00:00" before the SDK knows the time.
    static std::string GetTimeStr(const QVOPSItem* item, bool ignoreExtraParams);
    // MD5 of the text's bytes in upper-case hexadecimal.
    static std::string MD5Encrypt(const std::string& text);
    static int64_t GetMinuteBySecond_U(int64_t seconds);
    static int64_t GetMinuteBySecond_B(int64_t seconds);
    // Seconds from 1970-01-01 00:00 of a date-time, with no time-zone conversion.
    static int64_t GetTimeStamp(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // For (year, month, day): true when that date is today or later on the device clock.
    static bool IsOverdue(const std::vector<int>& date);
    static std::string GetDataByStap(int64_t seconds);
    static std::string GetJsonStr(const std::vector<std::pair<std::string, std::string>>& table);
    static std::string GetClockBySecond() { return {}; }
    // (theme, level count): the theme is below the current one, or is it with enough passed.
    static bool IsMeetLevelConditions(int theme, int levelCount);

    // --- fonts ---
    // Puts the language's own face at position 1 of the font chain: for a language with a font
    // asset (CN, JP, KR, TC) the asset is loaded, under the SDK mask when showMask, and done
    // reports whether it loaded (a failure shows the no-network tip and changes nothing); any
    // other language drops position 1 and done(true) runs at once.
    static void LoadLangUageFontAsset(LangUageEnum lang, std::function<void(bool)> done,
                                      bool showMask = true);
    // The font file a font asset names: the first of its "files" that exists, else "".
    static std::string FontFileOf(const std::string& assetText);

    // --- animation, waiting, touch, colour ---
    // Plays the state from its start on layer 0 and returns its length; that long plus two
    // frames later the animator is switched off and action runs (on the host's routine runner).
    // A replay on the same animator cancels the pending action. A missing or inactive animator:
    // 0, nothing played and no action.
    static float PlayAnimarion(plat::Component* host, plat::Animator* animator, const std::string& name,
                               std::function<void()> action = {});
    // Length of the animator's clip with exactly that name; 0 when none.
    static float GetLengthByName(const plat::Animator* animator, const std::string& name);
    static plat::Routine IE_WaitFrameFunc(std::function<void()> action);
    static plat::Routine IE_WaitTwoFrameFunc(std::function<void()> action);
    // Waits the seconds of game (scaled) time, then runs the action.
    static plat::Routine IE_DelayTimeFunc(float seconds, std::function<void()> action);
    // The first touch of this frame, if any: began -> start; moved -> move; ended or cancelled
    // -> move, then end; each with the touch's screen position.
    using TouchCall = std::function<void(plat::Vector2)>;
    static void InputHandle(const TouchCall& start, const TouchCall& move, const TouchCall& end);
    // "#RRGGBB", "#RRGGBBAA" or a colour name; anything else gives all four components 0.
    static plat::Color ParseHtmlString(const std::string& text);

    // --- avatars ---
    // True when an AvatarConfig row has this picId (the id set is read once).
    static bool IsHaveHeadIcon(int id);
    static bool IsGainHeadIcon(int /*id*/) { return true; }
    // The address of an avatar picture; ids without an avatar row use "0".
    static std::string GetHeadIconPath(const std::string& id);
    static std::string GetTeamIconPath(const std::string& id);
    // The avatar picture of an id, and a team's emblem: loaded through the picture loader on
    // first use and kept by id (headIcons, teamIcons); a picture that does not load is kept as
    // missing (an empty address), so it is not asked for again.
    static const std::string& GetHeadIcon(const std::string& id);
    static const std::string& GetHeadIcon(int id) { return GetHeadIcon(std::to_string(id)); }
    static const std::string& GetTeamIcon(const std::string& id);
    static const std::string& GetTeamIcon(int id) { return GetTeamIcon(std::to_string(id)); }
    // Avatar frames are not shown: always no picture.
    static std::string GetHeadFrame(int /*id*/) { return {}; }
    // The screen rectangle of an interface rectangle: from its bottom-left world corner to its
    // top-right one, both projected by the main camera (empty without a camera).
    static plat::Rect RectTransToScreenPos(const plat::RectTransform* rect);
    // The size a self-fitting rectangle takes along an axis (0 x, 1 y): its minimum size when
    // the fitter asks for the minimum, else its preferred size (a text's own, otherwise its
    // present size; a text's minimum is 0).
    static float HandleSelfFittingAlongAxis(const plat::RectTransform* rect, int axis, bool minimum);
    // The pictures loaded so far (tests).
    static void ClearIconCaches();
};
