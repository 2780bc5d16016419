// A second library for the JVM test. It gives the GL thread a context, as a phone would, and carries its own copy of
// the bridge, so that the test can make the calls into Java that no screen makes.

#include "app/JavaBridge.h"
#include "core/Singleton.h"
#include "engine/support/OffscreenContext.h"
#include "jni/JavaText.h"
#include "jni/JniPlatform.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <thread>

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    static JniPlatform platform;
    platform.setVirtualMachine(machine);
    engine::Platform::install(&platform);
    return JNI_VERSION_1_4;
}

JNIEXPORT void Java_BridgeTest_newGlContext(JNIEnv*, jclass, jint width, jint height) {
    static auto& context = engine::singleton<std::optional<OffscreenContext>>();
    context.emplace(engine::Size{static_cast<float>(width), static_cast<float>(height)});
}

JNIEXPORT jint Java_BridgeTest_pixelAt(JNIEnv*, jclass, jint x, jint y) {
    jint rgba = 0;
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &rgba);
    return rgba;
}

/// Makes every call into Java, on a thread that Java does not know, and gives the results.
JNIEXPORT jstring Java_BridgeTest_callEverything(JNIEnv* env, jclass, jstring javaText) {
    const std::string text = fromJava(env, javaText);
    std::vector<int> results;
    std::thread([&] {
        checkForUpdate();
        loginAcountJni();
        loginAcountJniRilku(text);
        payJni(648);
        payJni2("6", text);
        updateVersion("2.0");
        checkLoginInfo();
        openBBS();
        switchAccount();
        showSdkContn();
        JselectRole("loginGameRole", text);
        copyString(fmt::format("{} bytes", text.size()));
        results = {downloadServerList(), serverListStatus(), backKeyPressed(), continueKeyPressed(), hasBBS(),
                   chooseChargeBySdk(),  hasSwitchAccount(), getPlatformType()};
    }).join();
    return toJava(env, fmt::format("{}", fmt::join(results, " ")));
}

} // extern "C"
