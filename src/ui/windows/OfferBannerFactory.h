#pragma once
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"
#include "ui/windows/WindowTemplates.h"

namespace Quillory::UI {

// Loads offer views by the view name that configuration gives. A name must be plain (letters,
// digits, '_', '-', ' ' or '.' but never ".."), so that the path stays inside its offers folder;
// any other name, or one without a template, falls back to the family's "Common" template. The
// view type is the shop's (it has SetViewName).
class OfferBannerFactory {
public:
    static constexpr const char* kShopBigPrefix = "Offers/ShopBigViews/ShopBigOfferView_";
    static constexpr const char* kLobbySlotPrefix = "Offers/LobbySlotsViews/OfferLobbySlotView_";
    static constexpr const char* kBannerPrefix = "Offers/Banners/OfferBanner_";
    static constexpr const char* kCommon = "Common";

    static bool IsPlainName(const std::string& viewName);

    template <class TView>
    static TView* CreateShopBigView(Engine::Transform* parent, const std::string& viewName) {
        return CreateView<TView>(parent, viewName, kShopBigPrefix);
    }
    template <class TView>
    static TView* CreateLobbySlotView(Engine::Transform* parent, const std::string& viewName) {
        return CreateView<TView>(parent, viewName, kLobbySlotPrefix);
    }
    template <class TView>
    static TView* CreateBanner(Engine::Transform* parent, const std::string& viewName) {
        return CreateView<TView>(parent, viewName, kBannerPrefix);
    }

    template <class TView>
    static TView* CreateView(Engine::Transform* parent, const std::string& viewName, const std::string& pathPrefix) {
        const std::string path = TemplatePath(viewName, pathPrefix);
        if (path.empty()) return nullptr;
        Engine::GameObject* go = WindowTemplates::AddChild(parent, path, "OfferBannerFactory");
        if (!go) return nullptr;
        auto* view = go->GetComponent<TView>();
        if (!view) {
            Engine::Debug::LogError(Engine::Format("Missed {0} component on banner: {1}", Engine::FullTypeName<TView>(), path));
            return nullptr;
        }
        view->SetViewName(viewName);
        return view;
    }

    // The path of the view's template, the family's default in its place when the name is not
    // plain or has no template; empty (logged) when the default is missing too.
    static std::string TemplatePath(const std::string& viewName, const std::string& pathPrefix);
};

}  // namespace Quillory::UI
