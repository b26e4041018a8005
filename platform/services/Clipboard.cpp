/*
 * Stores the text and a copy count in the current world's statics; setting the same text again
 * still raises the count.
 */
#include "platform/services/Clipboard.h"

#include "platform/engine/World.h"

namespace Services {

void Clipboard::SetText(const std::string& text) {
    auto& s = Engine::World::Current().Statics<Clipboard>();
    s.text = text;
    ++s.copies;
}

const std::string& Clipboard::Text() { return Engine::World::Current().Statics<Clipboard>().text; }

int Clipboard::Copies() { return Engine::World::Current().Statics<Clipboard>().copies; }

}  // namespace Services
