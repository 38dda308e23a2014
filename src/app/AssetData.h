#pragma once
// One of the player's resources: a balance with an optional cap (lives), a period of unlimited
// use and, for lives, the refill clock. Every gain and spend carries an analytics reason.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AssetType.h"

enum class QVCResGetFrom : int;
enum class QVCResUseTo : int;

class AssetData {
public:
    AssetType type = AssetType::Life;
    int _count = 0;
    int64_t unlimitedEndTime = 0;  // seconds of the device clock
    int64_t freeGetStartTime = 0;  // lives: the stamp from which the next free life counts
    bool isAutoOpen = false;
    int maxUnlimitedTime = 0;

    using ExtraSets = std::vector<std::pair<std::string, std::string>>;

    int count() const { return _count; }
    // Clamped to 0 and the cap; sends EventType::AssetChange when the balance changes.
    void SetCount(int value);

    // The cap; -1 for kinds without one.
    int GetMaxCount() const;
    bool IsMax() const;
    void Max();
    void Add(int value, QVCResGetFrom reason);
    bool Cost(int value, QVCResUseTo reason, const ExtraSets& extraSets = {});
    bool IsCanCost(int value) const;
    void AddUnlimitedTime(int seconds, QVCResGetFrom reason);
    int64_t GetSurplusUnlimitedTime() const;
    int GetFreeSurplusTime() const;

    // The device clock of resources (UtilsTime::GetNowStamp); tests may pin it to a stamp.
    static int64_t Now();
    static void SetNowForTests(std::optional<int64_t> stamp) { s_FixedNow = stamp; }

    // The analytics texts of this kind and of a gain reason (with the daily task suffix).
    std::string ResTypeName() const;
    static std::string SourceName(QVCResGetFrom reason);

private:
    static inline std::optional<int64_t> s_FixedNow;

public:
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AssetData, type, _count, unlimitedEndTime, freeGetStartTime,
                                                isAutoOpen, maxUnlimitedTime)
};
