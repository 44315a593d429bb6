#include "validation/core/validators/factory/EfsSzpGosValidationFactory.h"

#include <array>

#include "rulegen/RuleTable.h"
#include "validation/core/validators/validator/efs/szpgos/Efs_szpGos_1_22_Validator.h"
#include "validation/core/validators/validator/efs/szpgos/Efs_szpGos_1_8_Validator.h"
#include "validation/core/validators/validator/efs/szpgos/SzpGosLimitValidators.h"
#include "validation/core/validators/validator/efs/szpgos/SzpGosPaymentValidators.h"
#include "validation/core/validators/validator/efs/szpgos/SzpGosPeriodValidators.h"
#include "validation/core/validators/validator/efs/szpgos/SzpGosQualificationValidators.h"
#include "validation/core/validators/validator/efs/szpgos/SzpGosValueValidators.h"

namespace validation::core::validators::factory {

using namespace validator::szpgos;
using T = infos::EfsSzpGosValidationInfos;

namespace {

constexpr std::array<std::string_view, 95> kOkvedCodes{
    "85",       "85.1",     "85.11",    "85.12",    "85.13",    "85.14",    "85.2",     "85.21",    "85.22",
    "85.22.1",  "85.22.2",  "85.22.3",  "85.23",    "85.3",     "85.30",    "85.4",     "85.41",    "85.41.1",
    "85.41.2",  "85.41.9",  "85.41.91", "85.42",    "85.42.1",  "85.42.2",  "85.42.9",  "93.11",    "93.12",
    "93.19",    "72",       "72.1",     "72.11",    "72.19",    "72.19.1",  "72.19.11", "72.19.12", "72.19.3",
    "72.19.4",  "72.19.9",  "72.2",     "72.20",    "72.20.1",  "72.20.2",  "72.20.11", "72.20.19", "91.04",
    "86.1",     "86.10",    "86.2",     "86.21",    "86.22",    "86.22.1",  "86.22.9",  "86.23",    "86.90.1",
    "86.90.2",  "86.90.4",  "86.90.9",  "87.10",    "87.20",    "87.3",     "87.30",    "87.9",     "87.90",
    "88.1",     "88.10",    "88.99",    "59.11",    "59.11.1",  "59.11.9",  "59.13",    "59.14",    "60",
    "60.1",     "60.10",    "60.2",     "60.20",    "90",       "90.0",     "90.01",    "90.02",    "90.03",
    "90.03.1",  "90.03.2",  "90.03.9",  "90.04",    "90.04.1",  "90.04.2",  "90.04.3",  "91.01",    "91.02",
    "91.03",    "91.04.1",  "93.21",    "93.29.2",  "93.29.9"};

}  // namespace

std::span<const std::string_view> EfsSzpGosValidationFactory::okvedCodes() { return kOkvedCodes; }

#define MIRT_SZPGOS_METHOD(n, Cls)                                                                          \
    OptionalValidator EfsSzpGosValidationFactory::efs_szpGos_##n##_Validator(const ValidationObject& vo,    \
                                                                             Person person, SzpGosId id) { \
        return make<Cls>(getValidationInfo(T::EFS_SZP_GOS_##n), true, vo, std::move(person), id);           \
    }

MIRT_SZPGOS_METHOD(1_1, Efs_szpGos_1_1_Validator)
MIRT_SZPGOS_METHOD(1_2, Efs_szpGos_1_2_Validator)
MIRT_SZPGOS_METHOD(1_4, Efs_szpGos_1_4_Validator)
MIRT_SZPGOS_METHOD(1_5, Efs_szpGos_1_5_Validator)
MIRT_SZPGOS_METHOD(1_6, Efs_szpGos_1_6_Validator)
MIRT_SZPGOS_METHOD(1_7, Efs_szpGos_1_7_Validator)
MIRT_SZPGOS_METHOD(1_8, Efs_szpGos_1_8_Validator)
MIRT_SZPGOS_METHOD(1_9, Efs_szpGos_1_9_Validator)
MIRT_SZPGOS_METHOD(1_10, Efs_szpGos_1_10_Validator)
MIRT_SZPGOS_METHOD(1_11, Efs_szpGos_1_11_Validator)
MIRT_SZPGOS_METHOD(1_16, Efs_szpGos_1_16_Validator)
MIRT_SZPGOS_METHOD(1_17, Efs_szpGos_1_17_Validator)
MIRT_SZPGOS_METHOD(1_18, Efs_szpGos_1_18_Validator)
MIRT_SZPGOS_METHOD(1_20, Efs_szpGos_1_20_Validator)
MIRT_SZPGOS_METHOD(1_21, Efs_szpGos_1_21_Validator)
MIRT_SZPGOS_METHOD(1_23, Efs_szpGos_1_23_Validator)
#undef MIRT_SZPGOS_METHOD

OptionalValidator EfsSzpGosValidationFactory::efs_szpGos_1_3_Validator(
    Objects entries, document::Ref<document::efs1::structure::SZPGos> szpGos, Person person, SzpGosId szpgosId) {
    return make<Efs_szpGos_1_3_Validator>(getValidationInfo(T::EFS_SZP_GOS_1_3), true, std::move(entries),
                                          std::move(szpGos), std::move(person), szpgosId);
}

OptionalValidator EfsSzpGosValidationFactory::efs_szpGos_1_12_Validator(const ValidationObject& qualification,
                                                                        Person person) {
    return make<Efs_szpGos_1_12_Validator>(getValidationInfo(T::EFS_SZP_GOS_1_12), true, qualification,
                                           std::move(person));
}

OptionalValidator EfsSzpGosValidationFactory::efs_szpGos_1_13_Validator(const ValidationObject& block, Person person,
                                                                        SouzCodeValuesPtr codeValues,
                                                                        SzpGosId szpgosId) {
    return make<Efs_szpGos_1_13_Validator>(getValidationInfo(T::EFS_SZP_GOS_1_13), true, block, std::move(person),
                                           szpgosId, std::move(codeValues));
}

OptionalValidator EfsSzpGosValidationFactory::efs_szpGos_1_14_Validator(const ValidationObject& specialHours,
                                                                        Person person) {
    return make<Efs_szpGos_1_14_Validator>(getValidationInfo(T::EFS_SZP_GOS_1_14), true, specialHours,
                                           std::move(person));
}

OptionalValidator EfsSzpGosValidationFactory::efs_szpGos_1_15_Validator(const ValidationObject& payLine,
                                                                        Person person) {
    return make<Efs_szpGos_1_15_Validator>(getValidationInfo(T::EFS_SZP_GOS_1_15), true, payLine, std::move(person));
}

OptionalValidator EfsSzpGosValidationFactory::efs_szpGos_1_19_Validator(const ValidationObject& qualification,
                                                                        Person person) {
    return make<Efs_szpGos_1_19_Validator>(getValidationInfo(T::EFS_SZP_GOS_1_19), true, qualification,
                                           std::move(person));
}

OptionalValidator EfsSzpGosValidationFactory::efs_szpGos_1_22_2022_09_22_Validator(Objects blocks, Efs1Ref efs1,
                                                                                   Person person) {
    return make<Efs_szpGos_1_22_2022_09_22_Validator>(getValidationInfo(T::EFS_SZP_GOS_1_22), true, std::move(blocks),
                                                      okvedCodes(), std::move(efs1), std::move(person));
}

OptionalValidator EfsSzpGosValidationFactory::efs_szpGos_1_22_Validator(Objects blocks, Efs1Ref efs1, Person person) {
    return make<Efs_szpGos_1_22_Validator>(getValidationInfo(T::EFS_SZP_GOS_1_22), true, std::move(blocks),
                                           okvedCodes(), std::move(efs1), std::move(person));
}

OptionalValidator EfsSzpGosValidationFactory::efs_szpGos_1_24_Validator(const ValidationObject& block, Person person,
                                                                        std::optional<common::time::LocalDate> fillingDate,
                                                                        SzpGosId szpgosId) {
    return make<Efs_szpGos_1_24_Validator>(getValidationInfo(T::EFS_SZP_GOS_1_24), true, block, std::move(person),
                                           szpgosId, fillingDate);
}

}  // namespace validation::core::validators::factory
