/*
 * Gives tests a platform whose package and writable files lie in two subfolders of a temporary
 * folder, and which is installed from construction to destruction.
 */
#include "support/TestPlatform.h"

#include "platform/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

void write(const std::filesystem::path& path, engine::ByteView data) {
    std::filesystem::create_directories(path.parent_path());
    // A failed assertion leaves only this function, so addWritable still returns its path.
    ASSERT_TRUE(engine::replaceFile(path, data)) << path;
}

} // namespace

// path() can be used here because TemporaryFolder is the first base and is built before
// FolderPlatform.
TestPlatform::TestPlatform() : FolderPlatform(path() + "assets", path() + "home") {
    std::filesystem::create_directory(writableFolder());
    install(this);
}

TestPlatform::~TestPlatform() {
    install(nullptr);
}

void TestPlatform::addAsset(const std::string& name, engine::ByteView data) {
    write(assetsFolder() + name, data);
}

std::string TestPlatform::addWritable(const std::string& name, engine::ByteView data) {
    write(writableFolder() + name, data);
    return writableFolder() + name;
}

std::optional<int> TestPlatform::callJava(const engine::JavaCall& call) {
    javaCalls.push_back(call);
    const auto found = javaResults.find(call.method);
    // A method without an entry in javaResults is still recorded, but answers nullopt.
    return found == javaResults.end() ? std::nullopt : std::optional(found->second);
}
