#pragma once

#include "common/record/Record.h"
#include "common/math/Decimal.h"
#include "efs1/register/dto/oss/BaseVedDto.h"
#include "efs1/register/dto/oss/GrSumVedDto.h"
#include "efs1/register/dto/oss/RecordDto.h"
#include "efs1/register/dto/oss/SkeDto.h"

namespace efs1::register_::dto::oss {

// The contributions section ("ОСС") of a report.
// Amount groups keep the column order of the report record, which is irregular.
#define MIRT_OSS_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, id)                                          \
    F(std::optional<std::string>, correctionNumber)                             \
    F(std::optional<std::string>, periodCode)                                   \
    F(std::optional<std::int32_t>, periodYear)                                  \
    F(std::optional<bool>, terminationMark)                                     \
    F(std::optional<std::int32_t>, mediumSized)                                 \
    F(std::optional<std::int32_t>, accidentsSize)                               \
    F(std::optional<std::int32_t>, invalidSize)                                 \
    F(std::optional<std::int32_t>, dangerSize)                                  \
    F(std::optional<common::math::Decimal>, paymentAmountFromBegin)             \
    F(std::optional<common::math::Decimal>, paymentAmountAtBegin)               \
    F(std::optional<common::math::Decimal>, paymentAmountSecondMonth)           \
    F(std::optional<common::math::Decimal>, paymentAmountFirstMonth)            \
    F(std::optional<common::math::Decimal>, paymentAmountThirdMonth)            \
    F(std::optional<common::math::Decimal>, amountsNontaxableThirdMonth)        \
    F(std::optional<common::math::Decimal>, amountsNontaxableSecondMonth)       \
    F(std::optional<common::math::Decimal>, amountsNontaxableFirstMonth)        \
    F(std::optional<common::math::Decimal>, amountsNontaxableAtBegin)           \
    F(std::optional<common::math::Decimal>, amountsNontaxableBegin)             \
    F(std::optional<common::math::Decimal>, baseCalculusThirdMonth)             \
    F(std::optional<common::math::Decimal>, baseCalculusSecondMonth)            \
    F(std::optional<common::math::Decimal>, baseCalculusFirstMonth)             \
    F(std::optional<common::math::Decimal>, baseCalculusAtBegin)                \
    F(std::optional<common::math::Decimal>, baseCalculusFromBegin)              \
    F(std::optional<common::math::Decimal>, paymentAmountInvalidAtBegin)        \
    F(std::optional<common::math::Decimal>, paymentAmountInvalidSecondMonth)    \
    F(std::optional<common::math::Decimal>, paymentAmountInvalidFirstMonth)     \
    F(std::optional<common::math::Decimal>, paymentAmountInvalidThirdMonth)     \
    F(std::optional<common::math::Decimal>, paymentAmountInvalidFromBegin)      \
    F(std::optional<common::math::Decimal>, insuranceTariff)                    \
    F(std::optional<common::math::Decimal>, discountTariff)                     \
    F(std::optional<common::math::Decimal>, premiumTariff)                      \
    F(std::optional<bool>, benefit)                                             \
    F(std::optional<common::math::Decimal>, finalInsuranceRate)                 \
    F(std::optional<common::math::Decimal>, finalInsurancePremiumsThirdMonth)   \
    F(std::optional<common::math::Decimal>, finalInsurancePremiumsFromBegin)    \
    F(std::optional<common::math::Decimal>, finalInsurancePremiumsAtBegin)      \
    F(std::optional<common::math::Decimal>, finalInsurancePremiumsFirstMonth)   \
    F(std::optional<common::math::Decimal>, finalInsurancePremiumsSecondMonth)  \
    F(std::optional<std::int32_t>, insuredType)                                 \
    F(std::optional<GrSumVedDto>, baseCalculatingInformation)                   \
    F(std::optional<std::vector<BaseVedDto>>, baseVedList)                      \
    F(std::optional<std::vector<SkeDto>>, skeList)                              \
    F(std::optional<std::vector<RecordDto>>, recordList)                        \
    F(std::optional<std::int32_t>, rpoTotalNumber)                              \
    F(std::optional<std::int32_t>, rpoMedNumber)                                \
    F(std::optional<std::int32_t>, totalNumberJobs)                             \
    F(std::optional<std::int32_t>, valuationsTotal)                             \
    F(std::optional<std::int32_t>, valuationsClass1)                            \
    F(std::optional<std::int32_t>, valuationsClass2)                            \
    F(std::optional<std::int32_t>, valuationsSubClass31)                        \
    F(std::optional<std::int32_t>, valuationsSubClass32)                        \
    F(std::optional<std::int32_t>, valuationsSubClass33)                        \
    F(std::optional<std::int32_t>, valuationsSubClass34)                        \
    F(std::optional<std::int32_t>, valuationsClass4)                           

struct OssDto {
    MIRT_OSS_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(OssDto)
};

}  // namespace efs1::register_::dto::oss
