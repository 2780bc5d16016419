// Everything that the engine and the game ask of the machine they run on. Each host implements it.
#pragma once

#include "core/Bytes.h"
#include "core/Log.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// An int, or a UTF-8 text that becomes a Java string.
using JavaArgument = std::variant<int, std::string>;

/// A call of a static Java method that returns void or int.
struct JavaCall {
    std::string className; ///< With slashes: "java/lang/System".
    std::string method;
    std::string signature; ///< In JNI form: "(Ljava/lang/String;)V".
    std::vector<JavaArgument> arguments;
};

class Platform {
public:
    /// Gets the new dump's path and whether it was written whole. It runs inside a signal handler.
    using CrashCallback = bool (*)(const char* dumpPath, bool succeeded);

    virtual ~Platform() = default;

    /// The installed platform; until there is one, a bare machine with no package, no writable folder and no Java.
    static Platform& current();

    /// Makes `platform` the current one; null goes back to the bare machine. The caller keeps it alive.
    static void install(Platform* platform);

    /// Where the log's lines end up once the host has called routeLog(). By default: standard error, but no debug
    /// lines.
    virtual void log(LogLevel level, std::string_view line);
    static void routeLog();

    /// The folder that the game may write to, ending in "/"; empty when there is none.
    virtual std::string writableFolder() const = 0;

    /// A member of the application package by its full name, as in "assets/DF41.db".
    virtual std::optional<Bytes> readPackageFile(const std::string& name) const = 0;
    virtual bool hasPackageFile(const std::string& name) const = 0;
    /// The size of what readPackageFile() gives; by default the member is read to be measured.
    virtual std::optional<size_t> packageFileSize(const std::string& name) const;

    /// The method's result, 0 for a void method; nothing when the class or the method does not exist.
    virtual std::optional<int> callJava(const JavaCall& call);

    virtual void setKeyboardVisible(bool visible);

    /// Random bytes that stay the same for this installation and are kept outside the writable folder.
    /// Empty when the host cannot keep any.
    virtual Bytes installationSecret();

    /// From now on a fatal signal leaves a minidump in `folder`. By default nothing is installed.
    virtual void installCrashHandler(const std::string& folder, CrashCallback callback);
};

} // namespace engine
