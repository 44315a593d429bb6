#include "dictionaries/DictionaryJsonReader.h"

#include <simdjson.h>

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace mirt::dictionaries {

namespace {

namespace dom = simdjson::dom;

[[noreturn]] void fail(std::string message) { throw std::runtime_error(std::move(message)); }

[[noreturn]] void badValue(std::string_view key, std::size_t row, const DictionaryField& field) {
    fail("Значение ключа " + std::string(key) + " в строке " + std::to_string(row) + " не приводится к типу поля " +
         std::string(field.member));
}

void readField(dom::element value, const DictionaryClass& type, std::size_t index, DictionaryRecord& record,
               std::string_view key, std::size_t row) {
    const DictionaryField& field = type.fields()[index];
    switch (value.type()) {
        case dom::element_type::NULL_VALUE:
            return;
        case dom::element_type::BOOL:
            if (field.kind == FieldKind::Flag)
                type.setFlag(record, index, value.get_bool().value_unsafe());
            else
                type.setText(record, index, value.get_bool().value_unsafe() ? "true" : "false");
            return;
        case dom::element_type::STRING:
            if (field.kind != FieldKind::Text) badValue(key, row, field);
            type.setText(record, index, std::string(value.get_string().value_unsafe()));
            return;
        case dom::element_type::INT64:
            if (field.kind != FieldKind::Text) badValue(key, row, field);
            type.setText(record, index, std::to_string(value.get_int64().value_unsafe()));
            return;
        case dom::element_type::UINT64:
            if (field.kind != FieldKind::Text) badValue(key, row, field);
            type.setText(record, index, std::to_string(value.get_uint64().value_unsafe()));
            return;
        case dom::element_type::DOUBLE:
            if (field.kind != FieldKind::Text) badValue(key, row, field);
            type.setText(record, index, fmt::format("{}", value.get_double().value_unsafe()));
            return;
        default:
            badValue(key, row, field);
    }
}

// One parser kept between reads: a fresh one pays for its buffers on every file. A read
// takes it out (or makes a new one when another read holds it) and puts it back after.
}  // namespace

std::vector<DictionaryRecord> DictionaryJsonReader::read(std::string_view json, const DictionaryClass& type) const {
    // a parser of its own, released with the read: its buffers grow to several times the largest
    // document and would otherwise stay for the whole run
    dom::parser parser;
    dom::element doc;
    if (auto err = parser.parse(json.data(), json.size(), true).get(doc))
        fail(std::string("Некорректный JSON: ") + simdjson::error_message(err));
    dom::array rows;
    if (doc.get_array().get(rows)) fail("Документ справочника не является массивом JSON");

    std::vector<DictionaryRecord> records;
    records.reserve(rows.size());
    std::size_t row = 0;
    for (dom::element element : rows) {
        ++row;
        dom::object object;
        if (element.get_object().get(object)) fail("Строка " + std::to_string(row) + " не является объектом JSON");
        DictionaryRecord record = type.create();
        for (dom::key_value_pair member : object) {
            if (auto index = type.fieldByKey(member.key))
                readField(member.value, type, *index, record, member.key, row);
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace mirt::dictionaries
