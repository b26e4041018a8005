#pragma once
#include <string>

#include "progress/config/CatInfoRow.h"
#include "progress/data/ConfigTable.h"

namespace Quillory {

// Cat name -> info row; once read, each row knows its position (the cats' sort order) and its
// recognised modifiers.
class CharactersInfoConfig : public ConfigTable<std::string, CatInfoRow> {
public:
    std::string TypeName() const override { return "CharactersInfoConfig"; }

    void AfterRead() {
        int32_t index = 0;
        for (auto it = parameters.begin(); it != parameters.end(); ++it) {
            CatInfoRow& row = it.value();
            row.index = index++;
            row.modifiers.clear();
            for (const auto& [name, value] : row.rawModificators) {
                for (const auto& [kind, kindName] : EnumNames<CatModifierKind>::values) {
                    if (kindName == name) row.modifiers[kind] = value;
                }
            }
        }
    }

    friend void from_json(const Engine::Json& j, CharactersInfoConfig& t) {
        t.ReadParameters(j);
        t.AfterRead();
    }
};

}  // namespace Quillory
