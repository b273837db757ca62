/*
 * Checks cloning, searching, reparenting and move notices on trees of objects. No test here steps
 * a frame, so what they expect has to hold as soon as a call returns. Small components serve as
 * probes: one records what happens to it, two others give the searches a base type and a derived
 * one.
 */
#include "tests/engine/support/near.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

struct Limb : Component {};
struct Arm : Limb {};

struct Rig : Component {
    struct Joint {
        // Names only the handle, which has to be remapped. The clone test expects `stiffness` to
        // come along with its joint all the same.
        static auto Authored() { return std::tuple{&Joint::limb}; }
        Handle<Limb> limb;
        float stiffness = 0;
    };
    // `moves` and `createdAt` are left out, so a clone starts with its own: the 7 set on the
    // template does not reach it.
    static auto Authored() { return std::tuple{&Rig::joints, &Rig::head, &Rig::target, &Rig::label}; }

    void OnCreate() override { createdAt = Position(); }
    void OnMoved() override { ++moves; }

    std::vector<Joint> joints;
    Handle<SceneObject> head;
    Handle<SceneObject> target;
    std::string label;
    Vec3 createdAt;
    int moves = 0;
};

class Tree : public testing::Test {
    TestEngine _engine;
};

TEST_F(Tree, ACloneGetsAuthoredFieldsWithInnerReferencesRemapped) {
    SceneObject& outside = SceneObject::Create("outside");
    SceneObject& original = SceneObject::CreateTemplate("monster");
    Rig& rig = original.Add<Rig>();
    rig.head = original.CreateChild("head");
    rig.joints = {{rig.head->Add<Arm>(), 0.5f}};
    rig.target = outside;
    rig.label = "tomato";
    rig.moves = 7;
    // A template stays out of searches, even of one that includes inactive things.
    EXPECT_FALSE(Scenes::FindFirst<Rig>(Inactive::Include));

    SceneObject& clone = original.Clone({1, 2, 3}, Yaw(90), &outside);
    const Rig& copy = *clone.Get<Rig>();
    EXPECT_EQ(copy.head, clone.FindChild("head"));
    EXPECT_EQ(copy.joints.at(0).limb.Get(), copy.head->Find<Limb>());
    EXPECT_EQ(copy.joints.at(0).stiffness, 0.5f);
    // `outside` is no part of the cloned tree, so this reference is kept, while `head` and the
    // joint's limb now point into the clone.
    EXPECT_EQ(copy.target, rig.target);
    EXPECT_EQ(copy.label, "tomato");
    EXPECT_EQ(copy.moves, 0);
    // OnCreate already sees the requested pose, so a clone has to be placed before its components
    // are created.
    EXPECT_TRUE(IsNear(copy.createdAt, {1, 2, 3}));
}

TEST_F(Tree, SearchesGoDepthFirstByBaseType) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& hidden = root.CreateChild("hidden");
    SceneObject& shown = root.CreateChild("shown");
    const Handle<Limb> second = shown.Add<Arm>();
    const Handle<Limb> first = hidden.CreateChild("deep").Add<Limb>();
    hidden.SetActive(false);
    second->SetEnabled(false);

    // Disabled is not inactive: `second` is found by default, while `first` sits under an inactive
    // object and is not.
    EXPECT_EQ(root.GetAllInChildren<Limb>(), std::vector{second});
    EXPECT_EQ(root.GetAllInChildren<Limb>(Inactive::Include), (std::vector{first, second}));
    // Not the order of the tree: the search through the scenes gives `second` first, which was
    // added earlier.
    EXPECT_EQ(Scenes::FindAll<Limb>(Inactive::Include), (std::vector{second, first}));
    // Into lists that still hold an earlier search's findings.
    std::vector<Handle<Limb>> limbs{first, first, second};
    Scenes::FindAll(limbs);
    EXPECT_EQ(limbs, std::vector{second});
    Scenes::FindAll(limbs, Inactive::Include);
    EXPECT_EQ(limbs, (std::vector{second, first}));
    root.GetAllInChildren(limbs, Inactive::Include);
    EXPECT_EQ(limbs, (std::vector{first, second}));
    EXPECT_EQ(shown.CreateChild("hand").GetInParents<Limb>(), second);
    EXPECT_EQ(second->TypeName(), "Arm");
    shown.MoveToFirstSibling();
    EXPECT_EQ(root.GetInChildren<Limb>(Inactive::Include), second);
}

TEST_F(Tree, ReparentingKeepsEitherPoseEvenInAMirror) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetPose({10, 0, 0}, Yaw(90));
    parent.SetLocalScale({-2, 2, 2});
    SceneObject& child = SceneObject::Create("child");
    child.SetPose({1, 2, 3}, Euler(20, 30, 0));
    const Vec3 tip = child.PointToWorld({1, 1, 1});

    child.SetParent(&parent);
    // A point away from the child's origin also catches a lost rotation or mirroring, which the
    // position alone would not show.
    EXPECT_TRUE(IsNear(child.PointToWorld({1, 1, 1}), tip));
    EXPECT_TRUE(IsNear(child.PointToLocal(tip), {1, 1, 1}));
    const Vec3 local = child.LocalPosition();
    child.SetParent(nullptr, KeepPose::Local);
    EXPECT_TRUE(IsNear(child.Position(), local));

    child.SetParent(&parent);
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
    parent.SetLocalScale(0);
    child.SetPosition({5, 5, 5});
    // A scale of 0 shrinks the parent's space to a point, so the child ends up where the parent
    // is, whatever position it is given.
    EXPECT_TRUE(IsNear(child.Position(), {10, 0, 0}));
}

TEST_F(Tree, AMoveIsHeardOnceUntilThePoseIsRead) {
    SceneObject& parent = SceneObject::Create("parent");
    const Rig& rig = parent.CreateChild("child").Add<Rig>();
    parent.SetPosition({1, 0, 0});
    parent.SetPosition({2, 0, 0});
    EXPECT_TRUE(IsNear(rig.Position(), {2, 0, 0}));
    parent.SetPosition({2, 0, 0});
    // The two moves before the read count as one, and setting the same position again counts as
    // none.
    EXPECT_EQ(rig.moves, 1);
    parent.SetPosition({3, 0, 0});
    EXPECT_EQ(rig.moves, 2);
}

}  // namespace
}  // namespace pelmora
