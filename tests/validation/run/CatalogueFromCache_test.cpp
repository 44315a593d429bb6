// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include "common/logging/Logger.h"
#include "mirt/mdm/MdmOfflineConfiguration.h"
#include "rulegen/RuleTable.h"
#include "support/DictionaryCacheStack.h"
#include "validation/core/validators/factory/Efs1Common.h"
#include "validation/core/validators/factory/RuleFactories.h"

namespace {

// The embedded catalogue through the start-up path, as the assembly of a report reads it.
TEST(CatalogueFromCache, EmbeddedRowsDescribeTheRules) {
    mirt::testing::DictionaryCacheStack stack{{}, true};
    common::logging::ScopedLogCapture capture;
    mirt::mdm::MdmOfflineConfiguration::mdmCacheInitializer(stack.cache).afterSingletonsInstantiated();

    const auto catalogue = validation::core::validators::factory::Efs1Common::fromCache(stack.cache)();
    ASSERT_TRUE(catalogue);
    validation::core::validators::factory::CommonDocValidationFactory factory{catalogue};
    const auto info =
        factory.getValidationInfo(validation::core::validators::infos::CommonDocValidationInfos::SNILS_LAST_CONTROL_NUM);
    EXPECT_EQ(info.resultCode, 30);
    ASSERT_TRUE(info.group);
    EXPECT_EQ(info.group->name, "Общие для всех документов правила проверки");
}

}  // namespace
