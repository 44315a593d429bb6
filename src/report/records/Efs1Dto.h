/*
 * Holds a report's header together with its early-pension block and payment records, as one value
 * type generated from a single field list. Data nests by value: dnp carries its bases and their
 * working-conditions entries, and dsvList carries payments with their registries, so copying a
 * header copies that whole tree. Insured persons and the contributions section are not nested
 * here; the header refers to them through counts and flags such as personsCount and isOssExists.
 * Efs1WithOssInfoDto derives from this type and takes a finished header by value, so moving the
 * header in spares the copy.
 */
#pragma once

#include "values/Record.h"
#include "values/DateTime.h"
#include "report/records/DnpDto.h"
#include "report/records/DsvDto.h"

namespace mirt::report::records {

// Header of one report (105 fields; the qv* registry fields and a few others are never filled).
#define MIRT_EFS1_DTO_FIELDS(F)                                          \
    F(std::optional<std::int64_t>, id)                                   \
    F(std::optional<std::int32_t>, tlkStatus)                            \
    F(std::optional<std::string>, documentUuid)                          \
    F(std::optional<std::string>, originalDocumentUuid)                  \
    F(std::optional<std::string>, currentDocumentUuid)                   \
    F(std::optional<mirt::values::OffsetDateTime>, documentCreationDate) \
    F(std::optional<std::string>, documentPreparationProgram)            \
    F(std::optional<std::string>, employerRegNumber)                     \
    F(std::optional<std::string>, employerOrganizationName)              \
    F(std::optional<std::string>, employerInn)                           \
    F(std::optional<std::string>, employerKpp)                           \
    F(std::optional<std::string>, employerOfks)                          \
    F(std::optional<std::string>, employerOkogu)                         \
    F(std::optional<std::string>, employerOkpo)                          \
    F(std::optional<std::string>, employerOkved)                         \
    F(std::optional<std::string>, employerOgrn)                          \
    F(std::optional<std::string>, employerOgrnIp)                        \
    F(std::optional<std::string>, employerPhoneNumber)                   \
    F(std::optional<std::string>, employerEmail)                         \
    F(std::optional<std::string>, employerInsurerCategoryCodeFl)         \
    F(std::optional<std::string>, employerForWhomRegNumber)              \
    F(std::optional<std::string>, employerForWhomOrganizationName)       \
    F(std::optional<std::string>, employerForWhomInn)                    \
    F(std::optional<std::string>, employerForWhomKpp)                    \
    F(std::optional<std::string>, employerForWhomOfks)                   \
    F(std::optional<std::string>, employerForWhomOkogu)                  \
    F(std::optional<std::string>, employerForWhomOkpo)                   \
    F(std::optional<std::string>, employerForWhomOkved)                  \
    F(std::optional<std::string>, employerForWhomOgrn)                   \
    F(std::optional<std::string>, employerForWhomOgrnIp)                 \
    F(std::optional<std::string>, employerForWhomPhoneNumber)            \
    F(std::optional<std::string>, employerForWhomEmail)                  \
    F(std::optional<std::string>, employerForWhomInsurerCategoryCodeFl)  \
    F(std::optional<std::string>, headPosition)                          \
    F(std::optional<std::string>, headName)                              \
    F(std::optional<std::string>, headSurname)                           \
    F(std::optional<std::string>, headMiddlename)                        \
    F(std::optional<records::DnpDto>, dnp)                               \
    F(std::optional<std::vector<records::DsvDto>>, dsvList)              \
    F(std::optional<mirt::values::LocalDate>, fillingDate)               \
    F(std::optional<std::string>, formatVersion)                         \
    F(std::optional<std::int64_t>, uppId)                                \
    F(std::optional<mirt::values::OffsetDateTime>, lastStatusTime)       \
    F(std::optional<std::string>, status)                                \
    F(std::optional<std::string>, processId)                             \
    F(std::optional<mirt::values::OffsetDateTime>, applicationDate)      \
    F(std::optional<mirt::values::OffsetDateTime>, registrationDate)     \
    F(std::optional<std::int32_t>, personsCount)                         \
    F(std::optional<std::int32_t>, personsValidCount)                    \
    F(std::optional<std::int32_t>, personsInValidCount)                  \
    F(std::optional<std::string>, qvInsuranceId)                         \
    F(std::optional<bool>, qvIsIndividualOrEntrepreneur)                 \
    F(std::optional<std::string>, qvInsurerCategoryName)                 \
    F(std::optional<std::string>, qvInsurerCategoryCode)                 \
    F(std::optional<std::string>, qvSingleRegNumber)                     \
    F(std::optional<std::string>, qvInn)                                 \
    F(std::optional<std::string>, qvKpp)                                 \
    F(std::optional<std::string>, qvRegNum)                              \
    F(std::optional<std::string>, qvFullName)                            \
    F(std::optional<std::string>, qvShortName)                           \
    F(std::optional<std::string>, qvInsurerStatusByDocumentDate)         \
    F(std::optional<std::string>, qvCompositeKey)                        \
    F(std::optional<std::string>, qvOrganizationId)                      \
    F(std::optional<bool>, isDraft)                                      \
    F(std::optional<std::string>, kndId)                                 \
    F(std::optional<std::string>, regNumberOfAppeal)                     \
    F(std::optional<bool>, isShortReport)                                \
    F(std::optional<std::string>, documentSection)                       \
    F(std::optional<mirt::values::LocalDate>, ilsRecordDate)             \
    F(std::optional<bool>, isAvailableForPrinting)                       \
    F(std::optional<bool>, isAf2Format)                                  \
    F(std::optional<std::int32_t>, quantityPersonTd)                     \
    F(std::optional<std::int32_t>, quantityPersonStaj)                   \
    F(std::optional<std::int32_t>, quantityPersonSzpgos)                 \
    F(std::optional<std::string>, qvInsuranceIdPeriod)                   \
    F(std::optional<std::string>, qvCompositeKeyPeriod)                  \
    F(std::optional<bool>, isOssExists)                                  \
    F(std::optional<bool>, isDsv3Exists)                                 \
    F(std::optional<std::string>, format)                                \
    F(std::optional<std::string>, qvOrganizationAddress)                 \
    F(std::optional<std::string>, qvOrganizationTerrOrg)                 \
    F(std::optional<std::string>, qvRegNumForWhom)                       \
    F(std::optional<bool>, dsvValid)                                     \
    F(std::optional<std::int32_t>, uniquePersonCount)                    \
    F(std::optional<bool>, isResend)                                     \
    F(std::optional<bool>, isGosValid)                                   \
    F(std::optional<bool>, wasProcessedIls)                              \
    F(std::optional<std::int32_t>, quantityValidPersonTd)                \
    F(std::optional<std::int32_t>, quantityValidPersonStaj)              \
    F(std::optional<std::int32_t>, quantityValidPersonSzpgos)            \
    F(std::optional<std::int32_t>, numberTdSections)                     \
    F(std::optional<std::int32_t>, numberTdValidSections)                \
    F(std::optional<std::int32_t>, numberStajSections)                   \
    F(std::optional<std::int32_t>, numberStajValidSections)              \
    F(std::optional<std::int32_t>, numberSzpgosSections)                 \
    F(std::optional<std::int32_t>, numberSzpgosValidSections)            \
    F(std::optional<std::string>, qvStuckCodeReason)                     \
    F(std::optional<bool>, isFixedInsurerCategoryCode)                   \
    F(std::optional<bool>, isFixedInsurerForWhomCategoryCode)            \
    F(std::optional<std::string>, qvSingleRegNumberForWhom)              \
    F(std::optional<std::string>, qvOrganizationIdForWhom)               \
    F(std::optional<std::string>, qvOssInsuranceId)                      \
    F(std::optional<mirt::values::LocalDate>, qvOssRegistrationDate)     \
    F(std::optional<std::string>, qvOssInsuranceIdForWhom)               \
    F(std::optional<mirt::values::LocalDate>, qvOssRegistrationDateForWhom)

// The employer and employerForWhom groups hold the same thirteen text fields in the same order, so
// a value written to the wrong group still compiles. The head's given name comes before the
// surname, while PersonDto and DsvRegistryDto put the surname first, which matters to code that
// works by position. Creation, status, application and registration times are OffsetDateTime, but
// fillingDate, ilsRecordDate and the OSS registration dates are LocalDate, so comparing the two
// kinds needs a chosen offset. A new field named periodCode or periodYear would be hidden by the
// members of Efs1WithOssInfoDto.
struct Efs1Dto {
    // The counts are separate optional fields that do not follow one another: with personsCount
    // 10, personsValidCount 7 and personsInValidCount 3, raising the valid count to 8 leaves the
    // others at 10 and 3, so the filling code must update them together. An absent count differs
    // from 0, and value_or(0) drops that difference. The yes/no fields have three states: isDraft
    // holding false still passes "if (isDraft)", which tests presence, so compare with true or
    // read the value. Unlike in PersonDto, isGosValid has no initial value in the list and starts
    // absent.
    MIRT_EFS1_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(Efs1Dto)
};

}  // namespace mirt::report::records
