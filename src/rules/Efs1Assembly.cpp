// The report-level rules of the insurers and of the title page.

#include "rules/AssemblySupport.h"
#include "rules/framework/UtilsValidator.h"
#include "rules/generic/TextValidators.h"
#include "rules/header/Efs1HeadAndPersonValidators.h"
#include "rules/header/Efs1TitlePageValidators.h"
#include "rules/ensi/EfsEnsiValidators.h"
#include "rules/request/RegisterRequestValidators.h"

namespace mirt::rules {

using namespace generic;
using namespace header;
using namespace ensi;
using namespace request;

// Appends the rules of one insurer: the reporting one, or with forWhom the one the report is filed
// for. The lambdas hold the rules common to both, and the branches at the end fix which of them
// run and in what order.
void Efs1Common::addEmployerValidators(framework::Efs1Document& document, const model::InsurerEfs& employer,
                                       const model::EmployerMetaImpl& view, bool forWhom) {
    auto& f = *factories_;
    const auto& fields = document.fields();
    // The register requests of the two insurers are gathered by separate builders, so the choice
    // made here must match the insurer whose values are checked below.
    const auto& builder = forWhom ? fields.requestBuilderToQvServiceEmployerForWhom : fields.requestBuilderToQvService;
    const auto& root = *document.efs1();
    const Ref<model::InsurerEfs> insurer = forWhom ? root.employerForWhom : root.employer;
    const auto& tax = employer.taxNumberGroup;
    // A missing tax number group gives an empty INN and KPP, which switches off the rules over
    // them without a further test of the group.
    const std::optional<std::string> inn = tax ? tax->inn : std::nullopt;
    const std::optional<std::string> kpp = tax ? tax->kpp : std::nullopt;
    const auto version = document.efs1()->formatVersion;
    // This flag also guards the dereference of employer.okved in okvedRuleOf, which makes no test
    // of its own. A blank code, another format or an unusable code list leaves the rule out.
    const bool okvedRule = is2026(version) && employer.okved && !framework::UtilsValidator::isBlank(*employer.okved) &&
                           ensiCodes_.usable(ensiCodes_.okved);

    // The element metadata of an absent value is not looked up: the schema allows the
    // element to be missing and the rules over it could not point anywhere.
    auto regNumRule = [&] {
        if (employer.regNum)
            append(document, f.commonDB.rule<RegNumZmtRequestValidator, DB::REGNUM_REGISTERED>(
                                 framework::ValidationObject{*employer.regNum, view.regNum(), true}, builder));
    };
    // The argument matters for the forWhom insurer alone. The reporting insurer gets rule 1_14
    // even with false, and gets it before the zero check; the other gets it after that check and
    // only when with1_14 is true.
    auto innRules = [&](bool with1_14) {
        if (!inn) return;
        const framework::ValidationObject innObject{*inn, view.inn(), true};
        append(document, f.commonDB.rule<InnCardRequestValidator, DB::INN_DOC>(innObject, builder));
        if (!forWhom) append(document, f.efs1.rule<Efs1_1_14_Validator, Efs::VS_EFS1_1_14>(innObject, insurer));
        append(document, f.szvTd.rule<NumberConsistsZeroValidator, Td::EFS_SZV_TD_1_14>(innObject, nullptr));
        if (forWhom && with1_14)
            append(document, f.efs1.rule<Efs1_1_14_Validator, Efs::VS_EFS1_1_14>(innObject, insurer));
    };
    auto okvedRuleOf = [&] {
        append(document, f.ensi.rule<Efs_Ensi_1_1_Validator, Ensi::EFS_ENSI_1_1>(
                             framework::ValidationObject{*employer.okved, view.okved(), false}, ensiCodes_.okved));
    };
    auto kppRule = [&] {
        if (kpp)
            append(document, f.commonDB.rule<KppCardRequestValidator, DB::KPP_DOC>(
                                 framework::ValidationObject{*kpp, view.kpp(), true}, builder));
    };

    // The two branches append in different orders: the reporting insurer starts with the
    // registration number and ends with the activity code and KPP, while the other starts with the
    // activity code.
    if (!forWhom) {
        regNumRule();
        innRules(false);
        const framework::ValidationObject employerObject{std::any(document.efs1()->employer), share(view), false};
        append(document, f.efs1.rule<Efs1_1_1_Validator, Efs::VS_EFS1_1_1>(employerObject, document.efs1()));
        // An unset flag counts as false. When it is set, the extra rule is made with an empty
        // Person, because an insurer's rule belongs to no person.
        if (fields.createArtificialError.value_or(false))
            append(document, f.commonDoc.rule<framework::CreateErrorValidator, Efs::VS_EFS1_1_1>(employerObject,
                                                                                                 framework::Person{}));
        append(document, f.efs1.rule<Efs1_1_2_Validator, Efs::VS_EFS1_1_2>(employerObject, document.efs1()));
        append(document, f.efs1.rule<Efs1_1_3_Validator, Efs::VS_EFS1_1_3>(employerObject, document.efs1()));
        if (okvedRule) okvedRuleOf();
        kppRule();
    } else {
        if (okvedRule) okvedRuleOf();
        regNumRule();
        // The reporting insurer gets rule 1_14 in every format, whereas here it depends on the
        // format version.
        innRules(is2024Or2026(version));
        kppRule();
    }
}

// Appends the rules over the whole report, its filling date and its head. initValidators calls it
// last, after the sections, and both the root and its metadata must be present, since they are
// dereferenced without a test.
void Efs1Common::addEfs1Validators(framework::Efs1Document& document) {
    auto& f = factories_->efs1;
    const auto& efs1 = document.efs1();
    const auto& root = *document.efs1Meta();
    append(document, f.rule<Efs1_1_7_Validator, Efs::VS_EFS1_1_7>(
                         framework::ValidationObject{std::any(efs1), document.efs1Meta(), false}));
    // The date is dereferenced to build the object, so a report without a filling date gets no 1_4
    // rule.
    if (efs1->fillingDate)
        append(document, f.rule<Efs1_1_4_Validator, Efs::VS_EFS1_1_4>(
                             framework::ValidationObject{*efs1->fillingDate, root.fillingDate(), false}));
    // The mapping gives a head record also for a report without the head block: one without any
    // part is taken as absent.
    const auto& head = efs1->headInfo;
    // One stated part is enough. A head with just a position gets the name rule over the whole
    // head and a single 1_8 rule, for the position.
    if (head && (head->headSurname || head->headName || head->headMiddleName || head->headPosition)) {
        const auto headView = root.headInfo();
        append(document, f.rule<Vszl_Fio_1_1_Validator, Doc::FI>(
                             framework::ValidationObject{std::any(head), share(headView), false}));
        // A part the head does not state gets no rule, so its element is not looked up.
        auto part = [&](const std::string& text, auto&& meta) {
            // meta is a callable, not a ready element, so the lookup happens here, once the part
            // is known to exist.
            append(document,
                   f.rule<Efs1_1_8_Validator, Efs::VS_EFS1_1_8>(framework::ValidationObject{text, meta(), true}));
        };
        if (head->headSurname) part(*head->headSurname, [&] { return headView.fio().fioLastName(); });
        if (head->headName) part(*head->headName, [&] { return headView.fio().fioFirstName(); });
        if (head->headMiddleName) part(*head->headMiddleName, [&] { return headView.fio().fioMiddleName(); });
        if (head->headPosition) part(*head->headPosition, [&] { return headView.headPosition(); });
    }
}

}  // namespace mirt::rules
