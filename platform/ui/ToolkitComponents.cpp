#include "platform/ui/ToolkitComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UITexture.h"

namespace Gui {

namespace {
template <class W>
void WidgetFields(Engine::ComponentRegistry::Builder<W>& b) {
    b.Setter("width", [](W& w, const Engine::Json& j) { w.SetWidth(j.get<int32_t>()); })
        .Setter("height", [](W& w, const Engine::Json& j) { w.SetHeight(j.get<int32_t>()); })
        .Setter("depth", [](W& w, const Engine::Json& j) { w.SetDepth(j.get<int32_t>()); })
        .Setter("alpha", [](W& w, const Engine::Json& j) { w.SetAlpha(j.get<float>()); });
}
}  // namespace

void RegisterToolkitComponents(Engine::ComponentRegistry& registry) {
    auto widget = registry.Register<Widget>("UIWidget");
    WidgetFields(widget);
    auto label = registry.Register<Label>("UILabel");
    WidgetFields(label);
    label.Setter("text", [](Label& l, const Engine::Json& j) { l.SetText(j.get<std::string>()); });
    auto sprite = registry.Register<Sprite>("UISprite");
    WidgetFields(sprite);
    sprite.Setter("spriteName", [](Sprite& s, const Engine::Json& j) { s.SetSpriteName(j.get<std::string>()); });
    auto texture = registry.Register<UITexture>("UITexture");
    WidgetFields(texture);
    registry.Register<ProgressBar>("UIProgressBar")
        .Reference("foregroundWidget", &ProgressBar::foregroundWidget)
        .Field("numberOfSteps", &ProgressBar::numberOfSteps);
}

}  // namespace Gui
