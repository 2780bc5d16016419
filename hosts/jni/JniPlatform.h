// The platform inside a Java application: its package is a zip file, and Java calls go to the real virtual machine.
#pragma once

#include "platform/Platform.h"
#include "platform/ZipArchive.h"

#include <jni.h>

class JniPlatform : public engine::Platform {
public:
    /// On the thread that loads the library, whose class loader is the application's.
    void setVirtualMachine(JavaVM* machine);

    /// `privateFolder` is where the installation's secret is kept; it must lie outside `filesFolder`.
    void setPaths(const std::string& packagePath, const std::string& filesFolder, const std::string& privateFolder);

    void log(engine::LogLevel level, std::string_view line) override;
    std::string writableFolder() const override { return writableFolder_; }
    std::optional<engine::Bytes> readPackageFile(const std::string& name) const override;
    bool hasPackageFile(const std::string& name) const override;
    std::optional<size_t> packageFileSize(const std::string& name) const override;
    std::optional<int> callJava(const engine::JavaCall& call) override;
    void setKeyboardVisible(bool visible) override;
    engine::Bytes installationSecret() override;
    void installCrashHandler(const std::string& folder, CrashCallback callback) override;

    /// Threads that native code attaches see only the system's classes, so those threads find the application's
    /// classes through its class loader.
    struct ClassLoader {
        jobject loader = nullptr;
        jmethodID loadClass = nullptr;
    };

private:
    JavaVM* machine_ = nullptr;
    ClassLoader applicationClasses_;
    std::optional<engine::ZipArchive> package_;
    std::string writableFolder_;
    std::string secretPath_;
};
