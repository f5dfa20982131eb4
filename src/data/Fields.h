#pragma once
// src/data/Fields.h — the fields of a table record, declared once by name.
//
// A record class names its public fields in its body, in column order:
//
//     struct SceneData : TableRecord {
//         int Id = 0;
//         std::string Name;
//         int Key() override { return Id; }
//         TABLE_FIELDS(SceneData, Id, Name)
//     };
//
// and a record that derives from another record carries the base's fields first:
//
//     struct ChestData : SignRewardData {
//         std::string Rate;
//         TABLE_FIELDS_DERIVED(ChestData, SignRewardData, Rate)
//     };
//
// The table parser binds a header name to the field of that exact name (case-sensitive) and
// converts each cell by the field's kind (RecordFieldKind below). A field of a kind that the
// table format does not convert (bool, 64-bit integers, lists, vectors ...) is still declared,
// so that a column naming it is an error instead of being silently ignored.
//
// Enumerations convert by value name or number: give the enum an `EnumNames(E)` function next to
// it (DATA_ENUM_NAMES below), the same convention templates of the engine read.
//
// The list of a record type is built on first use and kept for the run; any thread may read it
// afterwards. Nothing here logs.
//
// Sections:
//   [Kinds]       what a cell converts into
//   [Field list]  one record type's fields by name
//   [Macros]      TABLE_FIELDS, TABLE_FIELDS_DERIVED, DATA_ENUM_NAMES

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace data {

// ---- [Kinds] --------------------------------------------------------------------------------

enum class RecordFieldKind : std::uint8_t { Enum, Int, Byte, Float, Double, String, Unsupported };

// Parses a cell of an enum field: a value name (exact) or a number within the underlying type.
template <typename E>
bool ParseEnumCell(std::string_view cell, E& out);

// ---- [Field list] ---------------------------------------------------------------------------

template <typename R>
struct RecordField {
    std::string name;
    std::string typeName;  // "int", "float", "string", an enum's own name ... (for error lines)
    RecordFieldKind kind = RecordFieldKind::Unsupported;
    // Stores a converted cell into the record; false when the cell does not convert.
    std::function<bool(R&, std::string_view)> set;
};

template <typename R>
class RecordFieldList {
public:
    // Declares a field; a second field of the same name replaces the first (a derived record may
    // shadow a base column on purpose).
    template <typename Owner, typename V>
        requires std::derived_from<R, Owner>
    void Add(std::string name, V Owner::*member, std::string typeName = {});

    // The field of that exact name, or null.
    const RecordField<R>* Find(std::string_view name) const {
        const auto it = index_.find(std::string(name));
        return it == index_.end() ? nullptr : &fields_[it->second];
    }
    const std::vector<RecordField<R>>& All() const { return fields_; }

private:
    std::vector<RecordField<R>> fields_;
    std::unordered_map<std::string, std::size_t> index_;
};

// The field list of a record type (built once from R::DeclareFields).
template <typename R>
const RecordFieldList<R>& RecordFieldsOf() {
    static const RecordFieldList<R> list = [] {
        RecordFieldList<R> l;
        R::DeclareFields(l);
        return l;
    }();
    return list;
}

// ---- implementation -------------------------------------------------------------------------

namespace record_detail {

template <typename E>
concept HasEnumNames = std::is_enum_v<E> && requires(E e) { EnumNames(e); };

bool ParseIntCell(std::string_view cell, int& out);
bool ParseByteCell(std::string_view cell, std::uint8_t& out);
bool ParseFloatCell(std::string_view cell, float& out);
bool ParseDoubleCell(std::string_view cell, double& out);
// Escape replaced; a text of three or more characters in double quotes loses the two quotes.
std::string StringCell(std::string_view cell);
bool ParseEnumNumber(std::string_view cell, long long min, long long max, long long& out);

template <typename V>
constexpr RecordFieldKind KindOf() {
    if constexpr (std::is_same_v<V, int>) return RecordFieldKind::Int;
    else if constexpr (std::is_same_v<V, std::uint8_t>) return RecordFieldKind::Byte;
    else if constexpr (std::is_same_v<V, float>) return RecordFieldKind::Float;
    else if constexpr (std::is_same_v<V, double>) return RecordFieldKind::Double;
    else if constexpr (std::is_same_v<V, std::string>) return RecordFieldKind::String;
    else if constexpr (std::is_enum_v<V>) return RecordFieldKind::Enum;
    else return RecordFieldKind::Unsupported;
}

template <typename V>
std::string DefaultTypeName() {
    if constexpr (std::is_same_v<V, int>) return "int";
    else if constexpr (std::is_same_v<V, std::uint8_t>) return "byte";
    else if constexpr (std::is_same_v<V, float>) return "float";
    else if constexpr (std::is_same_v<V, double>) return "double";
    else if constexpr (std::is_same_v<V, std::string>) return "string";
    else if constexpr (std::is_same_v<V, bool>) return "bool";
    else if constexpr (std::is_enum_v<V>) return "enum";
    else return "unsupported";
}

}  // namespace record_detail

template <typename E>
bool ParseEnumCell(std::string_view cell, E& out) {
    using U = std::underlying_type_t<E>;
    if constexpr (record_detail::HasEnumNames<E>) {
        for (const auto& [name, value] : EnumNames(E{})) {
            if (cell == name) {
                out = value;
                return true;
            }
        }
    }
    long long n = 0;
    if (!record_detail::ParseEnumNumber(cell, static_cast<long long>(std::numeric_limits<U>::min()),
                                 static_cast<long long>(std::numeric_limits<U>::max()), n)) {
        return false;
    }
    out = static_cast<E>(static_cast<U>(n));
    return true;
}

template <typename R>
template <typename Owner, typename V>
    requires std::derived_from<R, Owner>
void RecordFieldList<R>::Add(std::string name, V Owner::*member, std::string typeName) {
    RecordField<R> field;
    field.name = name;
    field.typeName = typeName.empty() ? record_detail::DefaultTypeName<V>() : std::move(typeName);
    field.kind = record_detail::KindOf<V>();
    field.set = [member](R& record, std::string_view cell) -> bool {
        V& slot = static_cast<Owner&>(record).*member;
        if constexpr (std::is_same_v<V, int>) {
            return record_detail::ParseIntCell(cell, slot);
        } else if constexpr (std::is_same_v<V, std::uint8_t>) {
            return record_detail::ParseByteCell(cell, slot);
        } else if constexpr (std::is_same_v<V, float>) {
            return record_detail::ParseFloatCell(cell, slot);
        } else if constexpr (std::is_same_v<V, double>) {
            return record_detail::ParseDoubleCell(cell, slot);
        } else if constexpr (std::is_same_v<V, std::string>) {
            slot = record_detail::StringCell(cell);
            return true;
        } else if constexpr (std::is_enum_v<V>) {
            return ParseEnumCell(cell, slot);
        } else {
            (void)slot;
            return false;
        }
    };
    if (const auto it = index_.find(name); it != index_.end()) {
        fields_[it->second] = std::move(field);
        return;
    }
    index_.emplace(std::move(name), fields_.size());
    fields_.push_back(std::move(field));
}

}  // namespace data

// ---- [Macros] -------------------------------------------------------------------------------

#define DATA_PARENS ()
#define DATA_EXPAND(...) DATA_EXPAND4(DATA_EXPAND4(DATA_EXPAND4(DATA_EXPAND4(__VA_ARGS__))))
#define DATA_EXPAND4(...) DATA_EXPAND3(DATA_EXPAND3(DATA_EXPAND3(DATA_EXPAND3(__VA_ARGS__))))
#define DATA_EXPAND3(...) DATA_EXPAND2(DATA_EXPAND2(DATA_EXPAND2(DATA_EXPAND2(__VA_ARGS__))))
#define DATA_EXPAND2(...) DATA_EXPAND1(DATA_EXPAND1(DATA_EXPAND1(DATA_EXPAND1(__VA_ARGS__))))
#define DATA_EXPAND1(...) __VA_ARGS__
#define DATA_FOR_EACH(macro, ...) __VA_OPT__(DATA_EXPAND(DATA_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define DATA_FOR_EACH_HELPER(macro, a1, ...) macro(a1) __VA_OPT__(DATA_FOR_EACH_AGAIN DATA_PARENS(macro, __VA_ARGS__))
#define DATA_FOR_EACH_AGAIN() DATA_FOR_EACH_HELPER

#define DATA_ADD_FIELD(name) f.Add(#name, &FieldOwner::name);

// In the body of a record class: its columns, in order.
#define TABLE_FIELDS(Type, ...)                                  \
    using FieldOwner = Type;                                     \
    template <typename R>                                        \
    static void DeclareFields(::data::RecordFieldList<R>& f) {         \
        (void)f;                                                 \
        DATA_FOR_EACH(DATA_ADD_FIELD, __VA_ARGS__)               \
    }

// As TABLE_FIELDS for a record that derives from another record: the base's columns first.
#define TABLE_FIELDS_DERIVED(Type, Base, ...)                    \
    using FieldOwner = Type;                                     \
    template <typename R>                                        \
    static void DeclareFields(::data::RecordFieldList<R>& f) {         \
        Base::DeclareFields(f);                                  \
        DATA_FOR_EACH(DATA_ADD_FIELD, __VA_ARGS__)               \
    }

#define DATA_ENUM_PAIR(name) std::pair<const char*, FieldEnum>{#name, FieldEnum::name},

// Next to an enum class (same namespace): its value names for table cells and templates.
#define DATA_ENUM_NAMES(E, ...)                                                  \
    inline auto EnumNames(E) {                                                   \
        using FieldEnum = E;                                                     \
        return std::array{DATA_FOR_EACH(DATA_ENUM_PAIR, __VA_ARGS__)};           \
    }
