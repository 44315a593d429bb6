#pragma once

#include "protocol/records/ProtocolRecords.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace mirt::protocol {

// The bytes of the check lists ("Результат") of protocols whose checks found nothing, kept for the
// next protocol whose list is the same: the list of every passing report of one catalogue answer
// (the same bytes for all of them) is written once and copied, escaped and indented as it was
// written. Lists are told apart by their whole value and the depth they are written at, so a copy is
// always the bytes the list would be written as. A list met a first time is only noted (by a digest
// of its value); met again, it is kept whole with its bytes, and copied from then on: a process that
// writes one protocol pays for no copy. Safe from several threads.
class CheckListBytes {
public:
    // What the writer of a list does.
    struct Use {
        std::shared_ptr<const std::string> bytes;  // copy these: the list as written before
        bool keep = false;                         // else write it, and keep it (keep) with its bytes
    };

    template <class Form>
    Use use(std::size_t depth, const records::ResultXmlT<Form>& result);
    template <class Form>
    void keep(std::size_t depth, const records::ResultXmlT<Form>& result, std::string bytes);

    // Whether a list is one whose bytes are kept: no check of it found anything.
    template <class Form>
    static bool passes(const records::ResultXmlT<Form>& result);

private:
    template <class Form>
    struct Kept {
        std::size_t depth;
        records::ResultXmlT<Form> result;
        std::shared_ptr<const std::string> bytes;
    };
    struct Noted {
        std::size_t depth;
        std::uint64_t digest;
    };
    template <class Form>
    struct Lists {
        std::deque<Kept<Form>> kept;  // the latest last
        std::deque<Noted> noted;
    };

    template <class Form>
    Lists<Form>& lists();

    std::mutex lock_;
    Lists<records::UppForm> upp_;
    Lists<records::UppAf2Form> uppAf2_;
};

}  // namespace mirt::protocol
