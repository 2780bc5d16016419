// The list of the guilds to which the local player has applied, a small dialog on the current scene.
#pragma once

#include "ui/layout/UiLayer.h"

class GuildApplayforUiLayer : public UiLayer {
public:
    static Ref<GuildApplayforUiLayer> create() { return make<GuildApplayforUiLayer>(); }

    Selectors selectors() override;
    void onNodeLoaded() override;
    /// Shows the applications as the guild manager holds them.
    void refresh();
};

/// Adds its node to the current scene under its own tag, and removes it from there.
class GuildApplayforUi {
public:
    static GuildApplayforUi* getInstance();

    /// Nothing when it is open already, or when there is no scene.
    void open();
    void close();
    bool isOpen() const { return getUiLayer() != nullptr; }
    /// Null while it is closed.
    static GuildApplayforUiLayer* getUiLayer();
};
