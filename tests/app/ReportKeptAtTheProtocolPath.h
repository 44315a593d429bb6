#pragma once

#include "app/CheckHarness.h"
#include "app/PathText.h"

#include <filesystem>

namespace mirt::testing {

// The run refused the check of `input` with the line that the protocol path `target` holds a report,
// which it does not replace.
inline bool refusedForAReportAt(const CommandRun& run, const std::filesystem::path& input,
                                const std::filesystem::path& target) {
    for (const auto& e : run.events)
        if (e.level == log::Level::ERROR && e.message == "Ошибка обработки файла: " + app::pathText(input) &&
            e.cause == "Путь УПП указывает на отчёт ЕФС-1, он не будет перезаписан: " +
                           app::pathText(std::filesystem::path(target).make_preferred()))
            return true;
    return false;
}

}  // namespace mirt::testing
