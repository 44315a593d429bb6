// The name each rule gives in the slow-rule log line, for each code it is made for: the rules that
// the generated reports of every format (every fault injected) and the valid fixture reports make,
// with the artificial errors on and the embedded dictionaries and catalogue, and the two rules
// that the embedded dictionaries leave off. Every line of tests/golden/rules/rule-names.txt must
// still be made, so a renamed class shows; a new rule needs no line (MIRT_UPDATE_GOLDEN=1 rewrites it).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "log/Logger.h"
#include "reading/ReadingTestSupport.h"
#include "reading/Efs1ProcessServiceImpl.h"
#include "gen-report/ReportGenerator.h"
#include "dictionaries/MdmOfflineConfiguration.h"
#include "rulegen/RuleTable.h"
#include "support/CatalogueRows.h"
#include "support/DictionaryCacheStack.h"
#include "support/Files.h"
#include "support/OfflineEngineParts.h"
#include "rules/framework/RuleTestSupport.h"
#include "rules/Efs1Common.h"
#include "rules/ensi/EfsEnsiValidators.h"
#include "rules/staj/SzvStajProfessionCodeValidator.h"
#include "support/BuildPaths.h"

namespace {

namespace fs = std::filesystem;
namespace gr = tools::genreport;
using mirt::rules::Efs1Common;
using mirt::rules::framework::BasicValidator;
using mirt::rules::framework::ValidatorPtr;

// "code<tab>name" of every rule.
void add(std::set<std::string>& names, const std::vector<ValidatorPtr>& rules) {
    for (const auto& rule : rules)
        names.insert(*dynamic_cast<const BasicValidator&>(*rule).info().verificationCode + "\t" +
                     std::string(rule->className()));
}

// A report read through the reading road and checked by the assembly in one batch.
struct ReadReport : mirt::testing::OfflineEngineParts {
    reading_test::Reader reader;
    mirt::testing::DictionaryCacheStack dictionaries{{}, true};
    mirt::engine::Efs1ValidationSourcePort readSource;
    mirt::engine::PersonsBatchLoaderPort readLoader;

    std::set<std::string> ruleNames(const std::string& bytes) {
        mirt::dictionaries::MdmOfflineConfiguration::mdmCacheInitializer(dictionaries.cache)
            .afterSingletonsInstantiated();
        const auto id =
            reader.run.read(mirt::reading::Efs1ProcessServiceImpl::getDocumentFormat(bytes), bytes, "p", "report.xml");
        settings.createArtificialError = true;
        auto assembly = std::make_shared<Efs1Common>(Efs1Common::fromCache(dictionaries.cache), &dictionaries.cache);
        mirt::engine::Efs1DocumentFactory factory(header, metadataMapper, nullptr, settings, nullptr, assembly);
        auto& stored = *reader.read();
        auto doc = factory.createEfs1Validation(readSource.load(stored, std::string("p")));
        doc->initValidators();
        const auto batch = readLoader.loadBatch(stored, id, 0, 100);
        std::vector<const mirt::report::records::PersonDto*> dtos;
        for (const auto& p : batch.persons) dtos.push_back(&p);
        const auto made = doc->initAndvalidateBatchPersonsListValidators(persons.toZls(dtos, settings, 0));
        doc->addToMetadataPositionSnilsMap(made.positionPersonDataMap);
        doc->initRemainingValidatorsForAllPersons();
        std::set<std::string> names;
        add(names, doc->validators());
        add(names, made.localValidatorList);
        add(names, made.reportValidatorList);
        return names;
    }
};

// The generated report of a format with every fault.
std::string generated(std::string_view format) {
    gr::Options options;
    options.persons = 12;
    options.seed = 7;
    options.format = std::string(format);
    options.nsBase = MIRT_NS_BASE;
    for (const auto& fault : gr::faults()) options.faults.push_back(fault.fault);
    return gr::generate(options);
}

TEST(RuleNames, EveryRuleIsNamedAfterItsClass) {
    if (std::string_view(MIRT_NS_BASE) != "http://efs1.invalid") GTEST_SKIP() << "fixtures use the default base";
    mirt::log::ScopedLogCapture quiet;
    std::set<std::string> names;
    auto check = [&](const std::string& report) {
        ReadReport read;
        names.merge(read.ruleNames(report));
    };
    for (const auto format : gr::formats()) {
        SCOPED_TRACE(format);
        check(generated(format));
    }
    for (const char* folder : {"efs1-2022", "efs1-2023", "efs1-2024", "efs1-2024-af2", "efs1-2026"}) {
        SCOPED_TRACE(folder);
        check(mirt::testing::slurp(mirt::testing::fixturesDir() / folder / "valid-report.xml"));
    }
    const auto catalogue = mirt::rules::framework::makeCatalogue(mirt::testing::catalogueRows());
    mirt::rules::EfsSzvStajValidationFactory staj(catalogue);
    mirt::rules::EfsEnsiValidationFactory ensi(catalogue);
    add(names, {staj.rule<mirt::rules::staj::Efs_szvStaj_1_32_Validator,
                          mirt::rules::framework::EfsSzvStajValidationInfos::EFS_SZV_STAJ_1_32>(rule_test::absent(),
                                                                                                rule_test::person(), 1),
                ensi.rule<mirt::rules::ensi::Efs_Ensi_1_5_Validator,
                          mirt::rules::framework::EfsEnsiValidationInfos::EFS_ENSI_1_5>(
                    rule_test::absent(), rule_test::person(), 1, nullptr)});

    const fs::path golden = mirt::testing::sourceDir() / "tests/golden/rules/rule-names.txt";
    if (std::getenv("MIRT_UPDATE_GOLDEN")) {
        fs::create_directories(golden.parent_path());
        std::ofstream out(golden, std::ios::binary);
        for (const auto& line : names) out << line << "\n";
        return;
    }
    std::istringstream kept(mirt::testing::slurp(golden));
    for (std::string line; std::getline(kept, line);) EXPECT_TRUE(names.contains(line)) << line;
}

}  // namespace
