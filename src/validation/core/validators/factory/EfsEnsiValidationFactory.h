#pragma once

// Rules of the codes that must exist in the embedded reference dictionaries. Each method takes
// the code sets of the report's dictionary snapshot and hands its rule the set it looks up.
// "ВС.Б-ЕНСИ.1.3" has no method: the batch assembly makes it with this factory's counter.

#include "validation/core/validators/ValidationFactory.h"
#include "validation/core/validators/validator/efs/ensi/EfsEnsiValidators.h"

namespace validation::core::validators::factory {

class EfsEnsiValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
    using Codes = validator::efs::ensi::EnsiCodeLists;

    OptionalValidator efs_ensi_1_1_Validator(const ValidationObject& validationObject, const Codes& codes);
    OptionalValidator efs_ensi_1_2_Validator(document::Ref<document::efs1::structure::Efs1> efs1,
                                             document::batch::PositionPersonDataMap metadataPositionSnilsMap,
                                             const Codes& codes);
    OptionalValidator efs_ensi_1_4_Validator(const ValidationObject& validationObject, const Codes& codes,
                                             UtilsValidator::Person person, std::optional<std::int64_t> workActivityId);
    OptionalValidator efs_ensi_1_5_Validator(const ValidationObject& validationObject, const Codes& codes,
                                             UtilsValidator::Person person, std::optional<std::int64_t> szpgosId);
};

}  // namespace validation::core::validators::factory
