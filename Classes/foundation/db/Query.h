// The short way to read the game-data database.
#pragma once

#include <concepts>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

class c_sql_command;
class c_sql_table;

/// The row that a Query stands on. A NULL, and a column that does not exist, read as 0 or "".
class Row {
public:
    /// A column's exact name, or its position from 0.
    struct Column {
        Column(int position) : index(position) {}
        Column(const char* text) : name(text) {}
        Column(const std::string& text) : name(text) {}
        Column(std::string_view text) : name(text) {}

        std::string_view name;
        int index = -1;
    };

    bool has(Column column) const { return indexOf(column) >= 0; }
    int integer(Column column) const;
    /// The low 32 bits, so that -1 and 4294967295 read alike.
    uint32_t unsignedInteger(Column column) const;
    int64_t integer64(Column column) const;
    float real(Column column) const;
    bool boolean(Column column) const;
    std::string text(Column column) const;

private:
    friend class Query;

    int indexOf(Column column) const;

    const c_sql_table* table_ = nullptr;
};

/// One statement with its parameters ?1, ?2, ... bound, alive for as long as this object. Queries may nest. One that
/// fails has no rows.
///
///     for (const Row& row : Query("SELECT * FROM Monster WHERE id = ?1", id))
///         hp = row.integer("hp");
///
///     Query query("SELECT name FROM Map WHERE id = ?1", id);
///     if (const Row* row = query.next())
///         name = row->text("name");
class Query {
public:
    struct Iterator {
        Query* query;
        const Row* row;

        const Row& operator*() const { return *row; }
        void operator++() { row = query->next(); }
        bool operator==(std::default_sentinel_t) const { return !row; }
    };

    /// Parameters are integers, enums, floating-point numbers or texts.
    template <class... Parameters>
    explicit Query(std::string_view sql, const Parameters&... parameters) {
        prepare(sql);
        [[maybe_unused]] int index = 0;
        (bind(++index, parameters), ...);
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    /// Whether the statement could not be prepared: no database, a wrong key, or no such table or column.
    bool failed() const { return !command_; }

    /// Steps to the next row; null at the end. The row ends with the query, so the query must have a name.
    const Row* next() &;

    Iterator begin() { return {this, next()}; }
    std::default_sentinel_t end() const { return {}; }

private:
    /// Hands the binder and the reader back to the manager.
    struct Return {
        void operator()(c_sql_command* command) const;
        void operator()(c_sql_table* table) const;
    };

    template <class T>
    void bind(int index, const T& value) {
        if constexpr (std::integral<T> || std::is_enum_v<T>)
            bindInteger(index, static_cast<int64_t>(value));
        else if constexpr (std::floating_point<T>)
            bindReal(index, value);
        else
            bindText(index, value);
    }

    void prepare(std::string_view sql);
    void bindInteger(int index, int64_t value);
    void bindReal(int index, double value);
    void bindText(int index, std::string_view value);

    std::unique_ptr<c_sql_command, Return> command_;
    std::unique_ptr<c_sql_table, Return> table_;
    Row row_;
};

/// What `read` makes of the last of the rows that the statement selects for the key; nothing when it selects none.
template <class Key, class Read, class Record = std::invoke_result_t<Read&, const Row&>>
std::optional<Record> readLastRow(std::string_view sql, const Key& key, Read read) {
    std::optional<Record> record;
    for (const Row& row : Query(sql, key))
        record = read(row);
    return record;
}

/// The record of a key that a table keeps for the rest of the run: read by readLastRow at the first call that finds a
/// row, and null while there is none, so that a key without a row is asked again.
template <class Cache, class Read>
const typename Cache::mapped_type* cachedRow(Cache& cache, const typename Cache::key_type& key, std::string_view sql,
                                             Read read) {
    if (const auto found = cache.find(key); found != cache.end())
        return &found->second;
    auto record = readLastRow(sql, key, std::move(read));
    return record ? &cache.insert_or_assign(key, std::move(*record)).first->second : nullptr;
}
