/*
 * Starts a Java machine inside the process and calls static Java methods in it. `CallStatic` opens
 * a `Jni` frame, derives the JNI signature from the C++ arguments and the wanted result, converts
 * the arguments, invokes the method and converts the answer back. The other direction, listeners
 * and messages, goes through the static state of `JavaCallbacks`, which is opened and closed with
 * this object.
 */
#include "engine/java/JniJava.h"

#include <cstdlib>
#include <filesystem>

#include <dlfcn.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/java/JavaCallbacks.h"

namespace vorpel {
namespace {

constexpr const char* textSignature = "Ljava/lang/String;";

std::filesystem::path MachineLibrary() {
    // A JAVA_HOME without a server machine in it is passed over, not an error.
    if (const char* home = std::getenv("JAVA_HOME")) {
        const auto library = std::filesystem::path(home) / "lib/server/libjvm.so";
        if (std::filesystem::exists(library)) return library;
    }
    return VORPEL_JVM_LIBRARY;
}

JavaVM* CreateMachine(const std::string& classPath) {
    // Loaded here rather than linked, so that a game without a Java side needs no Java installed.
    void* library = dlopen(MachineLibrary().c_str(), RTLD_NOW | RTLD_GLOBAL);
    void* create = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    // `dlerror` describes whichever step failed, the loading or the symbol lookup.
    if (!create) throw Error("Java cannot be loaded: {}", dlerror());

    // The options point into these strings, so they must live until the machine has been created.
    std::string classPathOption = "-Djava.class.path=" + classPath;
    std::string leaveSignals = "-Xrs";
    std::string keepStack = "-Xss8m"; // The machine cuts the stack of the thread that starts it down to this.
    JavaVMOption options[] = {{classPathOption.data()}, {leaveSignals.data()}, {keepStack.data()}};
    // JNI_FALSE makes an option that the machine does not know fail the start instead of being
    // ignored.
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};

    JavaVM* machine = nullptr;
    void* environment = nullptr;
    const jint status = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(create)(&machine, &environment, &arguments);
    if (status != JNI_OK) throw Error("{}: Java does not start (status {})", MachineLibrary().string(), status);
    return machine;
}

std::string SignatureOf(const JavaArgument& argument) {
    if (const auto* listener = std::get_if<JavaListener>(&argument)) {
        return fmt::format("L{};", Jni::InternalName(listener->interfaceName));
    }
    return std::holds_alternative<bool>(argument) ? "Z" : textSignature;
}

const char* SignatureOf(JavaType type) {
    switch (type) {
        case JavaType::Boolean: return "Z";
        case JavaType::Int: return "I";
        case JavaType::Text: return textSignature;
        default: return "V";
    }
}

// JNI finds a method only by its exact signature: a bool and a text with an Int result give
// "(ZLjava/lang/String;)I".
std::string SignatureOf(std::span<const JavaArgument> arguments, JavaType result) {
    std::string signature = "(";
    for (const JavaArgument& argument : arguments) signature += SignatureOf(argument);
    return signature + ")" + SignatureOf(result);
}

jvalue ToArgument(const Jni& jni, const JavaArgument& argument) {
    if (const auto* flag = std::get_if<bool>(&argument)) return {.z = *flag};
    if (const auto* text = std::get_if<JavaText>(&argument)) return {.l = jni.ToJava(*text)};
    return {.l = JavaCallbacks::MakeListener(jni, std::get<JavaListener>(argument))};
}

JavaResult Invoke(const Jni& jni, jclass type, jmethodID method, const jvalue* values, JavaType result) {
    switch (result) {
        case JavaType::Boolean: return jni->CallStaticBooleanMethodA(type, method, values) != JNI_FALSE;
        case JavaType::Int: return int{jni->CallStaticIntMethodA(type, method, values)};
        case JavaType::Text: {
            const jobject string = jni->CallStaticObjectMethodA(type, method, values);
            // A pending exception has to be dealt with before `FromJava` touches the string. The
            // other cases leave that to `CallStatic`.
            jni.Check();
            const JavaText text = jni.FromJava(string);
            // A null string comes back as the same empty result as a void method.
            return text ? JavaResult(*text) : JavaResult();
        }
        default: jni->CallStaticVoidMethodA(type, method, values); return {};
    }
}

} // namespace

JavaVM& JniJava::StartMachine(const std::string& classPath) {
    // Initialised once, even when threads race for it. If `CreateMachine` throws, the next call
    // tries again.
    static JavaVM* const started = CreateMachine(classPath);
    return *started;
}

JniJava::JniJava(JavaVM& machine) : machine(machine) {
    JavaCallbacks::Open(Jni(machine));
}

JniJava::~JniJava() {
    // Attaching the thread can throw, and no exception may leave a destructor.
    Guarded([&] { JavaCallbacks::Close(Jni(machine)); });
}

JavaResult JniJava::CallStatic(std::string_view className, std::string_view method,
                               std::span<const JavaArgument> arguments, JavaType result) try {
    const Jni jni(machine);
    const jclass type = jni.FindClass(className);
    const jmethodID found = jni.FindStaticMethod(type, method, SignatureOf(arguments, result));

    std::vector<jvalue> values;
    // The references made here belong to the frame of `jni`, which outlives the call.
    for (const JavaArgument& argument : arguments) values.push_back(ToArgument(jni, argument));
    JavaResult answer = Invoke(jni, type, found, values.data(), result);
    // After a Java exception `answer` means nothing; throwing here discards it.
    jni.Check();
    return answer;
} catch (const Error& failure) {
    throw Error("{}.{}: {}", className, method, failure.what());
}

std::vector<JavaMessage> JniJava::TakeMessages() {
    return JavaCallbacks::TakeMessages();
}

} // namespace vorpel
