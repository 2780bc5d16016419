#include "foundation/db/DbManager.h"

#include "foundation/db/CipherVfs.h"

#include <sqlite3.h>

#include <thread>

namespace {

using Database = std::shared_ptr<sqlite3>;
using Statement = std::shared_ptr<sqlite3_stmt>;

constexpr int kMaxBusyAttempts = 1000;

/// A connection keeps its file system alive and a statement its connection, so they can be let go in any order.
Database openDatabase(const std::string& path, const std::shared_ptr<CipherVfs>& vfs) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, vfs ? vfs->name() : nullptr);
    Database database(handle, [vfs](sqlite3* open) { sqlite3_close(open); });
    return result == SQLITE_OK ? database : nullptr;
}

Statement prepare(const Database& database, std::string sql) {
    if (!sql.ends_with(';'))
        sql += ';';
    sqlite3_stmt* handle = nullptr;
    for (int attempt = 0; attempt < kMaxBusyAttempts; ++attempt) {
        if (sqlite3_prepare_v2(database.get(), sql.c_str(), -1, &handle, nullptr) != SQLITE_BUSY)
            break;
        std::this_thread::yield();
    }
    if (!handle)
        return nullptr;
    return Statement(handle, [owner = database](sqlite3_stmt* statement) mutable {
        sqlite3_finalize(statement);
        owner.reset();
    });
}

bool execute(const Database& database, const std::string& sql) {
    return sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// Runs on `target` the statement that `sqlFor` makes of each text that `query` finds in `source`, until one fails.
template <class Function>
void executeForEach(const Database& source, const char* query, const Database& target, Function sqlFor) {
    execute(source, "BEGIN");
    for (c_sql_table rows(prepare(source, query)); rows.retrieve_row();) {
        if (!execute(target, sqlFor(rows.get_text(0))))
            break;
    }
    execute(source, "COMMIT");
}

bool attachOrigin(const Database& database, const std::string& path) {
    const Statement attach = prepare(database, "ATTACH DATABASE ?1 as origin");
    c_sql_command(attach).set_text(1, path);
    return attach && sqlite3_step(attach.get()) == SQLITE_DONE;
}

Database copyIntoMemory(Database file, const std::string& path, const std::shared_ptr<CipherVfs>& vfs) {
    // An attached file is opened through its connection's file system, which is how it gets the key.
    const Database memory = openDatabase(":memory:", vfs);
    if (!memory)
        return nullptr;
    // SQLite makes its own tables (counters, statistics) by itself and refuses them by name, so they are left out here.
    executeForEach(file, R"(SELECT sql FROM sqlite_master WHERE sql NOT NULL AND name NOT LIKE 'sqlite\_%' ESCAPE '\')",
                   memory, [](const std::string& sql) { return sql; });
    file.reset();
    if (!attachOrigin(memory, path))
        return nullptr;
    // Only the tables that the copy has: SQLite's statistics are not among them. "%w" doubles the quotes of a name.
    executeForEach(memory,
                   R"(SELECT printf('INSERT INTO main."%w" SELECT * FROM origin."%w"', name, name))"
                   " FROM origin.sqlite_master WHERE type='table' AND name IN (SELECT name FROM main.sqlite_master)",
                   memory, [](const std::string& sql) { return sql; });
    return memory;
}

} // namespace

bool c_db_manager::create_a_connection(const std::string& path, std::string_view key, bool copyToMemory) {
    destroy_a_connection();
    const auto vfs = key.empty() ? nullptr : std::make_shared<CipherVfs>(key);
    connection_ = openDatabase(path, vfs);
    if (connection_ && copyToMemory)
        connection_ = copyIntoMemory(std::move(connection_), path, vfs);
    return connection_ != nullptr;
}

void c_db_manager::destroy_a_connection(std::string_view) {
    slot_.reset();
    connection_.reset();
}

std::unique_ptr<c_sql_command> c_db_manager::begin_operation(std::string_view sql) {
    const Statement statement = connection_ ? prepare(connection_, std::string(sql)) : nullptr;
    slot_ = statement;
    return statement ? std::make_unique<c_sql_command>(statement) : nullptr;
}

std::unique_ptr<c_sql_table> c_db_manager::create_table() {
    return std::make_unique<c_sql_table>(slot_.lock());
}

std::string_view databaseKey() {
    return QIVO_DATABASE_KEY;
}
