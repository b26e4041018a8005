/*
 * Plays one damage number in two timed stages, a rise and a fall, by aiming and replaying tweens
 * that were wired up from JSON. Show stores the anchor, sets the icons and starts ShowRoutine,
 * which picks the end point, replays the start tweens, waits, then replays the end tweens from
 * wherever the label has got to. Meanwhile LateUpdate keeps the whole popup on its anchor. The
 * object has to be active before Show, or no routine starts.
 */
#include "visuals/DamagePopup.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "combat/CombatFields.h"
#include "core/singletons/CoroutineRunner.h"
#include "core/tools/RandomSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/Label.h"
#include "visuals/ColorsStorage.h"

namespace Quillory {

namespace {

// "Path" names the first tween of the kind on that object, "Path#n" the one in tween group n:
// the rise and fall tweens of one kind both drive the label, so they share its object.
template <class U>
std::function<void(DamagePopup&, const Engine::Json&)> TweenRef(Engine::Ref<U> DamagePopup::*member) {
    // A null leaves the field as it is. "Label#2" becomes path "Label" and group 2, while "Label#"
    // and "Label#2x" both throw, since the digits must run to the end of the string. The lookup
    // itself is deferred, so the lambdas hold the member pointer and the group by value.
    return [member](DamagePopup& owner, const Engine::Json& j) {
        if (j.is_null()) return;
        std::string path = j.get<std::string>();
        std::optional<int32_t> group;
        if (const auto hash = path.find('#'); hash != std::string::npos) {
            int32_t g = 0;
            const char* end = path.data() + path.size();
            const auto [at, ec] = std::from_chars(path.data() + hash + 1, end, g);
            if (ec != std::errc() || at != end) throw std::invalid_argument("bad tween group in '" + path + "'");
            group = g;
            path.resize(hash);
        }
        Engine::Resources::Current().DeferReference(
            &owner, path,
            [member](Engine::Component& c, Engine::Object* target) {
                static_cast<DamagePopup&>(c).*member = dynamic_cast<U*>(target);
            },
            [group](Engine::GameObject* go) -> Engine::Object* {
                // Components are tried in order and the first match wins, so without a group the
                // order on the object decides which tween is taken.
                for (const auto& owned : go->components()) {
                    auto* tween = dynamic_cast<U*>(owned.get());
                    if (tween && (!group || tween->tweenGroup == *group)) return tween;
                }
                return nullptr;
            });
    };
}

// Rewinds before playing, so that a popup shown again runs its tween from the start. Null is
// accepted because a template may leave out any tween.
void Replay(Tweening::UITweener* tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->PlayForward();
}

}  // namespace

void DamagePopup::Register(Engine::ComponentRegistry& registry) {
    CombatConstructionSystem::Fields<DamagePopup>(registry, "DamagePopup")
        .Ref("label", &DamagePopup::label)
        .Custom("startAlphaTween", TweenRef(&DamagePopup::startAlphaTween))
        .Custom("startPositionTween", TweenRef(&DamagePopup::startPositionTween))
        .Custom("startScaleTween", TweenRef(&DamagePopup::startScaleTween))
        .Custom("endAlphaTween", TweenRef(&DamagePopup::endAlphaTween))
        .Custom("endPositionTween", TweenRef(&DamagePopup::endPositionTween))
        .Custom("endScaleTween", TweenRef(&DamagePopup::endScaleTween))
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
    if (auto* scale = startScaleTween.Get()) startScale_ = scale->to;
}

// With randomX 45 the width is 30 and the bands are -45 to -15, -15 to 15 and 15 to 45. The small
// margin in the loop keeps float rounding from adding a sliver of a fourth band. The result is
// cached, so a later change of randomX does not alter it.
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
    // A popup shown again while its routine runs must drop the old one, or the earlier run would
    // replay the end tweens in the middle of the new rise.
    if (routine_.IsRunning()) StopCoroutine(routine_);
    routine_ = {};
    if (fireIcon) fireIcon->SetActive(dot == PopupDotKind::DotBurn);
    if (poisonIcon) poisonIcon->SetActive(dot == PopupDotKind::DotPoison);
    // A popup that is not up cannot run its routine; the caller activates it first.
    if (!gameObject()->activeInHierarchy()) return;
    routine_ = StartCoroutine(ShowRoutine(segment, critical, colour));
}

// Arguments are taken by value because the coroutine lives on after Show has returned. A segment
// outside the bands, such as -1, uses the whole spread.
Engine::Routine DamagePopup::ShowRoutine(int32_t segment, bool critical, std::optional<Gui::Color> colour) {
    float lo = -randomX, hi = randomX;
    const auto& bands = Segments();
    if (segment >= 0 && segment < static_cast<int32_t>(bands.size())) {
        lo = bands[segment].firstBorder;
        hi = bands[segment].secondBorder;
    }
    const float u = static_cast<float>(Core::RandomSource::Shared().Range(0, 1000001)) / 1000000.0f;
    riseX_ = lo + (hi - lo) * u;
    // The arc is lower towards the sides: at x = 30 an ordinary number ends at 55 - 9.99 = 45.01,
    // a critical one at 46.01.
    riseY_ = (critical ? defaultPosYMax + 1 : defaultPosYMax) - std::fabs(riseX_ * 0.333f);
    if (auto* rise = startPositionTween.Get()) rise->to = glm::vec3(riseX_, riseY_, 0);
    if (Gui::Label* l = label.Get()) {
        l->SetFontSize(critical ? kCriticalFontSize : kFontSize);
        l->SetColor(colour.value_or(ColorsStorage::GetColor("DamagePopup/NotMydamage")));
    }
    Replay(startAlphaTween.Get());
    Replay(startPositionTween.Get());
    Replay(startScaleTween.Get());
    co_await Core::CoroutineRunner::GetWait(firstDelay);

    // The fall starts wherever the rise left the label.
    if (Gui::Label* l = label.Get()) {
        const glm::vec3 p = l->transform()->localPosition();
        if (auto* fall = endPositionTween.Get()) {
            fall->from = p;
            // Only the height changes: from 45.01 the label sinks to 35.01 with the default delta
            // of 10. The depth stays the template's.
            fall->to = glm::vec3(p.x, p.y - endPosDelta, fall->to.z);
        }
        if (auto* shrink = endScaleTween.Get()) shrink->from = l->transform()->localScale();
    }
    Replay(endAlphaTween.Get());
    Replay(endPositionTween.Get());
    Replay(endScaleTween.Get());
    co_await Core::CoroutineRunner::GetWait(secondDelay);
    routine_ = {};
}

// Moves the popup's own transform, while the rise and fall move the label in local space, so the
// number can travel over a moving anchor.
void DamagePopup::LateUpdate() {
    Engine::Transform* a = anchor_.Get();
    transform()->SetPosition(a ? a->position() : glm::vec3(-10000));
}

}  // namespace Quillory
