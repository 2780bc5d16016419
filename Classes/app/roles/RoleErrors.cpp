/*
 * Fetches the message of one RoleError row from the database by its id.
 */
#include "app/roles/RoleErrors.h"

#include "foundation/db/Query.h"

std::string roleErrorText(int id) {
    std::string text;
    for (const Row& row : Query("SELECT msg FROM RoleError WHERE id = ?1", id))
        text = row.text("msg");
    return text;
}
