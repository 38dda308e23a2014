/*
 * Checks two kinds of single instance: a plain object created on first use, and an engine
 * component where the first one added wins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MSingleton.h"
#include "core/Singleton.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

class CoreTestRoot : public MSingleton<CoreTestRoot> {};

struct CoreTestManager : Singleton<CoreTestManager> {
    int value = 0;
};

TEST(Singleton, OneInstanceCreatedOnFirstUse) {
    // The instance is static, so it is reset on both sides to keep other tests from seeing value
    // 5.
    CoreTestManager::ResetInstance();
    EXPECT_FALSE(CoreTestManager::HasInstance());
    CoreTestManager::Instance().value = 5;
    EXPECT_EQ(CoreTestManager::Instance().value, 5);
    EXPECT_EQ(&CoreTestManager::Instance(), &CoreTestManager::Instance());
    CoreTestManager::ResetInstance();
}

TEST(MSingleton, FirstComponentStaysTheInstance) {
    plat::Engine::Reset();
    plat::Engine::Init({});
    // The sink refers to this local list and is removed before the function ends.
    std::vector<std::string> errors;
    plat::Debug::SetSink([&](plat::LogLevel l, const std::string& m) {
        if (l == plat::LogLevel::Error) errors.push_back(m);
    });
    EXPECT_EQ(CoreTestRoot::Instance(), nullptr);
    auto* first = plat::GameObject::Create("A")->AddComponent<CoreTestRoot>();
    // The second component is reported as an error but does not replace the first. It does not
    // take over when the first is destroyed either: Instance() then gives null.
    auto* second = plat::GameObject::Create("B")->AddComponent<CoreTestRoot>();
    EXPECT_EQ(CoreTestRoot::Instance(), first);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "Something went wrong.  There should never be more than one instance of CoreTestRoot");
    plat::GameObject::DestroyImmediate(first->gameObject());
    EXPECT_EQ(CoreTestRoot::Instance(), nullptr) << "a destroyed component counts as none";
    (void)second;
    plat::Debug::SetSink(nullptr);
    plat::Engine::Reset();
}
