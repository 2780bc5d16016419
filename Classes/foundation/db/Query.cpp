/*
 * Runs one SQL statement through two objects borrowed from the database manager, a binder for the
 * parameters and a table for the rows. Construction calls prepare and then binds each parameter,
 * and every next() steps the table under the single Row that reads from it. Both objects go back
 * to the manager when the query ends.
 */
#include "foundation/db/Query.h"

#include "foundation/db/DbManager.h"

int Row::indexOf(Column column) const {
    return column.name.empty() ? column.index : table_->get_index(column.name);
}

int Row::integer(Column column) const {
    return table_->get_integer32(indexOf(column));
}

uint32_t Row::unsignedInteger(Column column) const {
    return static_cast<uint32_t>(integer64(column));
}

int64_t Row::integer64(Column column) const {
    return table_->get_integer64(indexOf(column));
}

float Row::real(Column column) const {
    return static_cast<float>(table_->get_double(indexOf(column)));
}

bool Row::boolean(Column column) const {
    return table_->get_boolean(indexOf(column));
}

std::string Row::text(Column column) const {
    return table_->get_text(indexOf(column));
}

// Ownership returns to a plain unique_ptr here, so that the manager takes the object over instead
// of this deleter freeing it.
void Query::Return::operator()(c_sql_command* command) const {
    c_db_manager::getSingleton()->end_operation(std::unique_ptr<c_sql_command>(command));
}

void Query::Return::operator()(c_sql_table* table) const {
    c_db_manager::getSingleton()->destroy_table(std::unique_ptr<c_sql_table>(table));
}

void Query::prepare(std::string_view sql) {
    c_db_manager* database = c_db_manager::getSingleton();
    command_.reset(database->begin_operation(sql).release());
    table_.reset(database->create_table().release());
    // The row only borrows the table, so no Row may be used after its query.
    row_.table_ = table_.get();
}

const Row* Query::next() & {
    return table_->retrieve_row() ? &row_ : nullptr;
}

void Query::bindInteger(int index, int64_t value) {
    // The constructor binds without asking failed(), so a statement that was not prepared has to
    // swallow its parameters here.
    if (command_)
        command_->set_integer64(index, value);
}

void Query::bindReal(int index, double value) {
    if (command_)
        command_->set_double(index, value);
}

void Query::bindText(int index, std::string_view value) {
    if (command_)
        command_->set_text(index, value);
}
