#pragma once

// Section 1 of the validation model: persons with their three subsections,
// payment records, service records and the early-pension block.

#include "values/Decimal.h"
#include "model/ModelTypes.h"
#include "model/SzpGosModel.h"
#include "model/Efs1Codes.h"
#include "model/StajModel.h"
#include "model/SzvTdModel.h"

namespace mirt::model {

using values::Decimal;
using values::LocalDate;

// ---- employment block (СЗВ-ТД)
struct StatementStatusEfsTd {
    std::optional<LocalDate> date;
    std::optional<model::StatementStatusTypeEfsTd> statementStatusTypeEfsTd;
};

struct StatementStatusBlockEfsTd {
    Ref<StatementStatusEfsTd> continuationStatement;
    Ref<StatementStatusEfsTd> provideStatement;
};

struct TdEfs {
    std::vector<Ref<model::WorkActivityBlock>> workActivityList;  // never empty
};

struct SzvTdEfs {
    Ref<StatementStatusBlockEfsTd> statements;
    Ref<TdEfs> td;
};

// ---- service records (СЗВ-СТАЖ)
struct Efs1ExperienceInfo {
    Ref<model::Tu> tu;
    Ref<Out> out;
    Ref<model::Is> is;
    std::optional<model::AdditionalIsType> additionalIsType;
    Ref<model::VlForDnp> vForDnp;
    Ref<model::Sout> sout;
};

struct Efs1ExperiencePeriod {
    Ref<TimePeriod> timePeriod;  // only when both dates are known
    RefList<Efs1ExperienceInfo> experienceInfoList;
    std::optional<std::string> insuredCategoryCode;  // never filled
    std::optional<std::int32_t> position;            // never filled
};

struct SzvStajEfs {
    std::int64_t id = 0;  // required (requireId)
    RefList<Efs1ExperiencePeriod> experiencePeriodList;
    std::optional<std::string> reportPeriod;
    std::optional<std::string> correctedPeriod;
    std::optional<std::int32_t> stajType;
};

// ---- early-pension block (ДНП)
struct BasisDnp {};

struct GrTotalDnp {
    std::optional<Decimal> totalNumberJobs;
    std::optional<std::int32_t> actuallyNumberJobs;
};

struct DnpEfs {
    std::optional<std::int32_t> dnpType;
    std::optional<std::string> reportPeriodDnp;
    std::optional<std::string> correctCancelPeriod;
    RefList<BasisDnp> basisDnpList;
    Ref<GrTotalDnp> grTotalDnp;
};

// ---- payment records (ДСВ)
struct ZlDsv {
    std::optional<std::string> snils;
    std::optional<Decimal> sumWorkerZl;
    std::optional<Decimal> sumEmployerZl;
    Ref<Fio> fio;
};

struct RegistryDsv {
    RefList<ZlDsv> zlDsvList;
};

struct Requisite {
    std::optional<LocalDate> date;
    std::optional<std::string> number;
};

struct PaymentOrder {
    Ref<Requisite> requisite;
    std::optional<LocalDate> executionDate;
};

struct DsvEfs {
    std::optional<Decimal> totalDsvWorker;
    std::optional<Decimal> totalDsvEmployer;
    Ref<RegistryDsv> registryDsv;
    Ref<PaymentOrder> paymentOrderDsv;
    std::optional<std::int32_t> position;
};

// ---- persons
// One insured person. The two artificial-error marks are set by the person
// mapping on the building thread before the batch is handed on.
struct PersonInfoEfs {
    RefList<SZPGos> szpGosList;
    std::optional<std::int64_t> personId;
    RefList<SzvStajEfs> szvStajList;
    std::optional<std::string> snils;
    Ref<Fio> fio;
    Ref<model::SpecialDate> birthDate;
    std::optional<std::string> inn;
    Ref<SzvTdEfs> szvTd;
    std::optional<std::int32_t> position;
    std::optional<bool> createArtificialErrorZl;
    std::optional<bool> createArtificialErrorKM;
    std::optional<std::string> personCitizenship;
};

using PersonInfoEfsPtr = std::shared_ptr<PersonInfoEfs>;

// Section 1 as the report root carries it; zls is never filled there.
struct SzvEfs {
    std::optional<std::vector<PersonInfoEfsPtr>> zls;
    Ref<DnpEfs> dnpEfs;
    RefList<DsvEfs> dsvList;
};

}  // namespace mirt::model
