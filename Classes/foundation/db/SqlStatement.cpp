/*
 * Wraps SQLite's bind, step and column calls around a prepared statement that binder and reader
 * can share. Values are bound first, then retrieve_row steps, and the getters read the row it
 * stopped on.
 */
#include "foundation/db/SqlStatement.h"

#include <sqlite3.h>

// SQLite answers harmlessly for a null statement and for a parameter or column that is out of range.

int c_sql_command::get_index(const std::string& name) const {
    return sqlite3_bind_parameter_index(statement_.get(), name.c_str());
}

void c_sql_command::set_text(int index, std::string_view value) {
    // An empty view may have no pointer, which would bind NULL.
    const char* text = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's view may end
    // before the first step.
    sqlite3_bind_text64(statement_.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void c_sql_command::set_integer64(int index, int64_t value) {
    sqlite3_bind_int64(statement_.get(), index, value);
}

void c_sql_command::set_double(int index, double value) {
    sqlite3_bind_double(statement_.get(), index, value);
}

bool c_sql_table::retrieve_row() {
    // Stepping a statement again after its end would start it over from the first row; the flag
    // prevents that.
    if (finished_ || !statement_)
        return false;
    const int result = sqlite3_step(statement_.get());
    // A busy database gives no row but does not finish the reader, so a later call can try the
    // same step again.
    finished_ = result != SQLITE_ROW && result != SQLITE_BUSY;
    if (result == SQLITE_ERROR)
        sqlite3_reset(statement_.get());
    return result == SQLITE_ROW;
}

int c_sql_table::get_column_count() const {
    return sqlite3_column_count(statement_.get());
}

std::string_view c_sql_table::get_column_name(int column) const {
    const char* name = column >= 0 && column < get_column_count() ? sqlite3_column_name(statement_.get(), column) : "";
    return name ? name : "";
}

int c_sql_table::get_index(std::string_view name) const {
    // The first match wins: of two columns named "id", the one further left is read.
    for (int column = 0, count = get_column_count(); column < count; ++column) {
        if (get_column_name(column) == name)
            return column;
    }
    return -1;
}

// Returns a copy, because SQLite's pointer lasts only until the next step or conversion. The copy
// ends at the first zero byte.
std::string c_sql_table::get_text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_.get(), column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

int32_t c_sql_table::get_integer32(int column) const {
    return sqlite3_column_int(statement_.get(), column);
}

int64_t c_sql_table::get_integer64(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double c_sql_table::get_double(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}
