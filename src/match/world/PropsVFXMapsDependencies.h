#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Json.h"

namespace Quillory::Match {

// Which surface effect each collider tag shows on each map: the asset "PropsVFXMapsDependencies".
class PropsVFXMapsDependencies {
public:
    struct LayerVfxDependence {
        std::string tag;
        std::string vfxEffectPoolName;
    };
    struct MapVfxDependence {
        std::string Map;
        std::vector<LayerVfxDependence> dependencies;
    };

    static constexpr const char* kResourceName = "PropsVFXMapsDependencies";

    std::vector<MapVfxDependence> mapVfxDependencies;

    // Loaded on first use in the current world; a missing or unreadable asset is logged and empty.
    static const PropsVFXMapsDependencies& Instance();
    // False (logged) when the document is not the asset's shape.
    static bool Read(const Engine::Json& doc, PropsVFXMapsDependencies& out);

    struct Statics {
        std::shared_ptr<PropsVFXMapsDependencies> _instance;
    };
};

}  // namespace Quillory::Match
