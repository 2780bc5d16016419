// The desktop as the game sees it: a folder for the package, a stand-in for Java, and SDL's text input for a keyboard.
#pragma once

#include "desktop/Options.h"
#include "desktop/StandInJava.h"
#include "platform/FolderPlatform.h"

#include <map>

/// It is the current platform for as long as it lives.
class DesktopPlatform : public engine::FolderPlatform {
public:
    /// `userFolder` holds the installation's secret and, unless the options name another, the writable folder.
    DesktopPlatform(const Options& options, const std::string& userFolder);
    ~DesktopPlatform() override;

    /// The user's own: "qivo" in their data folder.
    static std::string defaultUserFolder();

    /// Creates the writable folder and brings the sample game's resource pack in it up to date.
    [[nodiscard]] bool prepareHome();

    /// Serves `content` in place of a file of the package, such as "serverCfg.xml".
    void overrideAsset(const std::string& name, std::string content);

    /// Points the zones that have the sample's placeholder address at `server`; other zones are left alone.
    void pointServerListAt(const ServerAddress& server);

    StandInJava& java() { return java_; }
    bool isKeyboardVisible() const { return keyboardVisible_; }

    std::optional<engine::Bytes> readPackageFile(const std::string& name) const override;
    bool hasPackageFile(const std::string& name) const override;
    std::optional<size_t> packageFileSize(const std::string& name) const override;
    std::optional<int> callJava(const engine::JavaCall& call) override { return java_.call(call); }
    void setKeyboardVisible(bool visible) override;
    engine::Bytes installationSecret() override;
    void installCrashHandler(const std::string& folder, CrashCallback callback) override;

private:
    std::string secretPath_;
    StandInJava java_;
    std::map<std::string, std::string> overrides_;
    bool keyboardVisible_ = false;
};
