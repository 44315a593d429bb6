// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include "log/Logger.h"
#include "dictionaries/MdmOfflineConfiguration.h"
#include "rulegen/RuleTable.h"
#include "support/DictionaryCacheStack.h"
#include "rules/Efs1Common.h"
#include "rules/RuleFactories.h"

namespace {

// The embedded catalogue through the start-up path, as the assembly of a report reads it.
TEST(CatalogueFromCache, EmbeddedRowsDescribeTheRules) {
    mirt::testing::DictionaryCacheStack stack{{}, true};
    mirt::log::ScopedLogCapture capture;
    mirt::dictionaries::MdmOfflineConfiguration::mdmCacheInitializer(stack.cache).afterSingletonsInstantiated();

    const auto catalogue = mirt::rules::Efs1Common::fromCache(stack.cache)();
    ASSERT_TRUE(catalogue);
    mirt::rules::CommonDocValidationFactory factory{catalogue};
    const auto info =
        factory.getValidationInfo(mirt::rules::framework::CommonDocValidationInfos::SNILS_LAST_CONTROL_NUM);
    EXPECT_EQ(info.resultCode, 30);
    ASSERT_TRUE(info.group);
    EXPECT_EQ(info.group->name, "Общие для всех документов правила проверки");
}

}  // namespace
