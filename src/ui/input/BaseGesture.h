#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/input/Input.h"
#include "platform/ui/Widget.h"
#include "ui/RefList.h"

namespace Core {
class TouchManager;
}

namespace Quillory::UI {

class WindowBase;

// Admits touches that begin inside one rectangle (not inside an active ignored one, and only while
// the given window is on top) and tracks the admitted fingers; subclasses turn them into a gesture.
class BaseGesture : public Engine::Behaviour {
public:
    // The fields every class built on this one carries.
    template <class T>
    static Engine::ComponentRegistry::Builder<T>& BindFields(
        Engine::ComponentRegistry::Builder<T>&& builder) {
        return builder
            .Reference("uiRect", static_cast<Engine::Ref<Gui::Widget> T::*>(&BaseGesture::uiRect))
            .Setter("ignoredUiRects", RefList(static_cast<std::vector<Engine::Ref<Gui::Widget>> T::*>(
                                                  &BaseGesture::ignoredUiRects)))
            .Reference("window", static_cast<Engine::Ref<WindowBase> T::*>(&BaseGesture::window))
            .Field("fingerIds", static_cast<std::vector<int32_t> T::*>(&BaseGesture::fingerIds));
    }

    Engine::Event<> onStart;
    Engine::Event<> onEnd;
    Engine::Ref<Gui::Widget> uiRect;
    std::vector<Engine::Ref<Gui::Widget>> ignoredUiRects;
    Engine::Ref<WindowBase> window;
    std::vector<int32_t> fingerIds;

    virtual bool Occurring() const { return occurring_; }
    // The current touch of the admitted finger at that position, if the dispatcher still has one.
    std::optional<Platform::Touch> GetTouch(int32_t index) const;
    void AddIngnoredRects(const std::vector<Engine::Ref<Gui::Widget>>* rects);
    void RemoveIngnoredRects(const std::vector<Engine::Ref<Gui::Widget>>* rects);
    virtual void CancelGesture();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

protected:
    virtual void OnTouchBegan(const Platform::Touch& touch);
    virtual void OnTouchEnded(const Platform::Touch& touch);
    virtual void StartGesture();
    virtual void EndGesture();
    virtual void UpdateGesture() {}
    // The primary touch on a touch screen, otherwise the pointer.
    glm::vec2 PointerPosition() const;
    int32_t FingerCount() const { return static_cast<int32_t>(fingerIds.size()); }

    bool touchEventThisFrame = false;

private:
    void HandleTouchBegan(const Platform::Touch& touch);
    void HandleTouchEnded(const Platform::Touch& touch);

    bool occurring_ = false;
    Engine::Ref<Core::TouchManager> dispatcher_;
    uint64_t beganToken_ = 0;
    uint64_t endedToken_ = 0;
};

}  // namespace Quillory::UI
