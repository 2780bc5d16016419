/*
 * Connects the engine to Java and to the package file. Every Java call, the log's included, goes
 * through invoke(), which opens a JavaScope, finds the class and the static method, converts the
 * arguments and clears any exception. setVirtualMachine() has to come first, since it also keeps
 * the class loader that findClass() falls back on, and setPaths() has to come before package
 * files, the writable folder or the secret are of use.
 */
#include "jni/JniPlatform.h"

#include "jni/JavaText.h"
#include "platform/InstallationSecret.h"
#include "platform/crash/CrashHandler.h"

#include <algorithm>
#include <utility>

namespace {

constexpr auto kRendererClass = "tolm/vux/qivo/QivoRenderer";
// The room that a frame asks for in advance. One call needs a class, perhaps its name, and one
// string for each text argument.
constexpr jint kLocalReferences = 8;

/// The calling thread's way into Java for one call. It attaches a thread that Java does not know, and frees every local
/// reference at its end.
class JavaScope {
public:
    explicit JavaScope(JavaVM* machine) : machine_(machine) {
        void* env = nullptr;
        // Only a thread attached here is detached again at the end. One that Java already knows
        // keeps its attachment.
        if (machine && machine->GetEnv(&env, JNI_VERSION_1_4) == JNI_EDETACHED)
            attached_ = machine->AttachCurrentThread(&env, nullptr) == JNI_OK;
        env_ = static_cast<JNIEnv*>(env);
        // A failed push leaves an exception pending and no frame to pop. Setting env_ to null
        // makes the destructor skip the pop, while it still detaches the thread if need be.
        if (env_ && env_->PushLocalFrame(kLocalReferences) != JNI_OK)
            std::exchange(env_, nullptr)->ExceptionClear();
    }

    ~JavaScope() {
        // The frame has to go before the detachment, after which env_ is no longer valid.
        if (env_)
            env_->PopLocalFrame(nullptr);
        if (attached_)
            machine_->DetachCurrentThread();
    }

    // A copy would pop the frame and detach the thread a second time.
    JavaScope(const JavaScope&) = delete;
    JavaScope& operator=(const JavaScope&) = delete;

    /// Null when Java cannot be reached.
    JNIEnv* env() const { return env_; }

private:
    JavaVM* machine_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

/// Whether an exception was pending. None may be when JNI is next used.
bool clearException(JNIEnv* env) {
    // ExceptionCheck and ExceptionClear are among the few JNI functions allowed while an exception
    // is pending.
    const bool pending = env->ExceptionCheck();
    env->ExceptionClear();
    return pending;
}

/// A local reference, or null.
jclass findClass(JNIEnv* env, const JniPlatform::ClassLoader& classes, const std::string& name) {
    // A class that is not found raises an exception, which has to be cleared before the class
    // loader is asked.
    if (jclass found = env->FindClass(name.c_str()); !clearException(env))
        return found;
    if (!classes.loader)
        return nullptr;
    // FindClass takes "java/lang/String", but loadClass wants "java.lang.String".
    std::string binaryName = name;
    std::ranges::replace(binaryName, '/', '.');
    jstring javaName = env->NewStringUTF(binaryName.c_str());
    auto* found = static_cast<jclass>(env->CallObjectMethod(classes.loader, classes.loadClass, javaName));
    return clearException(env) ? nullptr : found;
}

jvalue toValue(JNIEnv* env, const engine::JavaArgument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument))
        return {.l = toJava(env, *text)};
    return {.i = std::get<int>(argument)};
}

// Three outcomes: a value when the call returned, threw when the Java method failed, and neither
// when the method could not be called at all.
struct Result {
    std::optional<int> value;
    bool threw = false;
};

/// Writes nothing to the log, since the log itself comes through here.
Result invoke(JavaVM* machine, const JniPlatform::ClassLoader& classes, const engine::JavaCall& call) {
    // Stays open for the whole call, because the class and the text arguments are local references
    // in its frame.
    const JavaScope scope(machine);
    JNIEnv* env = scope.env();
    if (!env)
        return {};
    jclass javaClass = findClass(env, classes, call.className);
    jmethodID method =
        javaClass ? env->GetStaticMethodID(javaClass, call.method.c_str(), call.signature.c_str()) : nullptr;
    if (clearException(env) || !method)
        return {};

    std::vector<jvalue> arguments;
    for (const engine::JavaArgument& argument : call.arguments) {
        arguments.push_back(toValue(env, argument));
        // Creating a string can fail with an exception, and the method must not be called while
        // one is pending.
        if (clearException(env))
            return {};
    }

    jint result = 0;
    // The last letter of the signature is the return type. "(I)V" is called as void and gives 0,
    // and all else is called as int, so a method must return one of these two.
    if (call.signature.ends_with('V'))
        env->CallStaticVoidMethodA(javaClass, method, arguments.data());
    else
        result = env->CallStaticIntMethodA(javaClass, method, arguments.data());
    return clearException(env) ? Result{.threw = true} : Result{.value = result};
}

} // namespace

void JniPlatform::setVirtualMachine(JavaVM* machine) {
    machine_ = machine;
    const JavaScope scope(machine);
    JNIEnv* env = scope.env();
    if (!env)
        return;
    jclass renderer = env->FindClass(kRendererClass);
    jclass classClass = env->FindClass("java/lang/Class");
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    // If anything is missing, the loader stays null and findClass() relies on FindClass alone.
    if (clearException(env) || !renderer || !classClass || !loaderClass)
        return;
    jmethodID getClassLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jobject loader = getClassLoader ? env->CallObjectMethod(renderer, getClassLoader) : nullptr;
    if (clearException(env) || !loader || !loadClass)
        return;
    // The loader found here is a local reference that ends with the scope, so a global one is kept
    // for later calls from other threads.
    applicationClasses_ = {env->NewGlobalRef(loader), loadClass};
}

void JniPlatform::setPaths(const std::string& packagePath, const std::string& filesFolder,
                           const std::string& privateFolder) {
    package_.emplace(packagePath);
    // Callers can append a file name directly: "/data/files" becomes "/data/files/". An empty
    // folder stays empty, or it would turn into the root folder.
    writableFolder_ = filesFolder.empty() ? "" : filesFolder + '/';
    secretPath_ = privateFolder.empty() ? "" : privateFolder + "/secret";
}

/// A phone shows no standard error, so the lines go to Java, which knows the system's log.
void JniPlatform::log(engine::LogLevel level, std::string_view line) {
    // A void method that returned has the value 0, so an empty result means that the line did not
    // get through, and the base class takes it. This calls invoke() and not callJava(), whose
    // error line would come back here.
    if (!invoke(machine_, applicationClasses_,
                {kRendererClass, "log", "(ILjava/lang/String;)V", {static_cast<int>(level), std::string(line)}})
             .value)
        Platform::log(level, line);
}

std::optional<engine::Bytes> JniPlatform::readPackageFile(const std::string& name) const {
    // Until setPaths() has run there is no package, and no file is found.
    return package_ ? package_->read(name) : std::nullopt;
}

bool JniPlatform::hasPackageFile(const std::string& name) const {
    return package_ && package_->contains(name);
}

std::optional<size_t> JniPlatform::packageFileSize(const std::string& name) const {
    const std::optional<uint64_t> size = package_ ? package_->sizeOf(name) : std::nullopt;
    return size ? std::optional(static_cast<size_t>(*size)) : std::nullopt;
}

std::optional<int> JniPlatform::callJava(const engine::JavaCall& call) {
    const Result result = invoke(machine_, applicationClasses_, call);
    // The exception's own message stays out of the log: it may quote an argument, and so a password.
    if (result.threw)
        engine::logError("the Java method {}.{} threw an exception", call.className, call.method);
    return result.value;
}

void JniPlatform::setKeyboardVisible(bool visible) {
    callJava({kRendererClass, visible ? "showKeyboard" : "hideKeyboard", "()V"});
}

engine::Bytes JniPlatform::installationSecret() {
    // Without a private folder the secret is empty and nothing is written.
    return secretPath_.empty() ? engine::Bytes() : engine::loadOrCreateSecret(secretPath_);
}

void JniPlatform::installCrashHandler(const std::string& folder, CrashCallback callback) {
    engine::catchFatalSignals(folder, callback);
}
