#pragma once

// The bytes a gzip file holds, as the log's archives are written.

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <string>

namespace mirt::testing {

inline std::string gunzip(const std::filesystem::path& p) {
    gzFile f = gzopen(p.string().c_str(), "rb");
    EXPECT_NE(f, nullptr) << p;
    std::string out;
    if (!f) return out;
    char buf[65536];
    for (int n; (n = gzread(f, buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    // zlib reads a file that is no gzip stream as it is
    EXPECT_FALSE(gzdirect(f)) << p << " is no gzip file";
    gzclose(f);
    return out;
}

}  // namespace mirt::testing
