// A platform in a temporary folder, installed for as long as it lives.
#pragma once

#include "platform/FolderPlatform.h"
#include "platform/TemporaryFolder.h"

#include <map>

class TestPlatform : private engine::TemporaryFolder, public engine::FolderPlatform {
public:
    /// Starts with an empty package and an empty writable folder.
    TestPlatform();
    ~TestPlatform() override;

    /// Puts a file into the package, so that FileUtils finds it under `name`.
    void addAsset(const std::string& name, engine::ByteView data);
    void addAsset(const std::string& name, std::string_view text) { addAsset(name, engine::asBytes(text)); }

    /// Puts a file into the writable folder and returns its path.
    std::string addWritable(const std::string& name, engine::ByteView data);
    std::string addWritable(const std::string& name, std::string_view text) {
        return addWritable(name, engine::asBytes(text));
    }

    std::optional<int> callJava(const engine::JavaCall& call) override;
    void setKeyboardVisible(bool visible) override { keyboardVisible = visible; }
    engine::Bytes installationSecret() override { return secret; }

    /// The Java methods that exist, by name, with what they return.
    std::map<std::string, int> javaResults;
    std::vector<engine::JavaCall> javaCalls;
    bool keyboardVisible = false;
    engine::Bytes secret = engine::Bytes(32, 0x5A);
};
