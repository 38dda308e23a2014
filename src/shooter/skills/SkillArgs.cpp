/*
 * Fills the fixed argument array and logs misuse instead of failing.
 */
#include "shooter/skills/SkillArgs.h"

#include "core/Log.h"

SkillArgs::SkillArgs(std::initializer_list<SkillArg> args) {
    for (const SkillArg& a : args) {
        // Of nine arguments the first eight are kept.
        if (m_Count == kMax) {
            Log::E("技能参数过多：", static_cast<int>(args.size()));
            break;
        }
        m_Args[m_Count++] = a;
    }
}

void SkillArgs::BadRead(size_t index) const {
    Log::E("技能参数类型错误：", static_cast<int>(index));
}
