/*
 * Checks the geometry and the tree of RectTransform, and how Instantiate copies such a tree. The
 * geometry tests set some values and read others that must follow from them, with numbers that can
 * be worked out by hand. The tree tests cover sibling order, lookup by path, and the moves that
 * are refused with an error.
 */
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {

RectTransform& Make(std::string name, Ref<RectTransform> parent = nullptr) {
    return World::Create(std::move(name), parent)->Transform();
}

std::string NamesBelow(const RectTransform& parent) {
    std::string names;
    for (const RectTransform* child : parent.Children())
        names += child->Name();
    return names;
}

// Has two declared fields that refer to other objects and one left undeclared, to show that
// copying follows the declarations.
struct Links : Component {
    void DeclareFields(Fields& fields) override {
        Component::DeclareFields(fields);
        fields("targets", targets);
        fields("cell", cell);
    }

    std::vector<Ref<RectTransform>> targets;
    Prototype cell;
    int undeclared = 0;
};

}  // namespace

TEST(RectTransform, OffsetsSizeAndPositionsAreViewsOfOneState) {
    auto& parent = Make("parent");
    auto& child = Make("child", parent);
    parent.SetSizeDelta({200, 100});
    parent.SetLocalScale(Vec3(2));
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 1});
    child.SetPivot({0, 1});
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});

    // Size delta is offset max minus offset min. Adding it to the parent's 200 by 100 gives a rect
    // of 160 by 40.
    EXPECT_EQ(child.SizeDelta(), Vec2(-40, -60));
    EXPECT_EQ(child.AnchoredPosition(), Vec2(10, -40));
    // The parent's rect starts at (-100, -50). The pivot (0, 1) is tied to its upper left, (-100,
    // 50), and (10, -40) from there is (-90, 10).
    EXPECT_EQ(child.LocalPosition(), Vec3(-90, 10, 0));
    EXPECT_EQ(child.LocalRect(), (Rect{0, -40, 160, 40}));
    // The upper right corner is (160, 0) from the pivot, so (70, 10) in the parent, doubled by its
    // scale.
    EXPECT_EQ(child.WorldCorners()[2], Vec3(140, 20, 0));

    // Neither writing the same state through other views nor a refused value may count as a
    // change.
    const auto revision = parent.TreeRevision();
    child.SetOffsetMin({10, 20});
    child.SetLocalPosition({-90, 10, 0});
    EXPECT_THROW(child.SetPivot({NAN, 0}), ArgumentError);
    EXPECT_EQ(parent.TreeRevision(), revision);

    parent.SetSizeDelta({400, 100});
    EXPECT_EQ(child.WorldCorners()[2], Vec3(340, 20, 0));
}

TEST(RectTransform, ReparentingKeepsThePlaceInTheWorldOrTheLocalValues) {
    auto& parent = Make("parent");
    parent.SetLocalPosition({100, 0, 0});
    parent.SetLocalScale(Vec3(2));
    parent.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
    auto& child = Make("child");
    child.SetLocalPosition({100, 20, 0});

    child.SetParent(parent);
    // The child is (0, 20) away from the parent. Turned back by 90 degrees that is (20, 0), and
    // halved by the scale (10, 0).
    EXPECT_NEAR(glm::distance(child.LocalPosition(), Vec3(10, 0, 0)), 0, 1e-3);
    EXPECT_NEAR(glm::distance(child.TransformPoint({1, 0, 0}), Vec3(101, 20, 0)), 0, 1e-3);
    // Without keeping the place, the local (10, 0, 0) simply becomes the world position.
    child.SetParent(nullptr, false);
    EXPECT_NEAR(glm::distance(child.Position(), Vec3(10, 0, 0)), 0, 1e-3);
}

TEST(RectTransform, KeepsSiblingOrderAndFindsByPath) {
    auto& root = Make("root");
    auto& a = Make("a", root);
    auto& b = Make("b", root);
    auto& c = Make("c", a);
    c.SetParent(root);
    a.SetSiblingIndex(1);
    EXPECT_EQ(NamesBelow(root), "bac");
    // An index past the end means the last place.
    b.SetSiblingIndex(99);
    EXPECT_EQ(NamesBelow(root), "acb");

    a.Owner().SetActive(false);
    // A path finds inactive objects too, while World::Find skips them. A leading slash asks for an
    // object without a parent.
    EXPECT_EQ(b.Find("../a").Get(), &a);
    EXPECT_FALSE(World::Find("a"));
    EXPECT_TRUE(World::Find("b") && World::Find("root/b") && !World::Find("/b"));
    EXPECT_THROW(root.GetChild(3), RangeError);
}

TEST(RectTransform, RefusesCyclesBottomlessTreesAndMovesAcrossATemplate) {
    auto& root = Make("root");
    RectTransform* leaf = &root;
    // Root is the first level, so the chain ends up exactly kMaxDepth levels deep.
    for (int depth = 1; depth < RectTransform::kMaxDepth; ++depth)
        leaf = &Make("", leaf);
    EXPECT_THROW(root.SetParent(leaf), ArgumentError);
    EXPECT_THROW(Make("", leaf), RangeError);
    // The new parent is shallow, but the move would push the leaf one level too deep.
    EXPECT_THROW(root.SetParent(Make("other")), RangeError);
    EXPECT_THROW(leaf->SetParent(World::CreateDormant("template")->Transform()), ArgumentError);
}

TEST(Instantiate, CopiesDeclaredStateAndRepointsReferencesInsideTheTree) {
    auto& outside = Make("outside");
    const auto original = World::CreateDormant("panel");
    auto& child = Make("child", original->Transform());
    child.SetSizeDelta({30, 40});
    child.Owner().SetActive(false);
    const auto links = original->AddComponent<Links>();
    links->targets = {child, outside};
    links->cell = Prototype(child.Owner());
    links->undeclared = 1;

    const auto copy = Instantiate(original, outside);
    auto& copiedChild = copy->Transform().GetChild(0);
    const auto copiedLinks = copy->GetComponent<Links>();
    EXPECT_TRUE(copiedLinks->IsActiveAndEnabled() && !links->IsActiveAndEnabled());
    EXPECT_FALSE(copiedChild.Owner().IsActive());
    EXPECT_EQ(copiedChild.LocalRect().Size(), Vec2(30, 40));
    // The reference into the tree now points to the copied child; the one to outside is kept as it
    // was.
    EXPECT_EQ(copiedLinks->targets, (std::vector<Ref<RectTransform>>{copiedChild, outside}));
    EXPECT_EQ(copiedLinks->cell.Root().Get(), &copiedChild.Owner());
    EXPECT_EQ(copiedLinks->undeclared, 0);
}
