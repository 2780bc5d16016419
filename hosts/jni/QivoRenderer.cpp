// JNI_OnLoad and the native methods of tolm.vux.qivo.QivoRenderer, which Java calls on its GL thread.
// docs/java-interface.md describes them.

#include "app/ClientApp.h"
#include "jni/JavaText.h"
#include "jni/JniPlatform.h"
#include "scene/Director.h"

#include <chrono>

using engine::Director;
using std::chrono::steady_clock;

namespace {

// Android's key codes. The one named delete is the backspace key, which removes the character
// before the cursor.
constexpr jint kKeyBack = 4;
constexpr jint kKeyEnter = 66;
constexpr jint kKeyDelete = 67;

// When the last frame began. nativeInit sets it and nativeRender moves it on, both on the GL
// thread, so it needs no lock.
steady_clock::time_point previousFrame;

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    // The machine comes before the log is routed, so that even the first routed line can reach
    // Java. This also runs on the loading thread, where the application's classes can be found.
    singleton<JniPlatform>().setVirtualMachine(machine);
    engine::Platform::install(&singleton<JniPlatform>());
    engine::Platform::routeLog();
    return JNI_VERSION_1_4;
}

JNIEXPORT void Java_tolm_vux_qivo_QivoRenderer_nativeSetPaths(JNIEnv* env, jclass, jstring package, jstring files,
                                                              jstring privateFolder) {
    singleton<JniPlatform>().setPaths(fromJava(env, package), fromJava(env, files), fromJava(env, privateFolder));
}

JNIEXPORT void Java_tolm_vux_qivo_QivoRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    ClientApp::onSurfaceCreated(width, height);
    // Taken after the surface is set up, so the time spent there does not count towards the first
    // frame.
    previousFrame = steady_clock::now();
}

JNIEXPORT void Java_tolm_vux_qivo_QivoRenderer_nativeRender(JNIEnv*, jclass) {
    const steady_clock::time_point now = steady_clock::now();
    // Before the client exists nothing is drawn, and the clock is left as it is.
    if (ClientApp::instance())
        Director::instance().runFrame(std::chrono::duration<float>(now - std::exchange(previousFrame, now)).count());
}

JNIEXPORT void Java_tolm_vux_qivo_QivoRenderer_nativePause(JNIEnv*, jclass) {
    // Java may pause before the surface was created, when there is no client to tell.
    if (ClientApp* application = ClientApp::instance())
        application->onEnterBackground();
}

JNIEXPORT void Java_tolm_vux_qivo_QivoRenderer_nativeResume(JNIEnv*, jclass) {
    if (ClientApp* application = ClientApp::instance())
        application->onEnterForeground();
}

JNIEXPORT void Java_tolm_vux_qivo_QivoRenderer_nativeTouch(JNIEnv*, jclass, jint phase, jint id, jfloat x, jfloat y) {
    // The phase is a plain number from Java, so its range is checked before it becomes an enum
    // value.
    const bool knownPhase = phase >= 0 && phase <= static_cast<jint>(engine::TouchPhase::Cancelled);
    // A position that is infinite or not a number is dropped here, before it can spread into the
    // scene's arithmetic.
    if (knownPhase && engine::isFinite({x, y}))
        Director::instance().handleTouch(static_cast<engine::TouchPhase>(phase), id, {x, y});
}

// True means that the key is one of the three handled here, whether or not the game did anything
// with it. False leaves the key to Java.
JNIEXPORT jboolean Java_tolm_vux_qivo_QivoRenderer_nativeKey(JNIEnv*, jclass, jint keyCode) {
    if (keyCode == kKeyBack)
        Director::instance().handleBackKey();
    else if (keyCode == kKeyEnter)
        Director::instance().handleText("\n");
    else if (keyCode == kKeyDelete)
        Director::instance().handleDeleteBackward();
    else
        return JNI_FALSE;
    return JNI_TRUE;
}

JNIEXPORT void Java_tolm_vux_qivo_QivoRenderer_nativeText(JNIEnv* env, jclass, jstring text) {
    Director::instance().handleText(fromJava(env, text));
}

} // extern "C"
