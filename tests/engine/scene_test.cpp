/*
 * Drives the scene world through its public calls and checks which behaviour hooks run, in what
 * order and how often. Small test behaviours write each hook into a shared log or counter, so a
 * missing, repeated or misplaced call shows up in an exact comparison. Hooks caused by activation
 * or destruction are expected inside the call that triggers them, while Start, Update and a
 * LoadScene swap wait until Frames runs the engine. Object and behaviour pointers die with what
 * they point to, so tests that outlive a Destroy or a load look through handles or counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/templates.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::scene::Object;

// Records its hooks into a shared log.
struct Recorder : engine::scene::Behaviour {
    // Must point to a live vector before any hook runs, since the hooks dereference it unchecked.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    explicit Recorder(std::vector<std::string>* l, std::string t = "") : log(l), tag(std::move(t)) {}
    void Awake() override { log->push_back(tag + "Awake"); }
    void OnEnable() override { log->push_back(tag + "OnEnable"); }
    void Start() override { log->push_back(tag + "Start"); }
    void Update() override { log->push_back(tag + "Update"); }
    void OnDisable() override { log->push_back(tag + "OnDisable"); }
    void OnDestroy() override { log->push_back(tag + "OnDestroy"); }
};

class SceneTest : public testing_support::EngineTest {
  protected:
    std::vector<std::string> log;  // outlives the recorders, which die with the engine
};

TEST_F(SceneTest, HooksRunInOrderAndStartPrecedesFirstUpdate) {
    Object* o = world().CreateObject("a");
    o->AddBehaviour<Recorder>(&log);
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
    Frames(1);
    // Disabling first splits the teardown over two calls. The expected log has a single OnDisable,
    // so Destroy must not disable an already inactive behaviour again.
    o->SetActive(false);
    world().Destroy(o);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}));
}

TEST_F(SceneTest, BuildScopeDefersAwakeUntilAuthoredFieldsAreSet) {
    struct Authored : engine::scene::Behaviour {
        int value = 0;
        // -1 means Awake has not run. Had it run too early it would have copied the default 0, so
        // the two failures can be told apart.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    Authored* a = nullptr;
    {
        // Awake is held back until this scope is destroyed at the closing brace, which is why the
        // check for 7 stands after the block.
        engine::scene::World::BuildScope scope(world());
        a = world().CreateObject("x")->AddBehaviour<Authored>();
        a->value = 7;
        EXPECT_EQ(a->seenInAwake, -1);
    }
    EXPECT_EQ(a->seenInAwake, 7);
}

TEST_F(SceneTest, InactiveObjectWakesOnFirstActivationAndChildrenFollowParent) {
    Object* parent = world().CreateObject("parent");
    // Switched off before the child exists, so the Recorder is added under an inactive hierarchy
    // and must receive no hook, not even Awake.
    parent->SetActive(false);
    Object* child = world().CreateObject("child", parent);
    child->AddBehaviour<Recorder>(&log);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched by its parent; only activeInHierarchy takes the ancestors
    // into account.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(log.back(), "OnDisable");
}

TEST_F(SceneTest, HandlesReportDeathAtOnceAndAfterSceneLoad) {
    Object* o = world().CreateObject("doomed");
    auto* b = o->AddBehaviour<engine::scene::Behaviour>();
    engine::scene::ObjectHandle ho(o);
    engine::scene::Handle<engine::scene::Behaviour> hb(b);
    world().Destroy(o);
    // No frame has run since Destroy, so both handles must notice the death immediately. From here
    // on the raw pointers o and b dangle.
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hb);

    engine::scene::ObjectHandle survivor(world().CreateObject("scene object"));
    ASSERT_TRUE(world().LoadScene("Other"));
    EXPECT_TRUE(survivor) << "a load takes effect at the end of the frame";
    Frames(1);
    EXPECT_FALSE(survivor);
    EXPECT_EQ(world().activeSceneName(), "Other");
}

TEST_F(SceneTest, KeptObjectsSurviveLoadsAndUnknownScenesAreRefused) {
    Object* kept = world().CreateObject("kept");
    world().CreateObject("kept child", kept);
    // Only the root is marked; the child has to survive the load through its parent.
    world().DontDestroyOnLoad(kept);
    engine::scene::ObjectHandle h(kept);
    EXPECT_FALSE(world().LoadScene("NoSuchScene"));
    world().LoadScene("Other");
    Frames(1);
    ASSERT_TRUE(h);
    EXPECT_NE(h->FindChild("kept child"), nullptr);
    // The world's name lookup must still reach the kept child, not just the parent's own child
    // list.
    EXPECT_EQ(world().Find("kept child"), h->FindChild("kept child"));
}

TEST_F(SceneTest, TransformsComposeThroughParents) {
    Object* parent = world().CreateObject("p");
    Object* child = world().CreateObject("c", parent);
    parent->transform().SetPosition({1, 2, 3});
    parent->transform().SetEulerAngles({0, 90, 0});
    child->transform().SetLocalPosition({0, 0, 1});
    // The local offset (0, 0, 1) turns into (1, 0, 0), and adding the parent's (1, 2, 3) gives (2,
    // 2, 3).
    const glm::vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);  // +Z turned 90 degrees about Y points along +X
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 3.0f, 1e-5f);
    // Passing true keeps the world position by rewriting the local one. With the old local offset
    // and no parent, x would read 0 instead of 2.
    child->transform().SetParent(nullptr, true);
    EXPECT_NEAR(child->transform().position().x, 2.0f, 1e-5f);
}

TEST_F(SceneTest, FindMatchesNamesAndPathsOfActiveObjects) {
    Object* popup = world().CreateObject("PopupWin");
    Object* panel = world().CreateObject("Panel", popup);
    Object* button = world().CreateObject("OnClickNext", panel);
    world().CreateObject("OnClickNext");  // a second one elsewhere
    // The path leaves out Panel, so a segment may match a deeper descendant of the one before it.
    // The root-level namesake has no PopupWin above it and must not be chosen.
    EXPECT_EQ(world().Find("PopupWin/OnClickNext"), button);
    EXPECT_EQ(world().Find("PopupWin/Panel/OnClickNext"), button);
    EXPECT_EQ(world().Find("Panel/PopupWin/OnClickNext"), nullptr);
    popup->SetActive(false);
    // The button's own flag is still on; its inactive ancestor alone hides it from Find.
    EXPECT_EQ(world().Find("PopupWin/OnClickNext"), nullptr);
}

TEST_F(SceneTest, TemplatesBuildByName) {
    engine::scene::Templates::Register("Crate", [] {
        Object* o = engine::scene::World::Get().CreateObject("crate root");
        engine::scene::World::Get().CreateObject("lid", o);
        return o;
    });
    Object* crate = engine::scene::Templates::Instantiate("Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_NE(crate->FindChild("lid"), nullptr);
    EXPECT_EQ(engine::scene::Templates::Instantiate("Nothing"), nullptr);
}

// Destroys another object from its own OnDestroy, as an owner tearing down what it made does.
struct DestroysOther : engine::scene::Behaviour {
    // A handle, because the other object may already be gone when this hook runs; Get() is tested
    // before Destroy is called.
    engine::scene::ObjectHandle other;
    int* destroyed = nullptr;
    void OnDestroy() override {
        ++*destroyed;
        if (Object* o = other.Get()) engine::scene::World::Get().Destroy(o);
    }
};

struct CountsDestroy : engine::scene::Behaviour {
    int* destroyed = nullptr;
    void OnDestroy() override { ++*destroyed; }
};

TEST_F(SceneTest, OnDestroyMayDestroyAnObjectThatIsAlsoDyingInTheSameSweep) {
    int owners = 0, others = 0;
    // A root that owns a later root (dies in the same scene unload) ...
    Object* owner = world().CreateObject("owner");
    Object* made = world().CreateObject("made");
    made->AddBehaviour<CountsDestroy>()->destroyed = &others;
    auto* d = owner->AddBehaviour<DestroysOther>();
    d->other = made;
    d->destroyed = &owners;
    // ... and a child that owns its later sibling (dies in the same parent teardown).
    Object* parent = world().CreateObject("parent");
    Object* first = world().CreateObject("first", parent);
    Object* second = world().CreateObject("second", parent);
    second->AddBehaviour<CountsDestroy>()->destroyed = &others;
    auto* s = first->AddBehaviour<DestroysOther>();
    s->other = second;
    s->destroyed = &owners;
    const std::size_t before = world().behaviourCount();

    // While the parent tears down its children, the first one's OnDestroy destroys the second. The
    // teardown must then not destroy it again, or others would reach 2 here.
    world().Destroy(parent);
    EXPECT_EQ(owners, 1);
    EXPECT_EQ(others, 1);
    EXPECT_EQ(world().behaviourCount(), before - 2);

    // Unloads within the call, so no frame is needed. Owner destroys made in the middle of the
    // sweep over roots, and each counter may rise by just one, from 1 to 2.
    ASSERT_TRUE(world().LoadSceneNow("Other"));
    EXPECT_EQ(owners, 2);
    EXPECT_EQ(others, 2);
    EXPECT_EQ(world().behaviourCount(), 0u);
}

TEST_F(SceneTest, AwakeMayAddBehavioursWhenAnInactiveObjectIsActivated) {
    struct Companion : engine::scene::Behaviour {
        int* enables;
        explicit Companion(int* e) : enables(e) {}
        void OnEnable() override { ++*enables; }
    };
    struct AddsCompanion : engine::scene::Behaviour {
        int* enables = nullptr;
        void Awake() override {
            // Grows the object's behaviour list from 2 to 10 while activation is working through
            // it, so that walk cannot rely on iterators or references staying valid across Awake.
            for (int i = 0; i < 8; ++i) object().AddBehaviour<Companion>(enables);
        }
    };
    int enables = 0;
    Object* o = world().CreateObject("late");
    o->SetActive(false);
    // Setting the field after AddBehaviour works only because the object is inactive. On an active
    // one Awake would already have run and passed a null counter to the companions.
    o->AddBehaviour<AddsCompanion>()->enables = &enables;
    o->AddBehaviour<Recorder>(&log);  // woken after the list has grown
    o->SetActive(true);
    EXPECT_EQ(o->behaviours().size(), 10u);
    EXPECT_EQ(enables, 8) << "each companion is enabled exactly once";
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
}

// The per-type lists behind FindObjectsOfType follow every birth and death, in creation
// order, whether the list was made before or after; and a behaviour that sleeps through its
// frames (no Update of its own) does not stop a later one from updating.
TEST_F(SceneTest, TypeListsFollowBirthsAndDeathsInCreationOrder) {
    struct Plain : engine::scene::Behaviour {};
    Object* first = world().CreateObject("first");
    auto* r1 = first->AddBehaviour<Recorder>(&log, "1");
    first->AddBehaviour<Plain>();
    // Asks for the list while only r1 exists, so r2 and r3 must be added to a list already in use.
    EXPECT_EQ(world().FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{r1}));
    Object* second = world().CreateObject("second");
    auto* r2 = second->AddBehaviour<Recorder>(&log, "2");
    auto* r3 = world().CreateObject("third")->AddBehaviour<Recorder>(&log, "3");
    EXPECT_EQ(world().FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{r1, r2, r3}));
    // Asking for the base type also returns derived ones: three Recorders and one Plain.
    EXPECT_EQ(world().FindObjectsOfType<engine::scene::Behaviour>().size(), 4u);
    Frames(2);
    world().Destroy(second);  // gone at once, not at the end of the frame
    EXPECT_EQ(world().FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{r1, r3}));
    r3->object().SetActive(false);
    // Passing true includes inactive objects, so r3 still counts in the next check but drops out
    // of the default query after it.
    EXPECT_EQ(world().FindObjectOfType<Recorder>(true), r1);
    EXPECT_EQ(world().FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(world().FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{r1}));
    Frames(1);
    log.clear();
    r3->object().SetActive(true);
    Frames(1);
    // Start is absent because r3 already had it during Frames(2), and Awake does not repeat
    // either. Updates keep creation order, with the hookless Plain sitting between r1 and r3.
    EXPECT_EQ(log, (std::vector<std::string>{"3OnEnable", "1Update", "3Update"}));
    EXPECT_EQ(world().FindObjectsOfType<Plain>().size(), 1u);
}

}  // namespace
