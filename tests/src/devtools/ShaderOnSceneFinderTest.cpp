/*
 * Checks the finder that collects renderers by shader name, steps through the distinct names and
 * switches shaders, and then the panel that shows its state in labels. The finder works on what
 * CollectAll last saw, so renderers have to exist before that call to be affected. The panel looks
 * for a finder when it starts, so the tests step the world after creating it and before pressing
 * anything.
 */
#include <gtest/gtest.h>

#include "devtools/ShaderOnSceneFinder.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace {

using Quillory::ShaderOnSceneFinder;

// Each call makes a material of its own, so two renderers with the same shader name can still be
// switched and checked separately.
Render::MeshRenderer* Drawn(Testing::TestWorld& tw, const char* name, const char* shader) {
    auto* r = tw.world().CreateGameObject(name)->AddComponent<Render::MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<Render::Material>(shader));
    return r;
}

TEST(ShaderOnSceneFinder, StepsWrapAtBothEndsAndAnEmptyListChangesNothing) {
    Testing::TestWorld tw;
    auto* finder = tw.world().CreateGameObject("Finder")->AddComponent<ShaderOnSceneFinder>();
    EXPECT_EQ(finder->Next(), "");
    EXPECT_EQ(finder->CurrentIndex(), 0);
    Drawn(tw, "a", "Standard");
    Drawn(tw, "b", "Toon");
    Drawn(tw, "c", "Standard");
    Drawn(tw, "d", "Water");
    finder->CollectAll();
    // Four renderers give three names: "Standard" is used by a and c but is listed once, where it
    // first appeared.
    ASSERT_EQ(finder->ShaderNames(), (std::vector<std::string>{"Standard", "Toon", "Water"}));
    struct Step {
        bool next;
        int32_t index;
        const char* name;
    };
    // The index starts at 0. Previous wraps to 2, the last name, Next wraps back to 0, and another
    // Next goes to 1.
    for (const Step s : {Step{false, 2, "Water"}, Step{true, 0, "Standard"}, Step{true, 1, "Toon"}}) {
        EXPECT_EQ(s.next ? finder->Next() : finder->Previous(), s.name);
        EXPECT_EQ(finder->CurrentIndex(), s.index);
    }
}

TEST(ShaderOnSceneFinder, SwitchesAGroupToDiffuseAndBackPassingOverADestroyedRenderer) {
    Testing::TestWorld tw;
    auto* finder = tw.world().CreateGameObject("Finder")->AddComponent<ShaderOnSceneFinder>();
    auto* gone = Drawn(tw, "gone", "Toon");
    auto* a = Drawn(tw, "a", "Toon");
    auto* other = Drawn(tw, "other", "Water");
    finder->CollectAll();
    finder->Next();
    ASSERT_EQ(finder->CurrentShaderName(), "Water");
    // Steps back from "Water" to "Toon", the group that the switch below has to act on.
    finder->Previous();
    // The destroyed renderer belongs to the selected group, and the switch must still reach the
    // living one, a.
    tw.world().DestroyImmediate(gone->gameObject());
    finder->ChangeShaderToDiffuse();
    EXPECT_EQ(a->material()->shaderName(), ShaderOnSceneFinder::kDiffuse);
    EXPECT_EQ(other->material()->shaderName(), "Water");
    // The material already carries the diffuse shader, so "Toon" can only come back from what was
    // remembered earlier.
    finder->ChangeShaderToDefault();
    EXPECT_EQ(a->material()->shaderName(), "Toon");
    // Unlike the group switch, this reaches every collected renderer that is still alive,
    // whichever name is selected.
    finder->AllDiffuse();
    EXPECT_EQ(other->material()->shaderName(), ShaderOnSceneFinder::kDiffuse);
    // A renderer made after the collection waits for the next one.
    auto* late = Drawn(tw, "late", "Toon");
    finder->AllDiffuse();
    EXPECT_EQ(late->material()->shaderName(), "Toon");
}

}  // namespace

#include "devtools/ShaderChangerUI.h"
#include "platform/ui/Label.h"

namespace {

TEST(ShaderChangerUI, ShowsTheCollectedNameAndIndexAndDoesNothingWithoutAFinderAtItsStart) {
    Testing::TestWorld tw;
    auto* name = tw.world().CreateGameObject("Name")->AddComponent<Gui::Label>();
    auto* index = tw.world().CreateGameObject("Index")->AddComponent<Gui::Label>();
    auto* early = tw.world().CreateGameObject("EarlyPanel")->AddComponent<Quillory::ShaderChangerUI>();
    early->shaderName = name;
    // Starts the early panel while the world has no finder. One that is created later is not
    // picked up by it.
    tw.Step();
    auto* finder = tw.world().CreateGameObject("Finder")->AddComponent<ShaderOnSceneFinder>();
    Drawn(tw, "a", "Toon");
    Drawn(tw, "b", "Water");
    early->Collect();
    EXPECT_TRUE(finder->ShaderNames().empty()) << "a panel started without a finder stays inert";
    auto* panel = tw.world().CreateGameObject("Panel")->AddComponent<Quillory::ShaderChangerUI>();
    panel->shaderName = name;
    panel->currentIndex = index;
    // The labels are assigned before this step, which starts the panel with the finder already
    // present.
    tw.Step();
    panel->Collect();
    EXPECT_EQ(name->text(), "Toon");
    EXPECT_EQ(index->text(), "0");
    // Of two names index 0 is current, so stepping back wraps to 1, "Water".
    panel->Previous();
    EXPECT_EQ(name->text(), "Water");
    EXPECT_EQ(index->text(), "1");
}

}  // namespace
