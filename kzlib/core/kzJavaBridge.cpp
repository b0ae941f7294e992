/*
 * Carries named messages between C++ and the Java side. Incoming calls are handed to
 * kzGame::CallFromPlatform; Receive stores three facts at once on the calling thread and queues
 * the rest for the main thread, while Dispatch picks a message's receiver by its name. Send and
 * FormatNumber go the other way, through JNI on Android and through engine::JavaHost elsewhere. On
 * Android they depend on the VM and class that JNI_OnLoad stores, so it has to run first.
 */
#include "kzlib/core/kzJavaBridge.h"

#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/services/kzAds.h"
#include "kzlib/services/kzAdsPlatform.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/services/kzConfig.h"
#include "kzlib/services/kzGPG.h"
#include "kzlib/services/kzNotifications.h"

#ifdef __ANDROID__
#include <jni.h>

#include <optional>

#include "engine/platform/Utf.h"
#else
#include "engine/host/JavaHost.h"
#endif

namespace {

// Seconds between the origin of the notification that opened the app and its analytics event.
constexpr float NOTIFICATION_ORIGIN_DELAY = 3.0f;

// The empty text is static because a reference is returned. A message without arguments reads as
// if it had one empty argument.
const std::string& firstArg(const std::vector<std::string>& args) {
    static const std::string empty;
    return args.empty() ? empty : args[0];
}

}  // namespace

void kzJavaBridge::Receive(const std::string& name, const std::vector<std::string>& args) {
    // The three facts are locked values, so the main thread may read them while they arrive.
    if (name == "googleplay_instant") {
        // Just the exact text "1" means true; a missing argument gives false.
        kzGame::_googleplay_instant.Set(firstArg(args) == "1");
    } else if (name == "version_name") {
        kzGame::_version_name.Set(firstArg(args));
    } else if (name == "cachedir") {
        kzGame::_cache_dir.Set(firstArg(args));
    } else {
        // Name and arguments are captured as copies, because the function runs in a later frame,
        // when the caller's strings may be gone.
        kzGame::RunOnMainThread([name, args] { kzGame::CallFromPlatformMainThread(name, args); });
    }
}

void kzJavaBridge::Dispatch(const std::string& name, const std::vector<std::string>& args) {
    if (name == "log") {
        // "source:text" is logged as "source: text"; a line without a colon as it is.
        const std::string& line = firstArg(args);
        const size_t colon = line.find(':');
        const std::string text =
            colon == std::string::npos ? line : line.substr(0, colon) + ": " + line.substr(colon + 1);
        // Passed through "%s" so that a percent sign in the platform's text is not taken for a
        // format.
        kzLog("Platform", "%s", text.c_str());
    } else if (name == "notificationorigin") {
        // Unlike the facts in Receive, these two are plain statics without a lock, so this has to
        // run on the main thread. A further notification replaces the origin and restarts the
        // delay.
        kzGame::_notification_origin = firstArg(args);
        kzGame::_notification_origin_delay = NOTIFICATION_ORIGIN_DELAY;
    } else if (name == "notificationregister") {
        if (kzNotifications* notifications = kzNotifications::Get()) {
            notifications->Registered(firstArg(args));
        }
    } else if (name == "share_component") {
        if (kzAnalytics* analytics = kzAnalytics::Get()) {
            analytics->AddEvent("share_component", kzAnalytics::ParamInfo, firstArg(args));
        }
    } else if (name.compare(0, 5, "kzAds") == 0) {
        // The test covers the first five characters, so any name that begins with "kzAds" comes
        // here, and the full name then selects the provider.
        _AdEvent(name, args);
    } else if (name == "kzConfig") {
        // The Java side may send it although the game never makes a configuration manager.
        if (kzConfig* config = kzConfig::Get()) {
            config->ConfigReceivedEvent(firstArg(args));
        } else {
            kzLogError("kzConfig: no configuration manager, ignored");
        }
    } else if (name == "kzGPG") {
        if (kzGPG* gpg = kzGPG::Get()) {
            gpg->EventFromPlatform(args);
        }
    } else {
        kzLogError("not implemented call from platform (%s)", name.c_str());
    }
}

void kzJavaBridge::_AdEvent(const std::string& name, std::vector<std::string> args) {
    kzAds* ads = kzAds::Get();
    // The dynamic_cast gives null both for a null provider and for one that is not a
    // kzAdsPlatform, so the one check below also covers a missing kzAds.
    kzAdsPlatform* provider = ads != nullptr ? dynamic_cast<kzAdsPlatform*>(ads->GetProvider(name)) : nullptr;
    if (provider == nullptr) {
        kzLogError("kzAds: unfound %s", name.c_str());
        return;
    }
    provider->Event(args);
}

#ifdef __ANDROID__

namespace {

JavaVM* g_vm = nullptr;
jclass g_class = nullptr;

// A JNIEnv is valid on its own thread alone, so it is fetched for each call instead of being
// stored like the VM. A thread the VM does not know yet is attached first. Gives null until
// JNI_OnLoad has set g_vm.
JNIEnv* currentEnv() {
    JNIEnv* env = nullptr;
    if (g_vm == nullptr) {
        return nullptr;
    }
    if (g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_EDETACHED) {
        g_vm->AttachCurrentThread(&env, nullptr);
    }
    return env;
}

// Through UTF-16: the modified UTF-8 of the native interface has no four-byte sequences.
jstring toJava(JNIEnv* env, const std::string& text) {
    const std::optional<std::u16string> utf16 = engine::utf8ToUtf16(text);
    if (!utf16) {
        kzLogError("invalid UTF-8 sent to the platform");
        // Text that cannot be converted becomes an empty Java string, not null. As with the normal
        // result, the caller owns the local reference.
        return env->NewStringUTF("");
    }
    return env->NewString(reinterpret_cast<const jchar*>(utf16->data()), static_cast<jsize>(utf16->size()));
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return {};
    }
    const jchar* chars = env->GetStringChars(text, nullptr);
    // The length is given explicitly because the characters of GetStringChars need not end with a
    // zero. The copy must be made before they are released.
    const std::u16string utf16(reinterpret_cast<const char16_t*>(chars), env->GetStringLength(text));
    env->ReleaseStringChars(text, chars);
    return engine::utf16ToUtf8(utf16).value_or(std::string());
}

}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // Set first, because currentEnv on the next line reads it.
    g_vm = vm;
    JNIEnv* env = currentEnv();
    // Looked up here: a thread the native side attaches later cannot see the app's classes.
    jclass found = env->FindClass("com/tundrel/kzlib/kzGame");
    // FindClass returns a local reference that ends with this call; the global one stays valid for
    // later calls and other threads.
    g_class = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
    return JNI_VERSION_1_6;
}

// The VM finds this function by its exported name, made of the Java package, class and method, so
// a rename on either side breaks the link.
extern "C" JNIEXPORT void JNICALL Java_com_tundrel_kzlib_kzGame_CallFromJava(JNIEnv* env, jclass, jstring name,
                                                                             jstring arg) {
    kzGame::CallFromPlatform(fromJava(env, name), fromJava(env, arg));
}

extern "C" JNIEXPORT void JNICALL Java_com_tundrel_kzlib_kzGame_CallFromJava4(JNIEnv* env, jclass, jstring name,
                                                                              jstring a1, jstring a2, jstring a3,
                                                                              jstring a4) {
    // The list has four elements whatever Java passes; a null string arrives as an empty text.
    kzGame::CallFromPlatform(fromJava(env, name),
                             {fromJava(env, a1), fromJava(env, a2), fromJava(env, a3), fromJava(env, a4)});
}

void kzJavaBridge::Send(const std::string& name, const std::string& text) {
    JNIEnv* env = currentEnv();
    jmethodID method = env->GetStaticMethodID(g_class, "CallFromCPP", "(Ljava/lang/String;Ljava/lang/String;)V");
    jstring jname = toJava(env, name);
    jstring jtext = toJava(env, text);
    env->CallStaticVoidMethod(g_class, method, jname, jtext);
    // Freed by hand, since on a natively attached thread there is no return to Java that would
    // free them.
    env->DeleteLocalRef(jname);
    env->DeleteLocalRef(jtext);
}

void kzJavaBridge::Send(const std::string& name, const std::vector<std::string>& args) {
    JNIEnv* env = currentEnv();
    // The Java method has the same name as in the other Send; the descriptor with the string array
    // selects the overload.
    jmethodID method = env->GetStaticMethodID(g_class, "CallFromCPP", "(Ljava/lang/String;[Ljava/lang/String;)V");
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(args.size()), stringClass, nullptr);
    for (size_t i = 0; i < args.size(); ++i) {
        jstring element = toJava(env, args[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), element);
        // The array keeps the string alive. Without this, a long list would pile up local
        // references, whose number is limited.
        env->DeleteLocalRef(element);
    }
    jstring jname = toJava(env, name);
    env->CallStaticVoidMethod(g_class, method, jname, array);
    env->DeleteLocalRef(jname);
    env->DeleteLocalRef(array);
    env->DeleteLocalRef(stringClass);
}

std::string kzJavaBridge::FormatNumber(float value, int digits) {
    JNIEnv* env = currentEnv();
    // "(FI)" stands for a float and an int, which must match the types of value and digits passed
    // below.
    jmethodID method = env->GetStaticMethodID(g_class, "FormatFromCPP", "(FI)Ljava/lang/String;");
    jstring result = static_cast<jstring>(env->CallStaticObjectMethod(g_class, method, value, digits));
    std::string text = fromJava(env, result);
    env->DeleteLocalRef(result);
    return text;
}

#else

void kzJavaBridge::Send(const std::string& name, const std::string& text) {
    engine::JavaHost::instance().callFromCpp(name, text);
}

void kzJavaBridge::Send(const std::string& name, const std::vector<std::string>& args) {
    engine::JavaHost::instance().callFromCpp(name, args);
}

std::string kzJavaBridge::FormatNumber(float value, int digits) {
    return engine::JavaHost::instance().formatFromCpp(value, digits);
}

// Does the job of the two exported Java entry points where there is no JNI: calls from the host
// then take the same path through CallFromPlatform. It has to be called before the host's messages
// can arrive there.
void kzJavaBridge::ConnectHost() {
    engine::JavaHost::instance().setNativeEntry(
        [](const std::string& name, const std::vector<std::string>& args) { kzGame::CallFromPlatform(name, args); });
}

#endif
