// Reads and writes settings files: "[section]" lines, each followed by its "key=value" lines.
#pragma once

#include <map>
#include <string>
#include <string_view>

/// The format has no quoting, so a text that holds one of its delimiters is written with "%XX" for those bytes, and
/// its line is marked by a third part ("key=a%3Db=%"), which a reader that knows nothing of this drops.
class CFGReader2 {
public:
    /// A null path, or a file that cannot be read, gives no settings.
    explicit CFGReader2(const char* path = nullptr);

    std::string get_profile_string(std::string_view section, std::string_view key,
                                   std::string_view fallback = {}) const;
    /// Refuses a section or key whose name the format cannot hold.
    bool set_profile_string(std::string_view section, std::string_view key, std::string_view value);

    /// Replaces the file; a failure leaves the old one.
    bool write(const char* path) const;

private:
    using Section = std::map<std::string, std::string, std::less<>>;

    void parse(std::string_view text);

    std::map<std::string, Section, std::less<>> sections_;
};
