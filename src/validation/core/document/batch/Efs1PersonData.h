#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "validation/core/document/ModelTypes.h"
#include "validation/core/validators/ValidationObject.h"

namespace validation::core::document::batch {

using ValuesById = std::map<std::int64_t, std::vector<validators::ValidationObject>>;

// What the batch step keeps of one person for the rules over all persons.
struct PersonData {
    std::optional<std::string> snils;
    std::optional<std::int64_t> personId;
    Ref<Fio> fio;  // the person model's own name object
};

struct Efs1PersonData : PersonData {
    ValuesById periodCalendarUnder12;
    ValuesById addedEventMapVO;
    ValuesById szpgosMapVO;
};

// Person data by the person's position in the report.
using PositionPersonDataMap = std::map<std::int32_t, std::shared_ptr<const Efs1PersonData>>;

}  // namespace validation::core::document::batch
