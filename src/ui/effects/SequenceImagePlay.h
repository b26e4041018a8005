/*
 * Play starts a coroutine that hands the sprite names to the image in list order and waits
 * frameTime seconds after each, the last included.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Sprite.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A flip-book: shows its sprites one after another, leaving the last one shown.
class SequenceImagePlay : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Sprite> image;
    std::vector<std::string> sprites;
    float frameTime = 0.1f;

    void Play() {
        // A run still going is stopped first, or two runs would write to the same image.
        StopAllCoroutines();
        StartCoroutine(Frames());
    }

private:
    Engine::Routine Frames() {
        // The loop keeps its place in sprites across the waits, so the list must not change during
        // a run.
        for (const auto& name : sprites) {
            if (auto* img = image.Get()) img->SetSpriteName(name);
            co_await Engine::WaitForSeconds(frameTime);
        }
    }
};

}  // namespace Quillory::UI
