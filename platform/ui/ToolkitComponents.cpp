/*
 * Registers the toolkit's components by name and binds JSON keys to their members, so that
 * component data can configure them. RegisterToolkitComponents gets a builder for each type and
 * adds its keys; the two templates add the keys that widgets or buttons have in common. Plain
 * members are bound with Field and links to other components with Reference, while Setter lambdas
 * convert enums or go through a class's own methods where it has rules to keep. Targets of button
 * clicks are filled in later by a deferred callback.
 */
#include "platform/ui/ToolkitComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/WrapContent.h"

namespace Gui {

namespace {
// Templated on the concrete type because a builder for Label is unrelated to one for Widget, even
// though Label derives from Widget. The lambdas call the widget's methods, so whatever those do on
// a change also happens on loading.
template <class W>
void WidgetFields(Engine::ComponentRegistry::Builder<W>& b) {
    b.Setter("width", [](W& w, const Engine::Json& j) { w.SetWidth(j.get<int32_t>()); })
        .Setter("height", [](W& w, const Engine::Json& j) { w.SetHeight(j.get<int32_t>()); })
        .Setter("depth", [](W& w, const Engine::Json& j) { w.SetDepth(j.get<int32_t>()); })
        .Setter("alpha", [](W& w, const Engine::Json& j) { w.SetAlpha(j.get<float>()); });
}

// "onClick": [{"target": "Path/To/Object", "method": "Show"}], paths from the template's root.
template <class B>
void ButtonFields(Engine::ComponentRegistry::Builder<B>& b) {
    // The address of an inherited member has the type of the class that declares it. The casts
    // turn it into a member of B, so the same code also works for a class derived from Button.
    b.Reference("tweenTarget", static_cast<Engine::Ref<Widget> B::*>(&B::tweenTarget))
        .Field("normalSprite", static_cast<std::string B::*>(&B::normalSprite))
        .Field("disabledSprite", static_cast<std::string B::*>(&B::disabledSprite))
        .Setter("isEnabled", [](B& button, const Engine::Json& j) { button.SetIsEnabled(j.get<bool>()); })
        .Setter("onClick", [](B& button, const Engine::Json& j) {
            // A value that is not an array is ignored, and a malformed entry is skipped without
            // losing the entries around it.
            if (!j.is_array()) return;
            for (const auto& entry : j) {
                if (!entry.is_object()) continue;
                auto target = entry.find("target");
                auto method = entry.find("method");
                if (target == entry.end() || !target->is_string() || method == entry.end() || !method->is_string()) {
                    continue;
                }
                // The callback keeps an index, not a pointer, because later push_back calls may
                // move the elements of the vector.
                const size_t index = button.clickCalls.size();
                // Stored with a null target until the reference has been resolved; the method name
                // is known right away.
                button.clickCalls.push_back(Button::ClickCall{nullptr, method->get<std::string>()});
                Engine::Resources::Current().DeferReference(
                    &button, target->get<std::string>(),
                    [index](Engine::Component& c, Engine::Object* found) {
                        auto& calls = static_cast<B&>(c).clickCalls;
                        // The list may have become shorter by the time this runs, so the index is
                        // checked. An object of another kind leaves the target null.
                        if (index < calls.size()) calls[index].target = dynamic_cast<Engine::GameObject*>(found);
                    },
                    Engine::ReferenceKind<Engine::GameObject>());
            }
        });
}
}  // namespace

// The registered names differ from the class names, for example "UILabel" for Label and "UIInput"
// for InputField. Data that uses a name or key depends on its exact spelling, so renaming a class
// must not change the string.
void RegisterToolkitComponents(Engine::ComponentRegistry& registry) {
    auto widget = registry.Register<Widget>("UIWidget");
    WidgetFields(widget);
    auto label = registry.Register<Label>("UILabel");
    WidgetFields(label);
    // Goes through SetText so that the processed lines and printed size are computed together with
    // the text.
    label.Setter("text", [](Label& l, const Engine::Json& j) { l.SetText(j.get<std::string>()); });
    auto sprite = registry.Register<Sprite>("UISprite");
    WidgetFields(sprite);
    sprite.Setter("spriteName", [](Sprite& s, const Engine::Json& j) { s.SetSpriteName(j.get<std::string>()); });
    // Enums are given as their integer values: a spriteType of 3 selects Filled. Renumbering an
    // enum therefore changes the meaning of existing data.
    sprite.Setter("spriteType", [](Sprite& s, const Engine::Json& j) { s.type = SpriteType(j.get<int32_t>()); });
    sprite.Setter("fillDirection", [](Sprite& s, const Engine::Json& j) { s.fillDirection = FillDirection(j.get<int32_t>()); });
    auto texture = registry.Register<UITexture>("UITexture");
    WidgetFields(texture);
    registry.Register<ProgressBar>("UIProgressBar")
        .Reference("foregroundWidget", &ProgressBar::foregroundWidget)
        .Field("numberOfSteps", &ProgressBar::numberOfSteps);
    // Slider inherits both members from ProgressBar, hence the casts to Slider's own member types.
    registry.Register<Slider>("UISlider")
        .Reference("foregroundWidget", static_cast<Engine::Ref<Widget> Slider::*>(&Slider::foregroundWidget))
        .Field("numberOfSteps", static_cast<int32_t Slider::*>(&Slider::numberOfSteps));
    registry.Register<UICamera>("UICamera")
        .Field("pixelSize", &UICamera::pixelSize)
        .Field("dragThreshold", &UICamera::dragThreshold);
    // Setters are needed because these members are private. The base clip region is given as
    // centre x, centre y, width and height; the clip offset and softness have no key here and keep
    // their defaults.
    registry.Register<Panel>("UIPanel")
        .Setter("depth", [](Panel& p, const Engine::Json& j) { p.SetDepth(j.get<int32_t>()); })
        .Setter("alpha", [](Panel& p, const Engine::Json& j) { p.SetAlpha(j.get<float>()); })
        .Setter("clipping", [](Panel& p, const Engine::Json& j) { p.SetClipping(Clipping(j.get<int32_t>())); })
        .Setter("baseClipRegion", [](Panel& p, const Engine::Json& j) { p.SetBaseClipRegion(j.get<glm::vec4>()); });
    auto button = registry.Register<Button>("UIButton");
    ButtonFields(button);
    auto toggle = registry.Register<Toggle>("UIToggle");
    // Toggle shares the button keys; inside the onClick callback the component is then cast to
    // Toggle, not Button.
    ButtonFields(toggle);
    // The value is set without notification, which Set also passes on to the group members it
    // turns off. The active sprite's alpha is still updated.
    toggle.Field("group", &Toggle::group)
        .Field("optionCanBeNone", &Toggle::optionCanBeNone)
        .Reference("activeSprite", &Toggle::activeSprite)
        .Setter("value", [](Toggle& t, const Engine::Json& j) { t.Set(j.get<bool>(), false); });
    // customMovement has no key, so data that selects Custom moves horizontally unless code
    // changes it.
    registry.Register<ScrollView>("UIScrollView")
        .Setter("movement", [](ScrollView& v, const Engine::Json& j) { v.movement = ScrollView::Movement(j.get<int32_t>()); })
        .Setter("dragEffect",
                [](ScrollView& v, const Engine::Json& j) { v.dragEffect = ScrollView::DragEffect(j.get<int32_t>()); })
        .Field("restrictWithinPanel", &ScrollView::restrictWithinPanel)
        .Field("disableDragIfFits", &ScrollView::disableDragIfFits)
        .Field("momentumAmount", &ScrollView::momentumAmount)
        .Field("dampenStrength", &ScrollView::dampenStrength);
    registry.Register<WrapContent>("UIWrapContent")
        .Field("itemSize", &WrapContent::itemSize)
        .Field("cullContent", &WrapContent::cullContent)
        .Field("minIndex", &WrapContent::minIndex)
        .Field("maxIndex", &WrapContent::maxIndex);
    registry.Register<Grid>("UIGrid")
        .Setter("arrangement", [](Grid& g, const Engine::Json& j) { g.arrangement = Grid::Arrangement(j.get<int32_t>()); })
        .Field("cellWidth", &Grid::cellWidth)
        .Field("cellHeight", &Grid::cellHeight)
        .Field("maxPerLine", &Grid::maxPerLine)
        .Field("hideInactive", static_cast<bool Grid::*>(&Grid::hideInactive))
        .Field("repositionNow", static_cast<bool Grid::*>(&Grid::repositionNow));
    // Setting repositionNow in the data makes the table lay itself out in its next Update. The
    // padding has no key and stays zero unless code sets it.
    registry.Register<Table>("UITable")
        .Field("columns", &Table::columns)
        .Setter("direction", [](Table& t, const Engine::Json& j) { t.direction = Table::Direction(j.get<int32_t>()); })
        .Field("hideInactive", static_cast<bool Table::*>(&Table::hideInactive))
        .Field("repositionNow", static_cast<bool Table::*>(&Table::repositionNow));
    // The initial value is set with notify off, so loading doesn't look like typing to the change
    // handlers. It still goes through SetValue, which applies the character limit and shows the
    // text.
    registry.Register<InputField>("UIInput")
        .Reference("label", &InputField::label)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("submitOnUnselect", &InputField::submitOnUnselect)
        .Setter("value", [](InputField& f, const Engine::Json& j) { f.SetValue(j.get<std::string>(), false); });
}

}  // namespace Gui
