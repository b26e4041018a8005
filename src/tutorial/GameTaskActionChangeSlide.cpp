/*
 * Compares the name of the changed slide's content object with the configured one and adds one
 * progress step on a match.
 */
#include "tutorial/GameTaskActionChangeSlide.h"

#include <string>

#include "lobby/LobbyController.h"
#include "platform/engine/GameObject.h"
#include "ui/input/Slide.h"
#include "ui/input/SlideContent.h"

namespace Quillory {

namespace {
// Letter case of the ASCII letters ignored; other characters compare as they are.
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    // Equal lengths rule out a mere prefix and keep b[i] in range.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // In ASCII a small letter lies 32 above its capital: 'a' is 97 and becomes 65, 'A'.
        auto up = [](unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c; };
        if (up(static_cast<unsigned char>(a[i])) != up(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}
}  // namespace

void GameTaskActionChangeSlide::Subscribe() {
    Unlisten();
    Listen(Lobby::LobbyController::SlideChanged(), [this](UI::Slide* slide) {
        // An event without a slide, or a slide without content, does not count.
        auto* content = slide ? slide->content() : nullptr;
        if (content && SameNameIgnoringCase(content->gameObject()->name(), settings_.StrParam)) {
            AddProgress(1);
        }
    });
}

}  // namespace Quillory
