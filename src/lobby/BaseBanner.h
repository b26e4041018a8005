#pragma once
#include <functional>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The base of the lobby's banners: it shows and hides its holder and tells listeners about its
// life (shown, hidden, enabled, disabled, destroyed), each with the banner itself.
class BaseBanner : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    using BannerEvent = Engine::Event<BaseBanner*>;
    using Handler = std::function<void(BaseBanner*)>;

    Engine::Ref<Engine::GameObject> _holder;

    virtual void Show();
    virtual void Hide();
    // The button entry: goes through the virtual Hide, so a banner's own Hide runs.
    void U_Hide() { Hide(); }
    bool InvokeClick(std::string_view method) override;

    void OnEnable() override { enabled_.Raise(this); }
    void OnDisable() override { disabled_.Raise(this); }
    void OnDestroy() override { destroyed_.Raise(this); }

    Engine::Connection AddShownHandler(Handler h) { return shown_.Add(std::move(h)); }
    void RemoveShownHandler(BannerEvent::Token t) { shown_.Remove(t); }
    Engine::Connection AddHiddenHandler(Handler h) { return hidden_.Add(std::move(h)); }
    void RemoveHiddenHandler(BannerEvent::Token t) { hidden_.Remove(t); }
    Engine::Connection AddEnabledHandler(Handler h) { return enabled_.Add(std::move(h)); }
    void RemoveEnabledHandler(BannerEvent::Token t) { enabled_.Remove(t); }
    Engine::Connection AddDisabledHandler(Handler h) { return disabled_.Add(std::move(h)); }
    void RemoveDisabledHandler(BannerEvent::Token t) { disabled_.Remove(t); }
    Engine::Connection AddDestroyedHandler(Handler h) { return destroyed_.Add(std::move(h)); }
    void RemoveDestroyedHandler(BannerEvent::Token t) { destroyed_.Remove(t); }

private:
    BannerEvent shown_, hidden_, enabled_, disabled_, destroyed_;
};

}  // namespace Quillory
