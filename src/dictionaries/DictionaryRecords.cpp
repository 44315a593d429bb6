/*
 * Binds the members of each record type to their JSON keys and gives callers access to them by
 * index, without knowing the type. Each dictionaryClass() builds one static descriptor from a
 * table of member pointers on its first call and returns the same object afterwards. Readers find
 * an index by key and write through the setters; toString goes the other way, from a record to its
 * descriptor and then through the fields in table order. An index means the same field in every
 * descriptor method.
 */
#include "dictionaries/DictionaryRecords.h"

#include <array>
#include <stdexcept>

#include "dictionaries/DictionaryClass.h"

namespace mirt::dictionaries {

std::optional<std::string> fieldText(const FieldValue& value) {
    // A present but empty string comes back as an empty string; only the absent state reaches
    // nullopt.
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* b = std::get_if<bool>(&value)) return std::string(*b ? "true" : "false");
    return std::nullopt;
}

std::string DictionaryClass::qualifiedName() const { return "mdm.core.dictionary." + std::string(simpleName()); }

std::string DictionaryClass::typeText() const { return "class " + qualifiedName(); }

std::optional<std::size_t> DictionaryClass::fieldByMember(std::string_view member) const {
    auto all = fields();
    // The comparison is case-sensitive: "shortName" finds a field in DictionaryOKOGU, but not in
    // DictionaryProfemstatemunicins, whose member is "shortname".
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].member == member) return i;
    return std::nullopt;
}

std::optional<std::size_t> DictionaryClass::fieldByKey(std::string_view key) const {
    auto all = fields();
    // An empty key marks a field that is not read from a file. Without the first test, a JSON
    // member named "" would match such a field.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!all[i].key.empty() && all[i].key == key) return i;
    return std::nullopt;
}

namespace {

// Links a field's description to the struct member that stores it. One of the two pointers is set
// and agrees with field.kind; the accessors choose their branch by the pointer, while the JSON
// reader chooses by the kind.
template <class R>
struct Binding {
    DictionaryField field;
    Text R::*text = nullptr;
    Flag R::*flag = nullptr;
};

// Sets the kind and the matching pointer together, so that they cannot disagree. The names are
// kept as views, so they must outlive the descriptor; the tables below pass string literals.
template <class R>
constexpr Binding<R> text(std::string_view member, std::string_view key, Text R::*m) {
    return {{member, key, FieldKind::Text}, m, nullptr};
}

template <class R>
constexpr Binding<R> flag(std::string_view member, std::string_view key, Flag R::*m) {
    return {{member, key, FieldKind::Flag}, nullptr, m};
}

// The descriptor for record type R with N own fields. Position i in bindings_ and in fields_ is
// the same field, and nothing changes after construction, so concurrent calls on different records
// share no mutable state.
template <class R, std::size_t N>
class RecordClass final : public DictionaryClass {
public:
    RecordClass(std::string_view simpleName, const std::array<Binding<R>, N>& bindings)
        : simpleName_(simpleName), bindings_(bindings) {
        // The descriptions are copied out so that fields() can return one contiguous span without
        // exposing the member pointers, whose type depends on R.
        for (std::size_t i = 0; i < N; ++i) fields_[i] = bindings_[i].field;
    }

    std::string_view simpleName() const override { return simpleName_; }
    std::string_view dictionaryName() const override { return R::Name; }
    std::span<const DictionaryField> fields() const override { return fields_; }
    DictionaryRecord create() const override { return R{}; }
    DictionaryRecord& emplaceInto(std::vector<DictionaryRecord>& records) const override {
        // Constructs the R alternative directly in the vector, with no temporary record to move.
        // The returned reference lasts only until the vector reallocates, so finish filling the
        // record before appending another.
        return records.emplace_back(std::in_place_type<R>);
    }
    bool holds(const DictionaryRecord& record) const override { return std::holds_alternative<R>(record); }

    FieldValue get(const DictionaryRecord& record, std::size_t i) const override {
        // The record's type is checked before the index: a foreign record gives
        // std::invalid_argument, and an index of N or more gives std::out_of_range from at().
        const R& r = as(record);
        const auto& b = bindings_.at(i);
        if (b.text) {
            const auto& v = r.*(b.text);
            return v ? FieldValue(*v) : FieldValue();
        }
        const auto& v = r.*(b.flag);
        // The test is for presence, not for the flag's value: a stored false comes back as false,
        // and only an unset flag comes back as absent.
        return v ? FieldValue(*v) : FieldValue();
    }

    void setText(DictionaryRecord& record, std::size_t i, std::string value) const override {
        const auto& b = bindings_.at(i);
        // Checked before the record is touched, so a refused call leaves it unchanged. In
        // DictionaryVerificationCodes, index 6 is a flag, so setText on it throws.
        if (!b.text) throw std::invalid_argument("field " + std::string(b.field.member) + " is not a text");
        as(record).*(b.text) = std::move(value);
    }

    void setFlag(DictionaryRecord& record, std::size_t i, bool value) const override {
        const auto& b = bindings_.at(i);
        if (!b.flag) throw std::invalid_argument("field " + std::string(b.field.member) + " is not a flag");
        as(record).*(b.flag) = value;
    }

private:
    static const R& as(const DictionaryRecord& record) {
        // Every read and write of a record goes through this check, so a descriptor never
        // reinterprets a row of another type.
        if (const R* r = std::get_if<R>(&record)) return *r;
        throw std::invalid_argument("record is not of the described type");
    }
    static R& as(DictionaryRecord& record) {
        if (R* r = std::get_if<R>(&record)) return *r;
        throw std::invalid_argument("record is not of the described type");
    }

    std::string_view simpleName_;
    std::array<Binding<R>, N> bindings_;
    std::array<DictionaryField, N> fields_{};
};

// N is passed explicitly and must equal the number of bindings. Too many entries do not compile;
// too few do, but leave trailing bindings with neither pointer set, and get() would then go
// through a null member pointer.
template <class R, std::size_t N>
RecordClass<R, N> makeClass(std::string_view simpleName, const std::array<Binding<R>, N>& bindings) {
    return RecordClass<R, N>(simpleName, bindings);
}

}  // namespace

const DictionaryClass& DictionaryVerificationCodes::dictionaryClass() {
    using R = DictionaryVerificationCodes;
    // The static is initialised once, even with concurrent first calls, and its address serves as
    // the identity of the type. Table order sets the indexes: code is 0 and isEfs2026 is 6. Member
    // and key may differ in more than case, as with isEfs2026 and "efs1_2026".
    static const auto cls = makeClass<R, 7>(
        "DictionaryVerificationCodes",
        {text<R>("code", "Code", &R::code), text<R>("verificationCode", "VerificationCode", &R::verificationCode),
         text<R>("condition", "Condition", &R::condition), text<R>("resultCode", "ResultCode", &R::resultCode),
         text<R>("group", "Group", &R::group), text<R>("documentList", "DocumentsList", &R::documentList),
         flag<R>("isEfs2026", "efs1_2026", &R::isEfs2026)});
    return cls;
}

const DictionaryClass& DictionaryProfessionCode::dictionaryClass() {
    using R = DictionaryProfessionCode;
    // rootNode, at index 2, is the only flag here. &R::name takes the record's own field, which
    // hides the base member of that name.
    static const auto cls = makeClass<R, 6>(
        "DictionaryProfessionCode",
        {text<R>("staticId", "StaticID", &R::staticId), text<R>("code", "Code", &R::code),
         flag<R>("rootNode", "RootNode", &R::rootNode), text<R>("parentCode", "ParentCode", &R::parentCode),
         text<R>("name", "Name", &R::name), text<R>("listNumber", "ListNumber", &R::listNumber)});
    return cls;
}

const DictionaryClass& DictionaryConempmedorganiz::dictionaryClass() {
    using R = DictionaryConempmedorganiz;
    static const auto cls =
        makeClass<R, 2>("DictionaryConempmedorganiz",
                        {text<R>("code", "Code", &R::code), text<R>("shortname", "ShortName", &R::shortname)});
    return cls;
}

const DictionaryClass& DictionaryCodconditempmedicorg::dictionaryClass() {
    using R = DictionaryCodconditempmedicorg;
    static const auto cls = makeClass<R, 3>(
        "DictionaryCodconditempmedicorg",
        {text<R>("code", "Code", &R::code), text<R>("codeOfConditions", "CodeOfConditions", &R::codeOfConditions),
         text<R>("kindOfConditions", "KindOfConditions", &R::kindOfConditions)});
    return cls;
}

const DictionaryClass& DictionaryPolicyholderCategory::dictionaryClass() {
    using R = DictionaryPolicyholderCategory;
    static const auto cls =
        makeClass<R, 3>("DictionaryPolicyholderCategory",
                        {text<R>("code", "Code", &R::code),
                         text<R>("categoryPolicyholder", "CategoryPolicyholder", &R::categoryPolicyholder),
                         text<R>("categoryCode", "CategoryCode", &R::categoryCode)});
    return cls;
}

const DictionaryClass& DictionaryOKVED::dictionaryClass() {
    using R = DictionaryOKVED;
    static const auto cls = makeClass<R, 1>("DictionaryOKVED", {text<R>("code", "Code", &R::code)});
    return cls;
}

const DictionaryClass& DictionaryOKOGU::dictionaryClass() {
    using R = DictionaryOKOGU;
    static const auto cls = makeClass<R, 2>(
        "DictionaryOKOGU", {text<R>("code", "Code", &R::code), text<R>("shortName", "ShortName", &R::shortName)});
    return cls;
}

const DictionaryClass& DictionaryOKSM::dictionaryClass() {
    using R = DictionaryOKSM;
    static const auto cls = makeClass<R, 2>(
        "DictionaryOKSM", {text<R>("code", "Code", &R::code), text<R>("fullName", "fullName", &R::fullName)});
    return cls;
}

const DictionaryClass& DictionaryOKZ::dictionaryClass() {
    using R = DictionaryOKZ;
    static const auto cls = makeClass<R, 5>(
        "DictionaryOKZ", {text<R>("code", "Code", &R::code), text<R>("codeZap", "Code_Zap", &R::codeZap),
                          text<R>("name", "Name", &R::name), text<R>("control", "Control", &R::control),
                          text<R>("codeOKZ", "CodeOKZ", &R::codeOKZ)});
    return cls;
}

const DictionaryClass& DictionaryProfemstatemunicins::dictionaryClass() {
    using R = DictionaryProfemstatemunicins;
    static const auto cls =
        makeClass<R, 2>("DictionaryProfemstatemunicins",
                        {text<R>("code", "Code", &R::code), text<R>("shortname", "ShortName", &R::shortname)});
    return cls;
}

const DictionaryClass& DictionaryDirchecksxmlRaschOPSSvedUpl::dictionaryClass() {
    using R = DictionaryDirchecksxmlRaschOPSSvedUpl;
    // The record declares no file key for its field.
    static const auto cls = makeClass<R, 1>("DictionaryDirchecksxmlRaschOPSSvedUpl", {text<R>("name", "", &R::name)});
    return cls;
}

const DictionaryClass& classOf(const DictionaryRecord& record) {
    // Each alternative of the variant must offer a static dictionaryClass(), or this does not
    // compile. decay_t strips the const reference from the visited type so that the static method
    // can be named.
    return std::visit(
        [](const auto& r) -> const DictionaryClass& { return std::decay_t<decltype(r)>::dictionaryClass(); }, record);
}

std::string toString(const DictionaryRecord& record) {
    const DictionaryClass& cls = classOf(record);
    std::string out(cls.simpleName());
    out += '(';
    auto all = cls.fields();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i) out += ", ";
        out += all[i].member;
        out += '=';
        // For an OKOGU row with code "1" and no short name the result is "DictionaryOKOGU(code=1,
        // shortName=null)". A field holding the text "null" prints the same as an absent one.
        out += fieldText(cls.get(record, i)).value_or("null");
    }
    out += ')';
    return out;
}

}  // namespace mirt::dictionaries
