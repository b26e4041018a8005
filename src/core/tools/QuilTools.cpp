/*
 * Supplies static helpers for scene objects, screen tests, angles, colours, JSON and type lookup.
 * The layer helpers share one depth-first walk, and the touch test passes the touch's position to
 * the general screen-point test. JSON text flows from JsonToDictionary to JsonToDictionaryList,
 * which parses it and hands objects to JsonObjectToDictionary; that function and JsonValueToPlain
 * then call each other down the nested values. The type registry read by FindType lives in the
 * current world's statics, so names have to be registered in that world before they can be found.
 */
#include "core/tools/QuilTools.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"
#include "platform/engine/JsonText.h"

namespace Core {

using Engine::Json;

void QuilTools::SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
// Switches the whole game object that holds the component, so its other components are affected
// too.
void QuilTools::SetActive(Engine::Behaviour* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}
void QuilTools::SetActive(Engine::Transform* transform, bool active) {
    if (transform) transform->gameObject()->SetActive(active);
}

void QuilTools::SetLayerRecursively(Engine::GameObject* object, int32_t layer) {
    if (!object) return;
    object->SetLayer(layer);
    // Depth first: a child's whole subtree takes the layer before its next sibling is visited.
    for (Engine::Transform* child : object->transform()->children()) {
        if (child) SetLayerRecursively(child->gameObject(), layer);
    }
}

void QuilTools::SetChildrenLayer(Engine::Transform* transform, const std::string& layerName) {
    if (!transform) return;
    const int32_t layer = Engine::LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        // An unknown name is no layer: the objects keep theirs.
        Engine::Debug::LogError("[QuilTools] SetChildrenLayer: no layer named \"" + layerName + "\"");
        return;
    }
    for (Engine::Transform* child : transform->children()) {
        if (child) SetLayerRecursively(child->gameObject(), layer);
    }
}

// Without a parent the object lands at the world origin and its rotation is left alone; with one,
// the local position and rotation are cleared as well. Scale changes only on request.
void QuilTools::ResetObject(Engine::GameObject* object, Engine::Transform* parent, bool resetScale) {
    Engine::Transform* t = object->transform();
    t->SetParent(parent, true);
    if (resetScale) t->SetLocalScale(glm::vec3(1.0f));
    t->SetPosition(glm::vec3(0.0f));
    // Runs after the world position is set, so under a parent the object ends at the parent's
    // origin, not the world's.
    if (parent) {
        t->SetLocalPosition(glm::vec3(0.0f));
        t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void QuilTools::ResetLocal(Engine::Transform* transform) {
    transform->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform->SetLocalPosition(glm::vec3(0.0f));
    transform->SetLocalScale(glm::vec3(1.0f));
}

// A transform without a parent is its own highest parent, so its own object is returned.
Engine::GameObject* QuilTools::GetHighestParent(Engine::Transform* transform) {
    if (!transform) return nullptr;
    while (transform->parent()) transform = transform->parent();
    return transform->gameObject();
}

std::string QuilTools::RemoveCloneSuffix(const std::optional<std::string>& text) {
    if (!text || text->empty()) return "";
    static constexpr std::string_view suffix = "(Clone)";
    std::string out = *text;
    // Searches from the start after each removal, so repeated marks go too, wherever they stand:
    // "Box(Clone)(Clone)" becomes "Box". Text that only joins into a mark after an erase is caught
    // as well.
    for (size_t at = out.find(suffix); at != std::string::npos; at = out.find(suffix)) out.erase(at, suffix.size());
    return out;
}

bool QuilTools::TouchInRect(const Platform::Touch& touch, const Gui::Widget* rect) {
    return ScreenPositionInRect(touch.position, rect);
}

bool QuilTools::ScreenPositionInRect(glm::vec2 position, const Gui::Widget* rect) {
    Gui::UICamera* camera = Gui::UICamera::Current();
    if (!rect || !camera) return false;
    // Corners 0 and 2 are diagonally opposite, so two projections are enough for a box aligned
    // with the screen axes. A rectangle turned on screen is still tested against that upright box.
    const auto corners = rect->worldCorners();
    const glm::vec2 a = camera->WorldToScreen(corners[0]);
    const glm::vec2 b = camera->WorldToScreen(corners[2]);
    return position.x >= a.x && position.x <= b.x && position.y >= a.y && position.y <= b.y;
}

// Checks that the object is alive before reading its name. nullopt therefore means no living
// object, while an empty string means a name with nothing left.
std::optional<std::string> QuilTools::NameNoClone(const Engine::Object* object) {
    if (!Engine::IsAlive(object)) return std::nullopt;
    return RemoveCloneSuffix(object->name());
}

// Corrects by one full turn at most: 270 becomes -90 and -190 becomes 170, while exactly 180 or
// -180 stays. Input from -540 to 540 ends within [-180, 180].
float QuilTools::WrapAngle(float angle) {
    if (angle > 180.0f) angle -= 360.0f;
    if (angle < -180.0f) angle += 360.0f;
    return angle;
}

// Angles above 180 are first read as negative turns, so limits such as -30 to 30 work on a 0 to
// 360 angle: 350 becomes -10 and passes, 300 becomes -60 and is raised to -30. The lower limit is
// applied last and wins if the two cross.
float QuilTools::ClampAngle(float angle, float min, float max) {
    if (angle > 180.0f) angle -= 360.0f;
    return std::max(std::min(angle, max), min);
}

// Prefix marks are dropped first, then each pair of digits becomes a channel from 0 to 1.
// "#FF8000" gives 255/255 = 1, 128/255 = about 0.502, 0, and an alpha of 1.
glm::vec4 QuilTools::ParseColor(const std::string& text) {
    std::string s;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "0x") == 0) {
            i += 2;
        } else if (text[i] == '#') {
            ++i;
        } else {
            s += text[i++];
        }
    }
    if (s.size() < 6) throw std::invalid_argument("colour text needs six hexadecimal digits: " + text);
    auto byte = [&](size_t at) {
        int v = 0;
        for (size_t k = at; k < at + 2; ++k) {
            const unsigned char c = static_cast<unsigned char>(s[k]);
            if (!std::isxdigit(c)) throw std::invalid_argument("not a hexadecimal colour: " + text);
            // Shifts the earlier digit up one hexadecimal place: "80" gives 8 * 16 + 0 = 128. The
            // check above guarantees that a non-digit here is a letter from a to f.
            v = v * 16 + (std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
        }
        return static_cast<float>(v) / 255.0f;
    };
    // Alpha is read only when exactly eight digits remain; with any other accepted length the
    // colour is opaque.
    return {byte(0), byte(2), byte(4), s.size() == 8 ? byte(6) : 1.0f};
}

std::vector<Json> QuilTools::JsonToDictionaryList(const std::optional<std::string>& text) {
    std::vector<Json> list;
    if (!text || text->empty()) return list;
    const Json parsed = Engine::JsonText::Parse(*text);
    if (parsed.is_object()) {
        list.push_back(JsonObjectToDictionary(&parsed));
    } else if (parsed.is_array()) {
        for (const Json& element : parsed) {
            if (!element.is_object()) throw std::invalid_argument("array element is not a JSON object");
            list.push_back(JsonObjectToDictionary(&element));
        }
    }
    return list;
}

// Takes the first dictionary and drops the rest, yet the whole text is still converted, so a bad
// later array element throws here too. No dictionary gives an empty object.
Json QuilTools::JsonToDictionary(const std::optional<std::string>& text) {
    auto list = JsonToDictionaryList(text);
    return list.empty() ? Json::object() : std::move(list.front());
}

Json QuilTools::JsonObjectToDictionary(const Json* object) {
    Json out = Json::object();
    if (!object || !object->is_object()) return out;
    for (const auto& [name, value] : object->items()) out[name] = JsonValueToPlain(value);
    return out;
}

Json QuilTools::JsonValueToPlain(const Json& value) {
    if (value.is_object()) return JsonObjectToDictionary(&value);
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json& e : value) out.push_back(JsonValueToPlain(e));
        return out;
    }
    // The parser stores non-negative integers as unsigned, so 5 is turned into a signed 5 to have
    // the same type as negative ones. Values above INT64_MAX would not fit and stay unsigned.
    if (value.is_number_unsigned() && value.get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX)) {
        return Json(value.get<int64_t>());
    }
    return value;
}

tsl::ordered_map<std::string, bool> QuilTools::ToBoolDictionary(const Json& dictionary) {
    tsl::ordered_map<std::string, bool> out;
    if (!dictionary.is_object()) return out;
    for (const auto& [key, value] : dictionary.items()) {
        std::string text;
        if (value.is_string()) {
            text = value.get<std::string>();
        } else if (value.is_boolean()) {
            // Booleans become text so that they share the path of strings below; numbers, nulls
            // and nested values are left out of the result.
            text = value.get<bool>() ? "True" : "False";
        } else {
            continue;
        }
        const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
        text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
        // base() of the reverse iterator points just past the last character that is not white
        // space, so the erase cuts only the tail. Text of white space alone is already empty by
        // now.
        text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
        // The cast to unsigned char matters: tolower is undefined for negative char values, which
        // bytes beyond ASCII can be.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (text == "true" || text == "false") out.insert_or_assign(key, text == "true");
    }
    return out;
}

std::string QuilTools::CountryOrDefault(const std::optional<std::string>& code) {
    return !code || code->empty() ? "US" : *code;
}

// Other characters vanish without a separator, so digits on either side join up: "v1.2.3-b4"
// becomes "1.2.34".
std::string QuilTools::DigitsAndDots(const std::string& text) {
    std::string out;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '.') out += c;
    }
    return out;
}

// Without a current world there is no registry to search, and the answer is the same nullopt as
// for an unregistered name.
std::optional<std::type_index> QuilTools::FindType(const std::string& fullName) {
    Engine::World* w = Engine::World::CurrentOrNull();
    if (!w) return std::nullopt;
    const auto& types = w->Statics<QuilTools>().knownTypes;
    auto it = types.find(fullName);
    if (it == types.end()) return std::nullopt;
    return it->second;
}

}  // namespace Core
