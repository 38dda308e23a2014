#pragma once
// The creation arguments of a skill object: a few values by position, their kinds fixed per
// skill-object kind between its creators and the kind. Held by value, so making a skill object
// allocates nothing; a read of the wrong kind or past the end logs and yields the default.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <variant>
#include <vector>

#include "core/BallVo.h"
#include "level/balls/BaseBallInfo.h"
#include "platform/engine/Math.h"

class BaseBall;
class Path;

using SkillArg = std::variant<std::monostate, int, float, plat::Vector2, plat::Vector3, BaseBall*, Path*,
                              BallStyle, const std::vector<BaseBall*>*, BaseBallInfo>;

class SkillArgs {
public:
    static constexpr size_t kMax = 8;

    SkillArgs() = default;
    SkillArgs(std::initializer_list<SkillArg> args);

    size_t size() const { return m_Count; }
    // The argument at `index` when it holds a T; T{} (logged) otherwise.
    template <typename T>
    T Get(size_t index) const {
        if (index < m_Count)
            if (const T* v = std::get_if<T>(&m_Args[index])) return *v;
        BadRead(index);
        return T{};
    }

private:
    void BadRead(size_t index) const;

    std::array<SkillArg, kMax> m_Args{};
    size_t m_Count = 0;
};
