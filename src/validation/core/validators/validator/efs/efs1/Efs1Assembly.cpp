// The report-level rules of the insurers and of the title page.

#include "rulegen/RuleTable.h"
#include "validation/core/validators/factory/AssemblySupport.h"
#include "validation/core/validators/helpers/UtilsValidator.h"
#include "validation/core/validators/validator/efs/efs1/Efs1HeadAndPersonValidators.h"

namespace validation::core::validators::factory {

// Adds the rules of one of the report's two insurers, chosen by forWhom. Field values are read
// from employer and view, but the Ref for rule 1.14 comes from the document, so the caller must
// pass the employer and view that match forWhom. The document must already hold its efs1
// structure, which is dereferenced without a test.
void Efs1Common::addEmployerValidators(Efs1Document& document, const structure::InsurerEfs& employer,
                                       const metaImpl::EmployerMetaImpl& view, bool forWhom) {
    auto& f = *factories_;
    const auto& fields = document.fields();
    const auto& builder = forWhom ? fields.requestBuilderToQvServiceEmployerForWhom : fields.requestBuilderToQvService;
    const auto& root = *document.efs1();
    const Ref<structure::InsurerEfs> insurer = forWhom ? root.employerForWhom : root.employer;
    const auto& tax = employer.taxNumberGroup;
    // Without a tax number group both numbers are absent, which leaves out the ИНН and КПП rules
    // altogether.
    const std::optional<std::string> inn = tax ? tax->inn : std::nullopt;
    const std::optional<std::string> kpp = tax ? tax->kpp : std::nullopt;
    const auto version = document.efs1()->formatVersion;
    // The presence test must precede the dereference. A blank code, another format version or a
    // code list that is not usable means that no rule is added, so the code is then not reported
    // here.
    const bool okvedRule = is2026(version) && employer.okved && !UtilsValidator::isBlank(*employer.okved) &&
                           ensiCodes_.usable(ensiCodes_.okved);

    // The element metadata of an absent value is not looked up: the schema allows the
    // element to be missing and the rules over it could not point anywhere.
    auto regNumRule = [&] {
        // The presence test guards two things, the dereferenced number and the lookup of its
        // element.
        if (employer.regNum)
            append(document, f.commonDB.regNumRegisteredZmt(ValidationObject{*employer.regNum, view.regNum(), true},
                                                            builder));
    };
    // The flag matters only for the forWhom insurer: there rule 1.14 is added for the 2024 and
    // 2026 formats and comes last. For the other insurer it is added in any case and precedes the
    // СЗВ-ТД rule, so the false passed there does not switch it off.
    auto innRules = [&](bool with1_14) {
        if (!inn) return;
        const ValidationObject innObject{*inn, view.inn(), true};
        append(document, f.commonDB.innCardValidator(innObject, builder));
        if (!forWhom) append(document, f.efs1.efs1_1_14_Validator(innObject, insurer));
        append(document, f.szvTd.efs_szvTd_1_14_Validator(innObject, nullptr));
        if (forWhom && with1_14) append(document, f.efs1.efs1_1_14_Validator(innObject, insurer));
    };
    auto okvedRuleOf = [&] {
        // Dereferences the code without a test of its own, so it may be called only when okvedRule
        // is true.
        append(document, f.ensi.efs_ensi_1_1_Validator(ValidationObject{*employer.okved, view.okved(), false}, ensiCodes_));
    };
    auto kppRule = [&] {
        if (kpp) append(document, f.commonDB.kppCardValidator(ValidationObject{*kpp, view.kpp(), true}, builder));
    };

    // Both branches use the same lambdas but in a different order, with the ОКВЭД rule first for
    // the forWhom insurer and near the end for the other. Rules over the whole employer block are
    // added only in this branch.
    if (!forWhom) {
        regNumRule();
        innRules(false);
        // Holds the document's own Ref to the employer, not the employer parameter, and serves all
        // the block-level rules below.
        const ValidationObject employerObject{std::any(document.efs1()->employer), share(view), false};
        append(document, f.efs1.efs1_1_1_Validator(employerObject, document.efs1()));
        // An unset flag counts as false, so the artificial error has to be requested explicitly.
        if (fields.createArtificialError.value_or(false))
            append(document, f.commonDoc.artificialError(employerObject));
        append(document, f.efs1.efs1_1_2_Validator(employerObject, document.efs1()));
        append(document, f.efs1.efs1_1_3_Validator(employerObject, document.efs1()));
        if (okvedRule) okvedRuleOf();
        kppRule();
    } else {
        if (okvedRule) okvedRuleOf();
        regNumRule();
        innRules(is2024Or2026(version));
        kppRule();
    }
}

// Needs both the efs1 structure and its metadata in place, as each is dereferenced without a test.
void Efs1Common::addEfs1Validators(Efs1Document& document) {
    auto& f = factories_->efs1;
    const auto& efs1 = document.efs1();
    const auto& root = *document.efs1Meta();
    document.addValidator(assembledRule<validator::efs::efs1::Efs1_1_7_Validator>(
        f, infos::EfsValidatorsInfos::VS_EFS1_1_7, ValidationObject{std::any(efs1), document.efs1Meta(), false}));
    // An absent filling date gets no rule here.
    if (efs1->fillingDate)
        append(document, f.efs1_1_4_Validator(ValidationObject{*efs1->fillingDate, root.fillingDate(), false}));
    // The mapping gives a head record also for a report without the head block: one without any
    // part is taken as absent.
    const auto& head = efs1->headInfo;
    // A part counts as stated when it is present, even if blank, so blank parts still reach the
    // rules. A head with only a position gets the name rule for the whole head and one 1.1.8 rule.
    if (head && (head->headSurname || head->headName || head->headMiddleName || head->headPosition)) {
        const auto headView = root.headInfo();
        append(document, f.vszlHeaderFio_1_1_Validator(ValidationObject{std::any(head), share(headView), false}));
        // A part the head does not state gets no rule, so its element is not looked up.
        if (head->headSurname)
            append(document, f.efs1_1_8_Validator(ValidationObject{*head->headSurname, headView.fio().fioLastName(), true}));
        // The part is passed as a plain string, not as an optional: Efs1_1_8_Validator asks for
        // std::string and returns an empty result for any other type.
        if (head->headName)
            append(document, f.efs1_1_8_Validator(ValidationObject{*head->headName, headView.fio().fioFirstName(), true}));
        if (head->headMiddleName)
            append(document,
                   f.efs1_1_8_Validator(ValidationObject{*head->headMiddleName, headView.fio().fioMiddleName(), true}));
        if (head->headPosition)
            append(document, f.efs1_1_8_Validator(ValidationObject{*head->headPosition, headView.headPosition(), true}));
    }
}

}  // namespace validation::core::validators::factory
