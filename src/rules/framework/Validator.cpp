/*
 * Holds what rules share: their names, the per-thread reuse of results and the pairing of outside
 * answers with requests. A rule with requests runs in two steps: prepareValidation lets it file
 * requests with handlers, then validate passes the answers to those handlers before the rule
 * judges. The handlers live in the rule object, so both steps must run on the same instance.
 */
#include "rules/framework/Validator.h"

#include <charconv>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

#include "values/RecordImpl.h"
#include "values/TypeName.h"
#include "model/AdditionalDataRequest.h"

namespace mirt::rules::framework {

std::string instanceName(std::string_view code, std::int64_t number) {
    // Room for any int64, which needs at most 19 digits and a sign. Code "A" with number 7 gives
    // "A.7".
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    std::string id;
    id.reserve(code.size() + 1 + static_cast<std::size_t>(end - digits));
    id.append(code);
    id += '.';
    id.append(digits, end);
    return id;
}

namespace ResultReuse {

namespace {

// Limit per scope; results given back beyond it are simply released.
constexpr std::size_t kKeptResults = 8;

// the innermost scope of this thread (a plain pointer: nothing to destroy at the thread's end)
thread_local Scope* current = nullptr;

}  // namespace

// Scopes nest: each remembers the one it hides and its destructor restores it, so they must end in
// reverse order on the thread that made them.
Scope::Scope() noexcept : outer_(current) { current = this; }

Scope::~Scope() { current = outer_; }

ValidationResultPtr takeResult(ValidationInfo info) {
    Scope* own = current;
    if (!own || own->results.empty()) {
        auto r = std::make_shared<ValidationResult>();
        r->info = std::move(info);
        return r;
    }
    // giveBack has already reset the other fields, so only the description is replaced.
    ValidationResultPtr r = std::move(own->results.back());
    own->results.pop_back();
    r->info = std::move(info);
    return r;
}

// The exchange leaves the scope a list without capacity, which giveBack reads as a free place.
ValidationResults takeList() { return current ? std::exchange(current->list, {}) : ValidationResults{}; }

void giveBack(ValidationResults&& results) {
    Scope* own = current;
    if (!own) {
        results.clear();
        return;
    }
    for (auto& r : results) {
        // A count of 1 means this list is the only owner; resetting a shared result would wipe it
        // for its other holder. Errors are never kept.
        if (!r || r.use_count() != 1 || r->isError() || own->results.size() >= kKeptResults) continue;
        r->errors.reset();
        r->snils.reset();
        r->errorType.reset();
        own->results.push_back(std::move(r));
    }
    // clear keeps the capacity, so the storage can move into the scope for the next takeList.
    results.clear();
    if (own->list.capacity() == 0) own->list = std::move(results);
}

}  // namespace ResultReuse

std::string BasicValidator::className() const {
    const std::string name = values::typeName(typeid(*this));
    // the last component of the qualified name, before any template arguments
    const std::string_view plain = std::string_view(name).substr(0, name.find('<'));
    const auto separator = plain.rfind("::");
    return std::string(separator == std::string_view::npos ? plain : plain.substr(separator + 2));
}

std::string BasicValidator::id() const {
    if (number_ < 0) return {};
    return instanceName(nameCode_.view(), number_);
}

AdditionalDataRequests StaticValidator::prepareValidation() {
    static const AdditionalDataRequests empty;
    return empty;
}

std::int32_t RequestValidator::ValidationRequestId::hashCode() const {
    std::uint32_t h = 59u + static_cast<std::uint32_t>(values::hashValue(id));
    h = h * 59u + static_cast<std::uint32_t>(requestClass.hash_code());
    return static_cast<std::int32_t>(h);
}

AdditionalDataRequests RequestValidator::prepareValidation() {
    // requests_ is private, so sendRequests fills it through requestData.
    sendRequests();
    return requests_;
}

ValidationResults RequestValidator::validate(const AdditionalDataResponses& responses) {
    for (const auto& response : responses) {
        const auto* answer = dynamic_cast<const model::AdditionalDataResponse*>(response.get());
        // Answers of another type, without a request class or without a filed request are passed
        // over; the rule still judges.
        if (!answer || !answer->requestClass) continue;
        auto it = handlers_.find(ValidationRequestId{answer->requestId, *answer->requestClass});
        if (it != handlers_.end()) it->second(*answer);
    }
    return validate();
}

// Numbers start at 0: rule "A.7" gives "A.7:0", then "A.7:1".
std::string RequestValidator::getNextRequestId() { return id() + ":" + std::to_string(requestCount_++); }

void RequestValidator::requestData(std::shared_ptr<const model::AdditionalDataRequest> request, Handler handler) {
    // The key is read before the request is moved away. A repeated id and type replaces the
    // handler, but both requests stay listed.
    handlers_.insert_or_assign(ValidationRequestId{request->id, request->requestClass()}, std::move(handler));
    requests_.push_back(std::move(request));
}

}  // namespace mirt::rules::framework
