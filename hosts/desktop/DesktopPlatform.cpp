/*
 * Lets the game run from ordinary folders on a desktop. Package files come from the assets folder
 * unless an override held in memory takes their place, and that is also how the server list is
 * redirected without touching the file on disk. The sample's resource pack is copied into the
 * writable folder and refreshed there, but only while the copy is still the one made here. The
 * object registers itself as the current platform when built and withdraws when destroyed.
 */
#include "desktop/DesktopPlatform.h"

#include "app/StartupFiles.h"
#include "foundation/text/TextUtil.h"
#include "platform/FileUtils.h"
#include "platform/InstallationSecret.h"
#include "platform/crash/CrashHandler.h"

#include <SDL.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const fs::path kSampleFolder = QIVO_SAMPLE_FOLDER;
constexpr auto kPackFile = "brworld.opk";
/// Names the copy of the sample pack that was made last, to tell it from a pack that the user has put there.
constexpr auto kPackStampFile = "sample-pack.stamp";
// Has to match the sample's server list character for character, spacing included, or
// pointServerListAt finds nothing to replace.
constexpr std::string_view kPlaceholderAddress = R"(ip="127.0.0.1" port="0")";

std::string absolute(const std::string& folder, const fs::path& fallback) {
    std::error_code ignored;
    return fs::absolute(folder.empty() ? fallback : fs::path(folder), ignored);
}

std::string packageName(const std::string& asset) {
    return std::string(engine::FileUtils::kResourceRoot) + asset;
}

/// Empty for a file that is not there.
std::string stampOf(const fs::path& file) {
    std::error_code error;
    // Time and size stand in for the content, which is not read: a file changed at tick 1700 with
    // 42 bytes gives "1700 42".
    const auto changed = fs::last_write_time(file, error).time_since_epoch().count();
    return error ? "" : fmt::format("{} {}", changed, engine::fileSize(file).value_or(0));
}

bool holds(const std::string& path, std::string_view content) {
    const std::optional<engine::Bytes> data = engine::readFile(path);
    return data && engine::asText(*data) == content;
}

// Copies the sample when the pack is absent, or when it differs from the sample and is still the
// copy named in the stamp file. Say the sample is "200 10" and the pack "100 10": a stamp of "100
// 10" means an old copy, which is replaced, and any other stamp means the user's own pack, which
// stays. Keeping the user's pack counts as success.
bool keepPackCurrent(const fs::path& home) {
    const fs::path sample = kSampleFolder / kPackFile;
    const fs::path pack = home / kPackFile;
    const std::string present = stampOf(pack);
    if (present == stampOf(sample) || (!present.empty() && !holds(home / kPackStampFile, present)))
        return true;

    const std::optional<engine::Bytes> data = engine::readFile(sample);
    if (!data || !engine::replaceFile(pack, *data))
        return false;
    // The copy takes over the sample's time, so their stamps agree and the next start returns
    // early. The stamp file is written after that, since it must name the pack as it will be found
    // then.
    std::error_code ignored;
    fs::last_write_time(pack, fs::last_write_time(sample, ignored), ignored);
    return engine::replaceFile(home / kPackStampFile, engine::asBytes(stampOf(pack)));
}

} // namespace

DesktopPlatform::DesktopPlatform(const Options& options, const std::string& userFolder)
    : FolderPlatform(absolute(options.assets, kSampleFolder / "assets"),
                     absolute(options.home, fs::path(userFolder) / "home")),
      secretPath_(fs::path(userFolder) / "secret") {
    java_.platformType = options.platformType;
    install(this);
}

DesktopPlatform::~DesktopPlatform() {
    install(nullptr);
}

// A non-empty XDG_DATA_HOME wins. Otherwise a HOME of /home/user gives
// /home/user/.local/share/qivo, and without HOME the path starts at the current folder.
std::string DesktopPlatform::defaultUserFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "qivo";
}

// An existing folder is no error here. It has to be there before the pack can be copied into it.
bool DesktopPlatform::prepareHome() {
    std::error_code error;
    fs::create_directories(writableFolder(), error);
    if (!error && keepPackCurrent(writableFolder()))
        return true;
    engine::logError("cannot put the resource pack into {}", writableFolder());
    return false;
}

void DesktopPlatform::overrideAsset(const std::string& name, std::string content) {
    overrides_[packageName(name)] = std::move(content);
}

void DesktopPlatform::pointServerListAt(const ServerAddress& server) {
    // This reads through the overrides, so a list that was overridden before is the one that gets
    // edited. A missing list reads as empty and ends the call at the next check.
    const engine::Bytes packaged = readPackageFile(packageName(kServerListFile)).value_or(engine::Bytes());
    if (engine::asText(packaged).find(kPlaceholderAddress) == std::string_view::npos)
        return;
    overrideAsset(kServerListFile, replaceAll(engine::asText(packaged), kPlaceholderAddress,
                                              fmt::format(R"(ip="{}" port="{}")", server.ip, server.port)));
    // The game would keep the previous run's list, with its stale port, whenever the two are equally long.
    std::error_code ignored;
    fs::remove(writableFolder() + kServerListFile, ignored);
}

// This and the two queries below must consult the overrides in the same way, or a file's reported
// size or presence would not fit the content that is served.
std::optional<engine::Bytes> DesktopPlatform::readPackageFile(const std::string& name) const {
    if (const auto found = overrides_.find(name); found != overrides_.end())
        return engine::Bytes(found->second.begin(), found->second.end());
    return FolderPlatform::readPackageFile(name);
}

bool DesktopPlatform::hasPackageFile(const std::string& name) const {
    return overrides_.contains(name) || FolderPlatform::hasPackageFile(name);
}

std::optional<size_t> DesktopPlatform::packageFileSize(const std::string& name) const {
    if (const auto found = overrides_.find(name); found != overrides_.end())
        return found->second.size();
    return FolderPlatform::packageFileSize(name);
}

void DesktopPlatform::setKeyboardVisible(bool visible) {
    keyboardVisible_ = visible;
    if (visible)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// The secret lies beside the default home and not in it, so choosing another home keeps the same
// secret.
engine::Bytes DesktopPlatform::installationSecret() {
    return engine::loadOrCreateSecret(secretPath_);
}

void DesktopPlatform::installCrashHandler(const std::string& folder, CrashCallback callback) {
    engine::catchFatalSignals(folder, callback);
}
