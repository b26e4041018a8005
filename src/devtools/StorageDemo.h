#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}
namespace Gui {
class Label;
}

namespace Quillory {

class Aead;
class StringValueCodec;

// The storage test scene: encrypts a text with the store's value format, reads and writes the
// encrypted preferences and shows the first-install time the store's key comes from. Note: that key
// is PBKDF2 with one iteration over the install time, which hides the values but does not protect
// them from anyone who can read the install time.
class StorageDemo : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static constexpr const char* kText =
        "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et "
        "dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip "
        "ex ea commodo consequat.";
    static void Register(Engine::ComponentRegistry& registry);
    // Upper-case hexadecimal pairs separated by hyphens.
    static std::string Hex(const std::vector<uint8_t>& bytes);

    Engine::Ref<Gui::Label> _outputText;

    StorageDemo();
    ~StorageDemo() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnEncryptButton();
    void OnDecryptButton();
    void OnEncryptPrefsButton();
    void OnDecryptPrefsButton();
    void OnInstallTimeButton();
    const std::string& Output() const { return output_; }
    bool InvokeClick(std::string_view method) override;

private:
    void Begin(const char* tag);
    void Line(const std::string& line);
    std::shared_ptr<Aead> aead_;
    std::unique_ptr<StringValueCodec> strings_;
    std::optional<std::vector<uint8_t>> last_;
    std::string output_;
};

}  // namespace Quillory
