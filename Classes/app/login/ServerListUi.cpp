#include "app/login/ServerListUi.h"

#include "foundation/EngineNames.h"

ServerListUi* ServerListUi::getInstance() {
    return &singleton<ServerListUi>();
}

// TODO(login): reading the file, the selection and the window.
bool ServerListUi::getCurData(ServerZone::Zone&, ServerZone::Server&) const {
    return false;
}

int ServerListUi::getVersion() const {
    return 0;
}
