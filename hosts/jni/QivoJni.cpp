// The native methods of tolm.vux.qivo.QivoJni, which Java may call on any thread.

#include "app/JavaNatives.h"
#include "jni/JavaText.h"

extern "C" {

// Java finds these functions by name, built from package, class and method, so renaming any of
// them on one side alone breaks the link at run time.
JNIEXPORT void Java_tolm_vux_qivo_QivoJni_loginCallback(JNIEnv* env, jclass, jboolean ok, jstring account,
                                                        jstring ticket) {
    // The texts are copied into C++ strings first, so nothing that is passed on depends on env or
    // on the Java references, which end with this call. A null account or ticket arrives as empty
    // text.
    JavaNatives::getInstance()->loginCallback(ok, fromJava(env, account), fromJava(env, ticket));
}

JNIEXPORT void Java_tolm_vux_qivo_QivoJni_returnCreateMamer(JNIEnv* env, jclass, jboolean ok, jstring account,
                                                            jstring password) {
    JavaNatives::getInstance()->returnCreateMamer(ok, fromJava(env, account), fromJava(env, password));
}

JNIEXPORT void Java_tolm_vux_qivo_QivoJni_openServerList(JNIEnv*, jclass) {
    JavaNatives::getInstance()->openServerList();
}

// On the desktop StandInJava makes this call and the three above directly, without JNI.
JNIEXPORT void Java_tolm_vux_qivo_QivoJni_GotoServerList(JNIEnv*, jclass) {
    JavaNatives::getInstance()->GotoServerList();
}

// This getter and those below return their value directly, on the thread that asks.
JNIEXPORT jint Java_tolm_vux_qivo_QivoJni_getZoneId(JNIEnv*, jclass) {
    return JavaNatives::getInstance()->getZoneId();
}

JNIEXPORT jint Java_tolm_vux_qivo_QivoJni_getServerId(JNIEnv*, jclass) {
    return JavaNatives::getInstance()->getServerId();
}

JNIEXPORT jint Java_tolm_vux_qivo_QivoJni_getShuangbei(JNIEnv*, jclass) {
    return JavaNatives::getInstance()->getShuangbei();
}

JNIEXPORT jint Java_tolm_vux_qivo_QivoJni_getVersion(JNIEnv*, jclass) {
    return JavaNatives::getInstance()->getVersion();
}

} // extern "C"
