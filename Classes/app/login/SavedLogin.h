// What the settings file remembers of the last login.
#pragma once

#include <string>

struct SavedAccount {
    std::string name;
    /// Sealed in the file. Empty when this installation cannot open the seal.
    std::string password;

    static SavedAccount read();
    void write() const;
};

struct SavedServer {
    std::string zoneName;
    std::string serverName;

    static SavedServer read();
    void write() const;
    /// Empties both names, without writing the file.
    static void forget();

    bool isComplete() const { return !zoneName.empty() && !serverName.empty(); }
};

/// Without the carriage returns at its end, unless there is nothing else.
std::string trimStr(const std::string& text);
