/*
 * Declares a list row that keeps its own country code beside a callback, so a tap can report the
 * choice without the row knowing its list.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "progress/config/CountriesCodesStorage.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Clans {

// One country of the country chooser: "Name (CODE)", marked when it is the clan's; a tap chooses it.
class ClanCountryWrapGridItem : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static constexpr const char* kTemplate = "UI/Clans/ClanCountryItem";
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> label;
    // May be unset; SetContent then leaves out the mark and still fills the rest.
    Engine::Ref<Engine::GameObject> selectedObj;

    // Can be called again on the same row: code, callback, text and mark are all replaced
    // together.
    void SetContent(const CountryRecord& country, bool selected, std::function<void(const std::string&)> chosen);
    const std::string& Code() const { return code_; }
    bool InvokeClick(std::string_view method) override;

private:
    // Empty until SetContent runs.
    std::string code_;
    std::function<void(const std::string&)> chosen_;
};

}  // namespace Quillory::Clans
