/*
 * Drives the widgets above a player's head against recording fakes, in a world with a coroutine
 * runner, a target list and a mark controller. The fixture's container belongs to the actor me,
 * and executions on me reach the progress bar and the kill shot bar through it. Marks go in
 * through the controller and come out as counted executions. Bars are driven by Execute and Stop,
 * with frames stepped in between, and the tests read what the fakes last received.
 */
#include "../marks/MarksFixture.h"
#include "combat/CombatFloatingParameterExecution.h"
#include "combat/IAboveHeadContainer.h"
#include "combat/IAboveHeadKillShotBar.h"
#include "combat/IAboveHeadProgressBar.h"
#include "combat/damage/CombatTargetGetter.h"
#include "combat/widgets/CombatAboveHeadEffectMarksV2ExcecutionController.h"
#include "combat/widgets/CombatAboveHeadProgressBar.h"
#include "combat/widgets/CombatEffectMarkUIHandler.h"
#include "combat/widgets/CombatKillShotBarExecution.h"
#include "combat/widgets/CombatKillShotStopCarretExecution.h"
#include "combat/widgets/CombatProgressBarExecution.h"
#include "combat/widgets/CombatUIProgressBar.h"
#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/Time.h"
#include "platform/ui/Sprite.h"
#include "support/TestWorld.h"
#include "ui/WidgetLayout.h"

using namespace MarksTesting;

namespace {

// Attached to an event, it tells how often that event fired.
class Counter : public CombatExecution {
public:
    int runs = 0;

protected:
    void OnExecute() override { ++runs; }
};

class FakeBar : public IAboveHeadProgressBar {
public:
    bool visible = false;
    glm::vec4 color{0};
    // Start at minus one, so that a bar which was never written to can't pass for an empty one at
    // zero.
    float value = -1, maximum = -1;
    // Counted because painting the same colour twice would leave no trace in color.
    int colorings = 0;
    bool IsVisible() const override { return visible; }
    void SetVisible(bool v) override { visible = v; }
    void SetColor(const glm::vec4& c) override {
        color = c;
        ++colorings;
    }
    void SetValues(float v, float m) override {
        value = v;
        maximum = m;
    }
};

class FakeKillShot : public IAboveHeadKillShotBar {
public:
    bool shown = false, caret = false;
    float progress = -1;
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    void SetCaretVisible(bool v) override { caret = v; }
    void SetProgress(float f) override { progress = f; }
};

class FakeContainer : public IAboveHeadContainer {
public:
    IDamageable* owner = nullptr;
    FakeBar bar;
    FakeKillShot killShot;
    IDamageable* Damageable() const override { return owner; }
    // An id other than Charge yields null, so a component finds this bar just when its barID
    // matches.
    IAboveHeadProgressBar* GetProgressBar(const std::string& id) override { return id == "Charge" ? &bar : nullptr; }
    IAboveHeadKillShotBar* KillShotBar() override { return &killShot; }
};

// Just its identity matters: the kill shot test needs a target that isn't null and asks nothing
// more of it.
class FakeTargetable : public Quillory::Match::ITargetable {
public:
    IDamageable* Damageable() const override { return nullptr; }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return glm::vec3(0); }
};

// Returns whatever the test last assigned, so gaining or losing a target takes one assignment
// between frames.
class FixedTarget : public CombatTargetGetter {
public:
    Quillory::Match::ITargetable* target = nullptr;
    Quillory::Match::ITargetable* Get() override { return target; }
};

class AboveHeadTest : public ::testing::Test {
protected:
    // The order counts: MakeActor takes the target list by reference, so the list must exist
    // before the actors, and the container gets its owner before me receives a pointer to it.
    AboveHeadTest() {
        tw.world().CreateGameObject("Runner")->AddComponent<Core::CoroutineRunner>();
        targets = tw.world().CreateGameObject("Targets")->AddComponent<Quillory::Match::InGameTargets>();
        marks = tw.world().CreateGameObject("Marks")->AddComponent<CombatEffectMarksController>();
        InstallMarks();
        me = MakeActor(tw.world(), *targets, "me");
        me->local = true;
        mate = MakeActor(tw.world(), *targets, "mate");
        other = MakeActor(tw.world(), *targets, "other");
        container.owner = me;
        me->SetAboveHeadContainer(&container);
    }
    // Puts the component on a new child of parent, which is how widgets built under an inactive
    // root stay asleep until the root is activated.
    template <class T>
    T* Under(Engine::GameObject* parent, const std::string& name) {
        return tw.world().CreateGameObject(name, parent->transform())->AddComponent<T>();
    }
    // The name has to be in the installed list, because the entry found there supplies the effect
    // type and the server flag.
    EffectMark Mark(const std::string& name, double time) {
        const MarkInfo* info = CombactEffectMarksListSO::Instance()->GetMark(name);
        return EffectMark(name, time, info->combatEffectType, info->synchViaServer);
    }

    Testing::TestWorld tw;
    Quillory::Match::InGameTargets* targets = nullptr;
    CombatEffectMarksController* marks = nullptr;
    Actor *me = nullptr, *mate = nullptr, *other = nullptr;
    FakeContainer container;
};

// One entry, counting each of its three events.
struct MarkWidget {
    CombatEffectMarkUIHandler* handler;
    Counter *added, *removed, *any;
};

TEST_F(AboveHeadTest, MarkWidgetsFollowOnlyTheirOwnerAndTheirMarkOwner) {
    Engine::GameObject* root = tw.world().CreateGameObject("AboveHead");
    // Kept inactive during the wiring, so that waking finds the entries, the container and the
    // layout all in place.
    root->SetActive(false);
    auto* ctl = root->AddComponent<CombatAboveHeadEffectMarksV2ExcecutionController>();
    ctl->aboveHeadUiContainer = &container;
    auto make = [&](const std::string& name, bool onlyOwner) {
        MarkWidget w{Under<CombatEffectMarkUIHandler>(root, name), nullptr, nullptr, nullptr};
        w.handler->reactForOnlyMarkOwner = onlyOwner;
        w.added = Under<Counter>(w.handler->gameObject(), "added");
        w.removed = Under<Counter>(w.handler->gameObject(), "removed");
        w.any = Under<Counter>(w.handler->gameObject(), "any");
        w.handler->onAddedEventExecution.Add(w.added);
        w.handler->onRemovedEventExecution.Add(w.removed);
        w.handler->combatEventExecution.Add(w.any);
        // The name in this pair decides which marks reach the handler; here it also serves as the
        // widget's object name.
        ctl->effectMarkEvents.push_back({name, w.handler});
        return w;
    };
    MarkWidget burn = make("Burn", false);
    MarkWidget stun = make("Stun", true);
    auto* layout = Under<Quillory::UI::WidgetLayout>(root, "Table");
    int repositions = 0;
    // The lambda writes to a local by reference, so it must not run after this test ends. The
    // layout goes with root, which is destroyed at the end of the body.
    layout->onReposition.Add([&repositions](Gui::Widget*) { ++repositions; }).Detach();
    ctl->widgetLayout = layout;
    ctl->needUpdateTableAfterEvent = true;
    root->SetActive(true);  // wakes: binds, subscribes, and resets every widget to removed
    EXPECT_EQ(burn.removed->runs, 1);
    EXPECT_EQ(stun.removed->runs, 1);
    float v = 0;
    // The query fails but still writes to v, replacing the 0 with -1, so a caller has to look at
    // the result and not just at the value.
    EXPECT_FALSE(burn.handler->GetCombatParameterValue("MarksCount", v));
    EXPECT_EQ(v, -1.0f);

    marks->AddMarkLocal(other, me, Mark("Burn", 3));  // another player's mark
    EXPECT_EQ(burn.any->runs, 0);

    marks->AddMarkLocal(me, mate, Mark("Burn", 3));
    marks->AddMarkLocal(me, other, Mark("Burn", 5));
    EXPECT_EQ(burn.added->runs, 2);
    EXPECT_EQ(repositions, 2);  // the layout follows each event on the owner
    ASSERT_TRUE(burn.handler->GetCombatParameterValue("MarksCount", v));
    EXPECT_EQ(v, 2.0f);
    ASSERT_TRUE(burn.handler->GetCombatParameterValue("MarkTime", v));
    // The two marks last 3 and 5, and the later, longer one doesn't take over the reported time.
    EXPECT_EQ(v, 3.0f);
    EXPECT_EQ(stun.any->runs, 0);  // another mark name

    marks->AddMarkLocal(me, mate, Mark("Stun", 2));  // a teammate's: ignored by the owner-only entry
    EXPECT_EQ(stun.any->runs, 0);
    marks->AddMarkLocal(me, me, Mark("Stun", 2));
    EXPECT_EQ(stun.added->runs, 1);
    marks->RemoveMarkLocal(me, me, "Stun");
    // One run came from the reset on waking and one from this removal.
    EXPECT_EQ(stun.removed->runs, 2);
    ASSERT_TRUE(stun.handler->GetCombatParameterValue("MarksCount", v));
    // The owner-only filter holds back events but not the count: the teammate's stun raised
    // nothing on this widget, yet it is counted.
    EXPECT_EQ(v, 1.0f);  // the teammate's stun is still there
    // A parameter name that the handler doesn't know is answered with false.
    EXPECT_FALSE(stun.handler->GetCombatParameterValue("Other", v));

    tw.world().Destroy(root);
    // A frame passes so that the destruction is carried out. The mark added next has no check
    // after it: it passes by not crashing.
    tw.Step(1);
    marks->AddMarkLocal(me, mate, Mark("Burn", 3));  // unsubscribed: nothing reaches freed widgets
}

TEST_F(AboveHeadTest, ProgressBarFallsToEmptyAndStaysUntilStopped) {
    auto* bar = me->gameObject()->AddComponent<CombatAboveHeadProgressBar>();
    bar->barID = "Charge";
    bar->colorBar = Render::Color(0, 1, 0, 1);
    auto* exec = me->gameObject()->AddComponent<CombatProgressBarExecution>();
    exec->progressBar = bar;
    // The defaults act as live values here, so the test moves the bar by changing them while the
    // execution runs.
    exec->value.defaultValue = 5;
    exec->maxValue.defaultValue = 10;
    me->Initialize();
    ASSERT_EQ(bar->Widget(), &container.bar);

    exec->Execute(nullptr, nullptr);
    EXPECT_TRUE(container.bar.visible);
    EXPECT_EQ(container.bar.color, glm::vec4(0, 1, 0, 1));  // painted while it was hidden
    EXPECT_EQ(container.bar.value, 5.0f);
    EXPECT_TRUE(exec->IsUpdating());
    // At zero the execution writes 0 of 10 and stops updating by itself, but it leaves the bar
    // visible. Hiding is the job of Stop.
    exec->value.defaultValue = 0;
    tw.Step(2);
    EXPECT_EQ(container.bar.value, 0.0f);
    EXPECT_EQ(container.bar.maximum, 10.0f);
    EXPECT_FALSE(exec->IsUpdating());
    EXPECT_TRUE(container.bar.visible);
    exec->Execute(nullptr, nullptr);  // shown again: no second painting
    // Still 1 from the first run, since the bar wasn't hidden in between. The colour goes with the
    // change from hidden to visible.
    EXPECT_EQ(container.bar.colorings, 1);
    exec->Stop();
    EXPECT_FALSE(container.bar.visible);
}

TEST_F(AboveHeadTest, InterfaceBarIgnoresAZeroMaximum) {
    auto* go = tw.world().CreateGameObject("Bar");
    auto* bar = go->AddComponent<CombatUIProgressBar>();
    auto* fg = tw.world().CreateGameObject("Fg", go->transform())->AddComponent<Gui::Sprite>();
    bar->foregroundBar = fg;
    auto* changed = Under<Counter>(go, "changed");
    bar->onValueChanged.Add(changed);
    bar->Bind(nullptr, nullptr);
    // 3 of 4 gives a fill of 0.75 and one change event.
    bar->SetValue(3, 4);
    EXPECT_FLOAT_EQ(fg->fillAmount(), 0.75f);
    EXPECT_EQ(changed->runs, 1);
    bar->SetValue(3, 4);
    EXPECT_EQ(changed->runs, 1);  // same value
    // A share of zero can't be computed, so the call is dropped whole: the fill stays and no event
    // fires.
    bar->SetValue(1, 0);
    EXPECT_FLOAT_EQ(fg->fillAmount(), 0.75f);
    EXPECT_EQ(changed->runs, 1);
    bar->SetVisible(false);
    // Would be a fill of 0.25 if the bar were showing.
    bar->SetValue(1, 4);  // inactive
    EXPECT_FLOAT_EQ(fg->fillAmount(), 0.75f);
}

TEST_F(AboveHeadTest, KillShotCaretTargetAndPause) {
    auto* floating = me->gameObject()->AddComponent<CombatFloatingParameterExecution>();
    floating->speed = 1;
    auto* getter = me->gameObject()->AddComponent<FixedTarget>();
    auto* bar = me->gameObject()->AddComponent<CombatKillShotBarExecution>();
    bar->floatingParameter = floating;
    bar->_targetGetter = getter;
    auto* stop = me->gameObject()->AddComponent<CombatKillShotStopCarretExecution>();
    stop->_barExecution = bar;
    auto* changed = Under<Counter>(me->gameObject(), "changed");
    bar->onTargetChanged.Add(changed);
    me->Initialize();
    FakeTargetable enemy;
    getter->target = &enemy;

    // The floating value is started first, because the bar takes its progress from it.
    floating->Execute(nullptr, nullptr);
    bar->Execute(nullptr, nullptr);
    EXPECT_TRUE(container.killShot.shown);
    tw.Step(10);
    // Ten frames with the same target count as one change. The tolerance below leaves room for the
    // bar reading the value slightly before or after it moved.
    EXPECT_EQ(changed->runs, 1);
    EXPECT_TRUE(container.killShot.caret);
    EXPECT_NEAR(container.killShot.progress, floating->Current(), 0.05f);

    const float dt = Engine::Time::deltaTime();
    stop->Execute(nullptr, nullptr);
    const float held = floating->Current();
    // Times are turned into frames. With a frame of 0.02 s, about 5 frames pass here and about 7
    // further down, some 0.24 s in all, which is past the 0.2 s pause. Had the second stop
    // restarted the pause, it would last until about 0.3 s and the checks after it would fail.
    tw.Step(static_cast<int>(0.1f / dt));
    stop->Execute(nullptr, nullptr);  // within 0.2 s: one routine
    EXPECT_TRUE(bar->HasCaretRoutine());
    EXPECT_TRUE(bar->IsCaretStopped());
    EXPECT_FLOAT_EQ(floating->Current(), held);
    tw.Step(static_cast<int>(0.12f / dt) + 1);  // 0.2 s after the first stop
    EXPECT_FALSE(bar->IsCaretStopped());
    EXPECT_FALSE(floating->IsPaused());

    getter->target = nullptr;  // losing the target hides the caret, not the bar
    tw.Step(1);
    EXPECT_FALSE(container.killShot.caret);
    EXPECT_TRUE(container.killShot.shown);
    // Losing a target is a change just as gaining one is.
    EXPECT_EQ(changed->runs, 2);

    // Stopped during a caret pause: the floating value runs again.
    getter->target = &enemy;
    // Gives the bar a frame to pick up the target again before the caret is stopped.
    tw.Step(1);
    stop->Execute(nullptr, nullptr);
    // Has to end the routine and lift the pause together: with the routine gone, nothing else
    // would resume the floating value.
    bar->Stop();
    EXPECT_FALSE(floating->IsPaused());
    EXPECT_FALSE(bar->HasCaretRoutine());
    EXPECT_FALSE(container.killShot.shown);
}

}  // namespace
