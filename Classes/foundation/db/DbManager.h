// The one connection to the game-data database, for the GL thread. Readers use Query instead of this.
#pragma once

#include "core/Singleton.h"
#include "foundation/db/SqlStatement.h"

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

/// Database errors are neither shown nor logged: a failed query simply has no rows.
class c_db_manager {
public:
    static c_db_manager* getSingleton() { return &engine::singleton<c_db_manager>(); }

    virtual ~c_db_manager() = default;

    bool initialize() { return true; }
    void shutdown() {}

    /// Opens a database for reading, as a plain one if the key is empty. With a wrong key every query fails.
    bool create_a_connection(const std::string& path, std::string_view key, bool copyToMemory = false);
    /// Closes the connection, whatever the name.
    void destroy_a_connection(std::string_view name = {});

    /// Prepares a statement and lends out its binder; null on any error.
    std::unique_ptr<c_sql_command> begin_operation(std::string_view sql);
    /// Lends out a reader of the statement prepared last.
    std::unique_ptr<c_sql_table> create_table();

    /// A statement is finalized when its binder and its readers have all been returned.
    void end_operation(std::unique_ptr<c_sql_command>) {}
    void destroy_table(std::unique_ptr<c_sql_table>) {}

private:
    std::shared_ptr<sqlite3> connection_;
    std::weak_ptr<sqlite3_stmt> slot_;
};

/// The key of the game-data database: the build setting QIVO_DATABASE_KEY.
std::string_view databaseKey();
