#pragma once
#include <string>

#include "platform/engine/Json.h"

namespace Quillory {

// The operator's addresses outside the game: the community pages behind the socials window's
// buttons and the application's store pages. Read once per world from the "ExternalLinks" component
// of the platform's embedded configuration set; a missing set or component leaves them empty.
class ExternalLinks {
public:
    static constexpr const char* kComponentType = "ExternalLinks";

    std::string Discord;
    std::string YouTube;
    std::string Instagram;
    std::string FaceBook;
    std::string TikTok;
    std::string Twitter;
    std::string Vkontakte;
    std::string AndroidStore;
    std::string IosStore;

    // The addresses of this run's platform set.
    static const ExternalLinks& Current();
    // The addresses of a set's object tree; fields that are missing or not texts stay empty.
    static ExternalLinks FromTemplate(const Engine::Json& root);
};

}  // namespace Quillory
