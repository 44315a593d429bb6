/*
 * Uses one flat type for events and for cancellations, so a reader has to look at canceled before
 * interpreting the other fields, and those that do not apply can stay unset. The lists
 * documentInfoes and codeVfEvents are owned by value. SzvTdDto keeps these records in
 * workActivityList.
 */
#pragma once

#include "values/Record.h"
#include "values/DateTime.h"
#include "report/records/CodeVfEventDto.h"
#include "report/records/DocumentInfoDto.h"

namespace mirt::report::records {

// One event ("Мероприятие") or cancellation ("МероприятиеОтменяемое") of
// the employment block, told apart by canceled; id is given by the store.
#define MIRT_WORK_ACTIVITY_DTO_FIELDS(F)                               \
    F(std::optional<std::int64_t>, id)                                 \
    F(std::optional<bool>, canceled)                                   \
    F(std::optional<std::string>, eventUuid)                           \
    F(std::optional<mirt::values::LocalDate>, eventDate)               \
    F(std::optional<std::int32_t>, eventType)                          \
    F(std::optional<std::string>, workKs)                              \
    F(std::optional<bool>, isSovmest)                                  \
    F(std::optional<std::string>, typeEmploymentContract)              \
    F(std::optional<std::int32_t>, eventPosition)                      \
    F(std::optional<mirt::values::LocalDate>, canceledEventCancelDate) \
    F(std::optional<std::string>, otherInformation)                    \
    F(std::optional<std::string>, typePr)                              \
    F(std::optional<std::string>, position)                            \
    F(std::optional<std::string>, structuralDepartment)                \
    F(std::optional<mirt::values::LocalDate>, dateFrom)                \
    F(std::optional<mirt::values::LocalDate>, dateTo)                  \
    F(std::optional<std::string>, codeVfEvent)                         \
    F(std::optional<std::string>, codeVfByOkz)                         \
    F(std::optional<std::string>, codeDismissalReason)                 \
    F(std::optional<std::string>, regulatoryDocument)                  \
    F(std::optional<std::vector<DocumentInfoDto>>, documentInfoes)     \
    F(std::optional<std::string>, regulatoryDocumentArticle)           \
    F(std::optional<std::string>, regulatoryDocumentPart)              \
    F(std::optional<std::string>, regulatoryDocumentPoint)             \
    F(std::optional<std::string>, regulatoryDocumentSubpoint)          \
    F(std::optional<std::string>, regulatoryDocumentParagraph)         \
    F(std::optional<std::string>, dismissalReason)                     \
    F(std::optional<std::string>, regNum1)                             \
    F(std::optional<std::string>, regNum2)                             \
    F(std::optional<bool>, valid)                                      \
    F(std::optional<std::string>, qvRegNum1)                           \
    F(std::optional<std::string>, qvRegNum2)                           \
    F(std::optional<std::vector<CodeVfEventDto>>, codeVfEvents)

// canceled has three states. For an event where it holds false, testing the optional itself still
// yields true, so compare its value; value_or(false) also covers a record where it is unset.
struct WorkActivityDto {
    // position is text here, unlike the whole-number position of SzpGosDto and SzvStajDto; the
    // number in this record is eventPosition. The single codeVfEvent and the list codeVfEvents are
    // separate fields, as are regNum1 and qvRegNum1, and setting one does not fill the other.
    MIRT_WORK_ACTIVITY_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(WorkActivityDto)
};

}  // namespace mirt::report::records
