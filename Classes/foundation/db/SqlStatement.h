// The two views of a prepared statement that c_db_manager lends out: its parameter binder and its row reader.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3_stmt;

/// Binds parameters by their number from 1, or by their name with its prefix (":id").
class c_sql_command {
public:
    explicit c_sql_command(std::shared_ptr<sqlite3_stmt> statement) : statement_(std::move(statement)) {}

    /// 0 when there is no such parameter.
    int get_index(const std::string& name) const;

    void set_text(int index, std::string_view value);
    void set_boolean(int index, bool value) { set_integer64(index, value); }
    void set_integer32(int index, int32_t value) { set_integer64(index, value); }
    void set_integer64(int index, int64_t value);
    void set_double(int index, double value);

    void set_text(const std::string& name, std::string_view value) { set_text(get_index(name), value); }
    void set_boolean(const std::string& name, bool value) { set_boolean(get_index(name), value); }
    void set_integer32(const std::string& name, int32_t value) { set_integer32(get_index(name), value); }
    void set_integer64(const std::string& name, int64_t value) { set_integer64(get_index(name), value); }
    void set_double(const std::string& name, double value) { set_double(get_index(name), value); }

private:
    std::shared_ptr<sqlite3_stmt> statement_;
};

/// Reads rows. Columns count from 0; a NULL, and a column that does not exist, read as 0 or "".
class c_sql_table {
public:
    explicit c_sql_table(std::shared_ptr<sqlite3_stmt> statement) : statement_(std::move(statement)) {}

    /// Steps to the next row. After the end or an error there is never another.
    bool retrieve_row();

    int get_column_count() const;
    std::string_view get_column_name(int column) const;
    /// -1 when no column has exactly this name.
    int get_index(std::string_view name) const;

    std::string get_text(int column) const;
    bool get_boolean(int column) const { return get_integer32(column) != 0; }
    int32_t get_integer32(int column) const;
    int64_t get_integer64(int column) const;
    double get_double(int column) const;

private:
    std::shared_ptr<sqlite3_stmt> statement_;
    bool finished_ = false;
};
