#pragma once

// The dictionary cache of the checker with a list-position dictionary of the test's own; the other
// dictionaries are the embedded ones.

#include <string>

#include "resources/EmbeddedResources.h"
#include "support/DictionaryCacheStack.h"

namespace mirt::testing {

struct ProfessionCodeDictionary {
    explicit ProfessionCodeDictionary(std::string professionCodes)
        : json(std::move(professionCodes)),
          stack(
              [this](std::string_view name) -> std::optional<std::string_view> {
                  if (name == "dictionary/ProfessionCode.json") return std::string_view(json);
                  return resources::find(name);
              },
              true) {
        stack.cache.initCache();
    }
    std::string json;
    DictionaryCacheStack stack;
};

}  // namespace mirt::testing
