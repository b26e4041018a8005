#pragma once

namespace Quillory::UI {

// The publisher's legal pages, opened in the system browser. Settings of the build.
struct LegalPages {
    static constexpr const char* kPrivacyPolicy = "https://quillory.example/privacy";
    static constexpr const char* kTermsOfService = "https://quillory.example/terms";

    static void OpenPrivacyPolicy();
    static void OpenTermsOfService();
};

}  // namespace Quillory::UI
