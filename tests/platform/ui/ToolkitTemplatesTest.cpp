/*
 * Builds small object trees from JSON and checks that the components created from them are wired
 * up as the tree says. The fixture registers the component types, Build instantiates a tree, and
 * each test then drives the resulting button or input field directly or through queued keyboard
 * text. Names in the JSON, such as a click target or a label, refer to objects of the same tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ToolkitComponents.h"
#include "support/TestWorld.h"

using Engine::Json;

namespace {

// A component whose click entries a button's serialised list calls.
class ClickPanel : public Engine::Behaviour, public Gui::ClickTarget {
public:
    std::vector<std::string> calls;
    // Returning false for an unknown name is what lets the button report that nothing answered;
    // only accepted names are recorded, in call order.
    bool InvokeClick(std::string_view method) override {
        if (method != "Show" && method != "Hide") return false;
        calls.emplace_back(method);
        return true;
    }
};

struct ToolkitTemplates : ::testing::Test {
    Testing::TestWorld tw;
    // Registration has to come before Build, since the trees name their components by these type
    // strings.
    void SetUp() override {
        Gui::RegisterToolkitComponents(tw.world().Registry());
        tw.world().Registry().Register<ClickPanel>("TestPanel");
    }
    Engine::GameObject* Build(const Json& tree) { return tw.world().resources().Instantiate(tree, nullptr, "test"); }
};

}  // namespace

TEST_F(ToolkitTemplates, ButtonClickListCallsItsTargetsMethodsInOrder) {
    // Open has two entries for the same inactive panel, so both the order and the reach to
    // inactive objects are tested. Broken asks for 'Fly', which ClickPanel rejects.
    const Json tree = {
        {"name", "Root"},
        {"children",
         {{{"name", "Panel"}, {"active", false}, {"components", {{{"type", "TestPanel"}}}}},
          {{"name", "Open"},
           {"components",
            {{{"type", "UIWidget"}},
             {{"type", "UIButton"},
              {"onClick", {{{"target", "Panel"}, {"method", "Show"}}, {{"target", "Panel"}, {"method", "Hide"}}}}}}}},
          {{"name", "Broken"},
           {"components", {{{"type", "UIButton"}, {"onClick", {{{"target", "Panel"}, {"method", "Fly"}}}}}}}}}}};
    Engine::GameObject* root = Build(tree);
    ASSERT_NE(root, nullptr);
    auto* panel = root->transform()->Find("Panel")->gameObject()->GetComponent<ClickPanel>();
    auto* open = root->transform()->Find("Open")->gameObject()->GetComponent<Gui::Button>();
    ASSERT_TRUE(panel && open);
    open->Click();
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"Show", "Hide"}));  // an inactive target still answers
    root->transform()->Find("Broken")->gameObject()->GetComponent<Gui::Button>()->Click();
    EXPECT_TRUE(tw.HasLineContaining("nothing answers the click method 'Fly' on Panel"));
    open->SetIsEnabled(false);
    open->Click();
    EXPECT_EQ(panel->calls.size(), 2u);  // a disabled button clicks nothing
}

TEST_F(ToolkitTemplates, InputFieldCutsByCharactersAndSubmitsWhenItLosesFocus) {
    const Json tree = {{"name", "Input"},
                       {"components",
                        {{{"type", "UIInput"}, {"label", "Text"}, {"characterLimit", 3}}}},
                       {"children", {{{"name", "Text"}, {"components", {{{"type", "UILabel"}}}}}}}};
    Engine::GameObject* go = Build(tree);
    auto* input = go->GetComponent<Gui::InputField>();
    ASSERT_NE(input, nullptr);
    std::vector<std::string> submitted;
    input->onSubmit.Add([&](const std::string& v) { submitted.push_back(v); }).Detach();
    // Each of these letters takes two bytes in UTF-8, so a limit of 3 counted in bytes would end
    // in the middle of the second letter.
    input->SetValue("Кошка");
    EXPECT_EQ(input->value(), "Кош");  // three characters, never half of one
    EXPECT_EQ(input->label->text(), "Кош");
    input->Unselect();  // not selected: nothing to submit
    EXPECT_TRUE(submitted.empty());
    input->OnClick();
    EXPECT_TRUE(input->isSelected());
    // Losing the selection is what submits; the same call above, made while unselected, submitted
    // nothing.
    input->Unselect();
    EXPECT_EQ(submitted, std::vector<std::string>{"Кош"});
}

TEST_F(ToolkitTemplates, InputFieldTakesTheTextTypedWhileSelected) {
    const Json tree = {{"name", "Input"},
                       {"components", {{{"type", "UIInput"}, {"label", "Text"}, {"characterLimit", 5}}}},
                       {"children", {{{"name", "Text"}, {"components", {{{"type", "UILabel"}}}}}}}};
    auto* input = Build(tree)->GetComponent<Gui::InputField>();
    ASSERT_NE(input, nullptr);
    std::vector<std::string> submitted;
    input->onSubmit.Add([&](const std::string& v) { submitted.push_back(v); }).Detach();
    auto& keyboard = Platform::Input::Of(tw.world());
    // Queues the text, runs one frame so that the field can read it, and returns the resulting
    // value. Calls build on each other, as the field keeps its value between them.
    auto type = [&](const std::string& text) {
        keyboard.QueueText(text);
        tw.Step();
        return input->value();
    };
    EXPECT_EQ(type("lost"), "");  // not selected: the keys go nowhere
    input->OnClick();
    // Worked through in order: "ab", the backspace leaves "a", then "c" and "д" are added.
    EXPECT_EQ(type("ab\bcд\t"), "acд");  // a tab is dropped
    EXPECT_EQ(type("\b"), "ac");          // the whole two-byte letter goes
    EXPECT_EQ(type("\b\b\b\b"), "");  // erasing past the start stops there
    // The field is empty again, so the first five of the eight characters fit and the rest are
    // cut.
    EXPECT_EQ(type("xyz12345"), "xyz12");
    EXPECT_TRUE(submitted.empty());
    // The field is already at its limit of 5, so "!" finds no room; "more" comes after the line's
    // end, when the field is no longer selected.
    EXPECT_EQ(type("!\nmore"), "xyz12");  // the line's end submits once and lets go
    EXPECT_FALSE(input->isSelected());
    EXPECT_EQ(submitted, std::vector<std::string>{"xyz12"});
    EXPECT_EQ(type("more"), "xyz12");
    EXPECT_EQ(input->label->text(), "xyz12");
}
