#include "visuals/DamagePopup.h"

#include <cmath>

#include "combat/CombatFields.h"
#include "core/tools/RandomSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "visuals/ColorsStorage.h"

namespace Quillory {

void DamagePopup::Register(Engine::ComponentRegistry& registry) {
    CombatConstructionSystem::Fields<DamagePopup>(registry, "DamagePopup")
        .Ref("label", &DamagePopup::label)
        .Ref("fireIcon", &DamagePopup::fireIcon)
        .Ref("poisonIcon", &DamagePopup::poisonIcon)
        .Value("firstDelay", &DamagePopup::firstDelay)
        .Value("secondDelay", &DamagePopup::secondDelay)
        .Value("randomX", &DamagePopup::randomX)
        .Value("defaultPosYMax", &DamagePopup::defaultPosYMax)
        .Value("endPosDelta", &DamagePopup::endPosDelta);
}

void DamagePopup::Awake() {
    if (!label) label = GetComponent<Gui::Label>();
}

const std::vector<PopupSegment>& DamagePopup::Segments() {
    if (segments_.empty() && randomX > 0) {
        const float width = 2 * randomX / 3;
        for (float a = -randomX; a < randomX - 1e-4f; a += width) segments_.push_back({a, a + width});
    }
    return segments_;
}

void DamagePopup::Show(Engine::Transform* anchor, int32_t segment, bool critical, PopupDotKind dot,
                       std::optional<Gui::Color> colour) {
    anchor_ = anchor;
    if (fireIcon) fireIcon->SetActive(dot == PopupDotKind::DotBurn);
    if (poisonIcon) poisonIcon->SetActive(dot == PopupDotKind::DotPoison);
    float lo = -randomX, hi = randomX;
    const auto& bands = Segments();
    if (segment >= 0 && segment < static_cast<int32_t>(bands.size())) {
        lo = bands[segment].firstBorder;
        hi = bands[segment].secondBorder;
    }
    const float u = static_cast<float>(Core::RandomSource::Shared().Range(0, 1000001)) / 1000000.0f;
    riseX_ = lo + (hi - lo) * u;
    riseY_ = (critical ? defaultPosYMax + 1 : defaultPosYMax) - std::fabs(riseX_ * 0.333f);
    if (Gui::Label* l = label.Get()) {
        l->SetFontSize(critical ? kCriticalFontSize : kFontSize);
        l->SetColor(colour.value_or(ColorsStorage::GetColor("DamagePopup/NotMydamage")));
    }
}

void DamagePopup::LateUpdate() {
    Engine::Transform* a = anchor_.Get();
    transform()->SetPosition(a ? a->position() : glm::vec3(-10000));
}

}  // namespace Quillory
