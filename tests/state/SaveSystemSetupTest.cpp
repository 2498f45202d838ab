// The scene component that opens the store and writes it when the app quits.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "state/SaveFixture.h"
#include "state/SaveSystemSetup.h"
#include "state/SerializatorBinary.h"

namespace {

using SaveSystemSetupTest = SaveFixture;

// Follows the scene component that ties the store to the app's life: adding it to an active object
// opens the store, and quitting the world writes the changes held in memory. The store is shared
// by all such components, so the first to wake decides the file name.
TEST_F(SaveSystemSetupTest, OpensTheStoreAtCreationAndWritesItAtAppQuit) {
    engine::World world;
    auto& object = world.create("save");
    auto& setup = object.addComponent<SaveSystemSetup>();
    EXPECT_EQ(setup.fileName, "Profile.dat");
    EXPECT_TRUE(SaveSystem::loaded);
    EXPECT_FALSE(object.kept());

    SaveSystem::SetInt("currentLevel", 4);
    world.step(1.0f / 60);
    EXPECT_FALSE(std::filesystem::exists(profilePath())) << "changes stay in memory until a flush point";
    world.quit();
    EXPECT_EQ(SerializatorBinary::LoadBinary(profilePath()).items.size(), 1u);
}

TEST_F(SaveSystemSetupTest, TheFirstOpenerFixesTheFileName) {
    engine::World world;
    auto& a = world.create("a").addComponent<SaveSystemSetup>();
    (void)a;
    auto& second = world.create("b");
    second.setActive(false);  // set the field before it wakes
    auto& b = second.addComponent<SaveSystemSetup>();
    b.fileName = "Other.dat";
    b.dontDestroyOnLoad = true;
    second.setActive(true);
    // The store was already open when b woke, so its file name was ignored; its wish to outlive
    // the scene still took effect.
    EXPECT_EQ(SaveSystem::file, "Profile.dat");
    EXPECT_TRUE(second.kept());
}

}  // namespace
