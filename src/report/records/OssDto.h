/*
 * Gathers the contributions section of a report into one value: its period, head counts, amounts,
 * tariffs and job assessments. The amounts for the whole base sit in baseCalculatingInformation,
 * and baseVedList repeats the same group per activity through BaseVedDto. The nested types are
 * held by value, so their headers must come first, and a copy of the section copies all its lists.
 */
#pragma once

#include "values/Record.h"
#include "values/Decimal.h"
#include "report/records/BaseVedDto.h"
#include "report/records/GrSumVedDto.h"
#include "report/records/RecordDto.h"
#include "report/records/SkeDto.h"

namespace mirt::report::records {

// The contributions section ("ОСС") of a report.
// Amount groups keep the column order of the report record, which is irregular.
#define MIRT_OSS_DTO_FIELDS(F)                                                 \
    F(std::optional<std::int64_t>, id)                                         \
    F(std::optional<std::string>, correctionNumber)                            \
    F(std::optional<std::string>, periodCode)                                  \
    F(std::optional<std::int32_t>, periodYear)                                 \
    F(std::optional<bool>, terminationMark)                                    \
    F(std::optional<std::int32_t>, mediumSized)                                \
    F(std::optional<std::int32_t>, accidentsSize)                              \
    F(std::optional<std::int32_t>, invalidSize)                                \
    F(std::optional<std::int32_t>, dangerSize)                                 \
    F(std::optional<mirt::values::Decimal>, paymentAmountFromBegin)            \
    F(std::optional<mirt::values::Decimal>, paymentAmountAtBegin)              \
    F(std::optional<mirt::values::Decimal>, paymentAmountSecondMonth)          \
    F(std::optional<mirt::values::Decimal>, paymentAmountFirstMonth)           \
    F(std::optional<mirt::values::Decimal>, paymentAmountThirdMonth)           \
    F(std::optional<mirt::values::Decimal>, amountsNontaxableThirdMonth)       \
    F(std::optional<mirt::values::Decimal>, amountsNontaxableSecondMonth)      \
    F(std::optional<mirt::values::Decimal>, amountsNontaxableFirstMonth)       \
    F(std::optional<mirt::values::Decimal>, amountsNontaxableAtBegin)          \
    F(std::optional<mirt::values::Decimal>, amountsNontaxableBegin)            \
    F(std::optional<mirt::values::Decimal>, baseCalculusThirdMonth)            \
    F(std::optional<mirt::values::Decimal>, baseCalculusSecondMonth)           \
    F(std::optional<mirt::values::Decimal>, baseCalculusFirstMonth)            \
    F(std::optional<mirt::values::Decimal>, baseCalculusAtBegin)               \
    F(std::optional<mirt::values::Decimal>, baseCalculusFromBegin)             \
    F(std::optional<mirt::values::Decimal>, paymentAmountInvalidAtBegin)       \
    F(std::optional<mirt::values::Decimal>, paymentAmountInvalidSecondMonth)   \
    F(std::optional<mirt::values::Decimal>, paymentAmountInvalidFirstMonth)    \
    F(std::optional<mirt::values::Decimal>, paymentAmountInvalidThirdMonth)    \
    F(std::optional<mirt::values::Decimal>, paymentAmountInvalidFromBegin)     \
    F(std::optional<mirt::values::Decimal>, insuranceTariff)                   \
    F(std::optional<mirt::values::Decimal>, discountTariff)                    \
    F(std::optional<mirt::values::Decimal>, premiumTariff)                     \
    F(std::optional<bool>, benefit)                                            \
    F(std::optional<mirt::values::Decimal>, finalInsuranceRate)                \
    F(std::optional<mirt::values::Decimal>, finalInsurancePremiumsThirdMonth)  \
    F(std::optional<mirt::values::Decimal>, finalInsurancePremiumsFromBegin)   \
    F(std::optional<mirt::values::Decimal>, finalInsurancePremiumsAtBegin)     \
    F(std::optional<mirt::values::Decimal>, finalInsurancePremiumsFirstMonth)  \
    F(std::optional<mirt::values::Decimal>, finalInsurancePremiumsSecondMonth) \
    F(std::optional<std::int32_t>, insuredType)                                \
    F(std::optional<GrSumVedDto>, baseCalculatingInformation)                  \
    F(std::optional<std::vector<BaseVedDto>>, baseVedList)                     \
    F(std::optional<std::vector<SkeDto>>, skeList)                             \
    F(std::optional<std::vector<RecordDto>>, recordList)                       \
    F(std::optional<std::int32_t>, rpoTotalNumber)                             \
    F(std::optional<std::int32_t>, rpoMedNumber)                               \
    F(std::optional<std::int32_t>, totalNumberJobs)                            \
    F(std::optional<std::int32_t>, valuationsTotal)                            \
    F(std::optional<std::int32_t>, valuationsClass1)                           \
    F(std::optional<std::int32_t>, valuationsClass2)                           \
    F(std::optional<std::int32_t>, valuationsSubClass31)                       \
    F(std::optional<std::int32_t>, valuationsSubClass32)                       \
    F(std::optional<std::int32_t>, valuationsSubClass33)                       \
    F(std::optional<std::int32_t>, valuationsSubClass34)                       \
    F(std::optional<std::int32_t>, valuationsClass4)

// Refer to the amounts by name, not by a position worked out from another group. The first month
// is fourth in the paymentAmount group, after FromBegin, AtBegin and SecondMonth, but third in
// amountsNontaxable, after ThirdMonth and SecondMonth, and fourth again in finalInsurancePremiums.
// As these fields share one type, a loop or copied block that assumes a common order puts amounts
// in the wrong month and still compiles. Sorting the list would break its match with the report
// record.
struct OssDto {
    // totalNumberJobs is a whole number here but a Decimal in DnpDto, so the two cannot be
    // exchanged without a conversion. Class 3 has no field of its own, only its four subclasses:
    // with 2, 0, 1 and 4 in subclasses 31 to 34, the class comes to 7. valuationsTotal is stored
    // apart and does not follow changes to the class fields. An absent number is not zero, so a
    // sum must decide what absence means.
    MIRT_OSS_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(OssDto)
};

}  // namespace mirt::report::records
