#pragma once

// A report written as a streaming writer that declares a namespace where it first needs it may
// write it: every person with prefixes of its own.

#include <cstddef>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace mirt::testing {

// The report with every person ("<ЗЛ>") declaring a fresh prefix for each namespace its elements
// are written in under a prefix of the root's, and writing them under it: the same document.
inline std::string withFreshPrefixes(const std::string& report) {
    const std::size_t root = report.find('<', report.find("?>") + 2);
    const std::string rootTag = report.substr(root, report.find('>', root) - root);
    std::vector<std::pair<std::string, std::string>> prefixes;  // and their namespaces
    const std::regex declaration("xmlns:([^=\\s]+)=\"([^\"]*)\"");
    for (std::sregex_iterator it(rootTag.begin(), rootTag.end(), declaration), end; it != end; ++it)
        prefixes.emplace_back((*it)[1], (*it)[2]);
    const std::string open = "<ЗЛ>", close = "</ЗЛ>";
    std::string out;
    std::size_t from = 0, person = 0;
    for (std::size_t at = report.find(open); at != std::string::npos; at = report.find(open, from), ++person) {
        const std::size_t end = report.find(close, at);
        out.append(report, from, at - from);
        std::string body = report.substr(at + open.size(), end - at - open.size());
        std::string declarations;
        for (const auto& [prefix, uri] : prefixes) {
            const std::string fresh = prefix + std::to_string(person);
            bool used = false;
            for (const std::string tag : {"<", "</"})
                for (std::size_t i = body.find(tag + prefix + ":"); i != std::string::npos;
                     i = body.find(tag + prefix + ":", i + 1)) {
                    body.replace(i, tag.size() + prefix.size(), tag + fresh);
                    used = true;
                }
            if (used) declarations += " xmlns:" + fresh + "=\"" + uri + "\"";
        }
        out += "<ЗЛ" + declarations + ">" + body;
        from = end;
    }
    return out.append(report, from);
}

}  // namespace mirt::testing
