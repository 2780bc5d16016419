#include "items/forging/StrengthenUi.h"

// TODO(forging): the window.
Ref<Node> StrengthenUi::openUi() {
    return nullptr;
}
void StrengthenUi::openContent(ForgingTab) {}
void StrengthenUi::Update_Feature_Tip() {}
void StrengthenUi::onQianghuaRet(ItemSerial, bool) {}
void StrengthenUi::onJiandingRet(ItemSerial, bool) {}
void StrengthenUi::onXiangqianRet(bool, bool) {}
void StrengthenUi::onShengjiRet(bool) {}
void StrengthenUi::onJiChengRet(bool) {}
