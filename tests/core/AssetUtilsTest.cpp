/*
 * Checks how a folder text and a name become a lookup in mounted content, with one packed picture
 * at Ui/Logo to find.
 */
#include <gtest/gtest.h>

#include "core/files/AssetUtils.h"
#include "platform/assets/BuiltInContent.h"
#include "platform/assets/Package.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Template.h"
#include "support/content/TestProject.h"

namespace {

using namespace engine;
using QXGAME::AssetUtils;

TEST(AssetUtils, LoadsFromTheResourceFolder) {
    test::TestProject project;
    project.Script("main", "return").Picture("Resources/Ui/Logo.png", 2, 2);
    MountBuiltInContent(Package(project.Pack()));

    // A pair of backslashes becomes one slash, and so does a single one left over, so three give
    // two.
    EXPECT_EQ(AssetUtils::CleanPath(R"(a\\b\\\c)"), "a/b//c");
    EXPECT_TRUE(AssetUtils::GetResource<Sprite>(R"(Ui\)", "Logo"));
    // The two texts are joined as they stand, so this looks for UiLogo.
    EXPECT_FALSE(AssetUtils::GetResource<Sprite>("Ui", "Logo"));
    EXPECT_FALSE(AssetUtils::GetResource<Sprite>("", "Ui/Logo"));
    EXPECT_THROW(AssetUtils::GetResource<Template>("Ui/", "Logo"), CastError);

    EXPECT_TRUE(AssetUtils::GetScriptableObject<Sprite>("Ui/Logo", "anywhere"));
    // The name is tried alone first; only then is the part after the last Resources folder put
    // before it, giving Ui/Logo.
    EXPECT_TRUE(AssetUtils::GetScriptableObject<Sprite>("Logo", R"(Resources\Old\Resources\Ui)"));
    EXPECT_FALSE(AssetUtils::GetScriptableObject<Sprite>("Logo", "Assets/Resources"));
    EXPECT_THROW(AssetUtils::GetScriptableObject<Sprite>("Logo", "Ui"), RangeError);
}

}  // namespace
