/*
 * Declares the factory of the register rules and the two forms in which a request builder reaches
 * them. Results are optional, since a rule is left out when its condition fails, and callers must
 * test them before use. The date rules come in pairs of overloads: one takes the builder by
 * reference and copies it, the other takes a shared pointer so that many rules can read one copy.
 */
#pragma once

#include <vector>

#include "validation/core/request/QvRequest.h"
#include "validation/core/validators/BasicValidators.h"
#include "validation/core/validators/ValidationFactory.h"

namespace validation::core::validators::factory {

using Builder = std::optional<core::request::QvRequestBuilder>;
// A builder shared by the rules that read it.
using SharedBuilder = std::shared_ptr<const Builder>;

// Register rules: they ask the insurer register (offline: nothing comes back).
class CommonDBValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;

    OptionalValidator regNumRegisteredZmt(const ValidationObject& value, const Builder& builder);
    OptionalValidator innCardValidator(const ValidationObject& value, const Builder& builder);
    OptionalValidator kppCardValidator(const ValidationObject& value, const Builder& builder);
    OptionalValidator vsBStahovatel_1_6(const ValidationObject& value, const Builder& builder, Person personInfo,
                                        std::optional<std::int64_t> objectId);
    // The batch assembly makes one shared builder per batch and passes it here for each period of
    // each person.
    OptionalValidator vsBStahovatel_1_6(const ValidationObject& value, SharedBuilder builder, Person personInfo,
                                        std::optional<std::int64_t> objectId);
    OptionalValidator vs_b_stahovatel_1_5(const ValidationObject& value, const Builder& builder, Person personInfo,
                                          std::optional<std::int64_t> objectId);
    OptionalValidator vs_b_stahovatel_1_5(const ValidationObject& value, SharedBuilder builder, Person personInfo,
                                          std::optional<std::int64_t> objectId);
    // regNumbers may be empty, which happens when neither insurer of the report states a number.
    OptionalValidator vs_b_efs_szv_td_1_1(const ValidationObject& value,
                                          std::optional<document::szvtd::InformationTdType> type,
                                          const std::vector<std::string>& regNumbers, Person personInfo,
                                          std::optional<std::int64_t> documentId, std::optional<std::int64_t> szvtdId);
};

}  // namespace validation::core::validators::factory
