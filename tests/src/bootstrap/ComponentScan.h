/*
 * Finds scene components by reading header text with regular expressions, without compiling or
 * loading the classes. Headers splits a snapshot file into path and text pairs once per process,
 * Scan turns the chosen folders into a map of class records keyed by short name, and
 * ComponentClasses follows the recorded bases up to Behaviour or Component. The lists of kit
 * classes are exceptions for the tests to apply; the scan does not consult them. ShortTypeName
 * gives a live object's class in the same short form, so that the two sides can be compared.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeName.h"

// Reads the class declarations of the source headers, to tell which classes are scene components.
class ComponentScan {
public:
    // One record per short class name. Namespaces are dropped, so declarations that share a name
    // share a record: their bases and files add up, isTemplate stays set once one of them sets it,
    // and publicMembers holds those of the declaration read last.
    struct Class {
        std::vector<std::string> bases;
        std::vector<std::pair<std::string, std::string>> publicMembers;  // type, name
        std::set<std::string> files;                                    // relative to the source root
        bool isTemplate = false;
    };
    using Classes = std::map<std::string, Class>;

    // Bases of the combat kit that only their subclasses make usable: never named by a template.
    static const std::set<std::string>& KitAbstractBases() {
        static const std::set<std::string> bases = {
            "BaseAbilityComponent",
            "HandlerAbilityComponent",
            "CombatAnimatorGetter",
            "CombatBaseFilter",
            "CombatBoolGetter",
            "CombatCastCollisionDetection",
            "CombatCollisionDetection",
            "CombatComponent",
            "CombatDamageDealerGetter",
            "CombatDamageableGetter",
            "CombatDamageableListGetter",
            "CombatEntityGetter",
            "CombatEntityStreamSynch",
            "CombatExecution",
            "CombatLocalPlayerTurningExecution",
            "CombatMover",
            "CombatProgressBar",
            "CombatRaycastHitGetter",
            "CombatRendererGetter",
            "CombatTargetGetter",
            "CombatTransformPointGetter",
            "CombatValueGetter",
        };
        return bases;
    }

    // Classes of the kit's folders that code adds and templates never name, each with the reason.
    static const std::map<std::string, std::string>& KitCodeOnly() {
        static const std::map<std::string, std::string> classes = {
            {"BaseAbilityDeactEffect", "a base of the abilities' deactivation effects"},
            {"BaseInGameAbilitiesUI", "a base: templates name the modes' ability interfaces"},
            {"BaseInGameAbiltiesReceiving", "added by the abilities controller for modes without ability rules"},
            {"BRInGameAbilitiesReceiving", "added by code: the pickup modes' receiver"},
            {"GadgetBRInGameAbilitiesReceiving", "added by code: the pickup modes' receiver with a gadget"},
            {"GemsGrabInGameAbiltiesReceiving", "added by code: the receiver of the modes that buy abilities with points"},
            {"OneAbillityBRInGameAbiltiesReceiving", "added by the abilities controller in the battle-royale modes"},
        };
        return classes;
    }

    static const std::filesystem::path& Root() {
        static const std::filesystem::path root(QUIL_SOURCE_DIR);
        return root;
    }

    // The headers of the source tree as the build copied them beside the test executable (path
    // relative to the source root, text): the tree the binary was built from, whatever a checkout
    // does to the tree meanwhile.
    static const std::vector<std::pair<std::string, std::string>>& Headers() {
        static const std::vector<std::pair<std::string, std::string>> headers = [] {
            std::vector<std::pair<std::string, std::string>> out;
            // The error_code overload keeps a failed link read from throwing. If the snapshot
            // can't be opened, the text is empty and the result is an empty list, which the
            // callers' minimum counts then turn into a failure.
            std::error_code ec;
            const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
            std::ifstream in(exe.parent_path() / "headers.snapshot", std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            const std::string all = ss.str();
            const std::string mark = "//@file ";
            // A marker counts only at the start of a line, so the first one is tested at position
            // 0 and later ones are searched with their leading newline. For "//@file src/a.h", a
            // line "x" and then "//@file src/b.h", the first pair is "src/a.h" and "x"; the
            // newline before the next marker belongs to neither text.
            for (size_t at = all.rfind(mark, 0) == 0 ? 0 : all.find("\n" + mark); at != std::string::npos;) {
                // Later markers are found at the newline before them. Stepping over it makes the
                // name start at the same offset as for the first marker.
                if (all[at] == '\n') ++at;
                const size_t nameEnd = all.find('\n', at);
                if (nameEnd == std::string::npos) break;
                const size_t next = all.find("\n" + mark, nameEnd);
                out.emplace_back(all.substr(at + mark.size(), nameEnd - at - mark.size()),
                                 all.substr(nameEnd + 1, (next == std::string::npos ? all.size() : next) - nameEnd - 1));
                at = next;
            }
            return out;
        }();
        return headers;
    }

    // Every class of the headers under the given folders (relative to the source root), with its
    // declared bases and public members.
    static Classes Scan(const std::vector<std::string>& dirs) {
        Classes classes;
        // The pattern needs a base clause, so a class without bases gets no record. An enum class
        // with an underlying type does match, but its base leads to no component and
        // ComponentClasses leaves it out.
        const std::regex decl(R"((class|struct)\s+(\w+)(?:\s+final)?\s*:\s*([^{;]*)\{)");
        const std::regex base(R"((?:public|protected|private)?\s*(?:virtual\s+)?([\w:]+))");
        const std::regex templateHead(R"(template\s*<[^{};]*>\s*$)");
        for (const auto& dir : dirs) {
            for (const auto& [file, source] : Headers()) {
                if (file.rfind(dir + "/", 0) != 0) continue;
                // Comments go first, since a commented-out declaration would otherwise be recorded
                // and a brace in a comment would upset the matching below. The stripped text is a
                // named variable because the regex iterator points into it.
                const std::string text = StripComments(source);
                for (std::sregex_iterator it(text.begin(), text.end(), decl), end; it != end; ++it) {
                    Class& k = classes[(*it)[2]];
                    k.files.insert(file);
                    const std::string before = text.substr(0, static_cast<size_t>(it->position(0)));
                    // The text between the last ';', '{' or '}' and the declaration is what
                    // belongs to it, so a template head found there is its own and not that of an
                    // earlier class.
                    const size_t lineStart = before.find_last_of(";{}");
                    const std::string head = before.substr(lineStart == std::string::npos ? 0 : lineStart + 1);
                    if (std::regex_search(head, templateHead)) k.isTemplate = true;
                    std::stringstream parts((*it)[3].str());
                    for (std::string part; std::getline(parts, part, ',');) {
                        std::smatch m;
                        if (!std::regex_search(part, m, base)) continue;
                        std::string name = m[1];
                        // Bases are stored under their short names to match the map's keys:
                        // "Engine::Component" becomes "Component". Template arguments are cut too,
                        // as the name pattern stops at '<'.
                        if (auto colon = name.rfind("::"); colon != std::string::npos)
                            name = name.substr(colon + 2);
                        k.bases.push_back(name);
                    }
                    const size_t open = static_cast<size_t>(it->position(0) + it->length(0));
                    size_t close = open;
                    // The scan starts just past the opening brace at depth 1 and ends one past the
                    // matching closing brace, hence the extra minus one in the body's length. For
                    // "{a;}" open is 1 and close is 4, which gives the two characters "a;".
                    for (int depth = 1; close < text.size() && depth > 0; ++close) {
                        if (text[close] == '{') ++depth;
                        if (text[close] == '}') --depth;
                    }
                    k.publicMembers = PublicMembers(text.substr(open, close - open - 1), (*it)[1] == "struct");
                }
            }
        }
        return classes;
    }

    // The classes that are scene components, found from their declared bases.
    static std::set<std::string> ComponentClasses(const Classes& classes) {
        std::map<std::string, bool> memo;
        std::function<bool(const std::string&)> isComponent = [&](const std::string& name) -> bool {
            // The two roots are recognised by name before the lookup, so the folders that declare
            // them need not be scanned. Another base outside the scanned folders ends the search
            // with false.
            if (name == "Behaviour" || name == "Component") return true;
            auto it = classes.find(name);
            if (it == classes.end()) return false;
            if (auto m = memo.find(name); m != memo.end()) return m->second;
            // The provisional false stops endless recursion. A class that derives from one of the
            // same short name in another namespace is recorded as its own base, and would
            // otherwise ask about itself forever.
            memo[name] = false;
            bool yes = false;
            for (const auto& b : it->second.bases) yes = yes || isComponent(b);
            return memo[name] = yes;
        };
        std::set<std::string> out;
        for (const auto& [name, k] : classes) {
            if (isComponent(name)) out.insert(name);
        }
        return out;
    }

    // typeid on a reference to a polymorphic object gives its dynamic type, so the result is the
    // most derived class and not Component. Both '.' and ':' count as separators.
    static std::string ShortTypeName(const Engine::Component& c) {
        std::string full = Engine::DemangledName(typeid(c));
        auto colon = full.find_last_of(".:");
        return colon == std::string::npos ? full : full.substr(colon + 1);
    }

private:
    static std::string StripComments(const std::string& s) {
        static const std::regex line("//[^\n]*"), block("/\\*[\\s\\S]*?\\*/");
        // Block comments are removed before line comments. The other way round, a "//" inside a
        // block comment would take the closing mark with it and leave the block open.
        return std::regex_replace(std::regex_replace(s, block, ""), line, "");
    }

    // The members declared at the top level of a class body (nested blocks dropped), public ones only.
    static std::vector<std::pair<std::string, std::string>> PublicMembers(const std::string& body, bool isStruct) {
        // Text inside braces is dropped and each outer closing brace becomes a ';'. For example
        // "int a{3}; void F() { x; } float b;" becomes "int a;; void F() ; float b;", so that each
        // part can be read as one statement.
        std::string flat;
        int depth = 0;
        for (char ch : body) {
            if (ch == '{') ++depth;
            if (depth == 0) flat += ch;
            if (ch == '}' && --depth == 0) flat += ';';  // a function body or record ends a statement
        }
        static const std::regex label(R"(^\s*(public|protected|private)\s*:)");
        static const std::regex skip(
            R"(^\s*(static|using|friend|virtual|enum|struct|class|typedef|template|constexpr|explicit|~))");
        static const std::regex member(R"(^\s*([\w:<>,\s\*&]+?)\s*\b(\w+)\s*(=.*)?$)");
        std::vector<std::pair<std::string, std::string>> out;
        bool isPublic = isStruct;
        std::stringstream parts(flat);
        for (std::string st; std::getline(parts, st, ';');) {
            // A label has no ';' of its own and so sits in front of the next statement. The loop
            // peels off several labels in a row, and the last one decides the access for what
            // follows.
            for (std::smatch m; std::regex_search(st, m, label);) {
                isPublic = m[1] == "public";
                st = m.suffix();
            }
            std::smatch m;
            // A parenthesis marks a function, or a member whose initialiser has one, and both are
            // passed over.
            if (!isPublic || st.find('(') != std::string::npos || std::regex_search(st, skip)) continue;
            // The type part matches as little as it can and the name is the last word before an
            // optional default: "float speed = 2" gives "float" and "speed". Empty statements
            // don't match and drop out.
            if (std::regex_match(st, m, member)) out.emplace_back(m[1], m[2]);
        }
        return out;
    }
};
