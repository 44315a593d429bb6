#pragma once

#include "app/CheckHarness.h"
#include "app/PathText.h"
#include "xml/RootElement.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

namespace mirt::testing {

// Why a file at a protocol path is not replaced: it holds a report, or its root stands past the
// look for it, where a report's may.
inline constexpr std::string_view kHoldsAReport = "Путь УПП указывает на отчёт ЕФС-1";
inline constexpr std::string_view kRootPastTheLook =
    "Путь УПП указывает на файл, корневой элемент которого не найден в его первом мегабайте";

// The document after a comment of 1,048,676 bytes: its root stands past the first megabyte, which
// is all the look for it reads.
inline std::string pastTheLook(const std::string& document) {
    return "<!--" + std::string(xml::kRootLookBytes + 100 - 7, 'c') + "-->" + document;
}

// The document after an XML declaration and a document type declaration, which no report holds:
// bare, or with an internal subset of some 2 KB whose literals, comments and instructions hold '>'
// and ']'.
inline std::string afterADocumentType(const std::string& document, bool subset = false) {
    std::string declaration = "<!DOCTYPE x";
    if (subset) {
        declaration += " SYSTEM 'x>.dtd' [\n";
        while (declaration.size() < 2048)
            declaration += "  <!ENTITY e \"]>\"><!ATTLIST x a CDATA '>'><!-- ]> --><?pi ]>?>\n";
        declaration += "]";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + declaration + ">\n" + document;
}

// The same with an internal subset whose quoted literals, in either quote, hold '>' before ']':
// '>', "]>" and "]]>", and the other quote. Read past the literals, the subset ends at its "]>";
// read through them, at the first literal's.
inline std::string afterADocumentTypeOfLiterals(const std::string& document) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE x [\n"
           "  <!ENTITY e \"x>]>\">\n"
           "  <!ENTITY f 'y>]]>'>\n"
           "  <!ENTITY g \"it's >\">\n"
           "  <!ATTLIST x a CDATA 'a \"]>\" b' c CDATA \">\">\n"
           "]>\n" +
           document;
}

// The run refused the check of `input` once, with the line that the protocol path `target` holds a
// file it does not replace for `reason`, and no other line says that reason.
inline bool refusedOnceAt(const CommandRun& run, const std::filesystem::path& input,
                          const std::filesystem::path& target, std::string_view reason) {
    const std::string cause = std::string(reason) + ", он не будет перезаписан: " +
                              app::pathText(std::filesystem::path(target).make_preferred());
    const bool said = std::any_of(run.events.begin(), run.events.end(), [&](const auto& e) {
        return e.level == log::Level::ERROR && e.message == "Ошибка обработки файла: " + app::pathText(input) &&
               e.cause == cause;
    });
    const auto saying = std::count_if(run.events.begin(), run.events.end(), [&](const auto& e) {
        return e.message.find(reason) != std::string::npos || e.cause.find(reason) != std::string::npos;
    });
    return said && saying == 1;
}

// The same for a report that the protocol path holds.
inline bool refusedForAReportAt(const CommandRun& run, const std::filesystem::path& input,
                                const std::filesystem::path& target) {
    return refusedOnceAt(run, input, target, kHoldsAReport);
}

}  // namespace mirt::testing
