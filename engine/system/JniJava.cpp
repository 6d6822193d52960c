/*
 * Carries a call into Java through JNI: it gets an environment for the current thread, attaching
 * it if needed, then looks up the class and method by name and runs the method. A failed lookup
 * leaves a Java exception pending, so one check at the end covers lookups and method alike.
 */
#include "engine/system/JniJava.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

template <class... Args>
void trace(const JavaCall& call, std::string_view format, const Args&... args) {
    if (call.isTraced) log::debug(format, args...);
}

jclass findClass(JNIEnv& env, std::string dottedName) {
    std::ranges::replace(dottedName, '.', '/');
    return env.FindClass(dottedName.c_str());
}

void callMethod(JNIEnv& env, jclass owner, const JavaCall& call) {
    // One `I` per argument: three give `(III)V`, none gives `()V`.
    const std::string signature = "(" + std::string(call.arguments.size(), 'I') + ")V";
    jmethodID method = env.GetStaticMethodID(owner, call.method, signature.c_str());
    trace(call, "mID: %d", reinterpret_cast<std::intptr_t>(method));
    if (!method) return;

    std::vector<jvalue> values;
    for (const int argument : call.arguments) values.push_back({.i = argument});
    env.CallStaticVoidMethodA(owner, method, values.data());
}

void invoke(JNIEnv& env, const JavaCall& call) {
    jclass owner = findClass(env, call.className);
    trace(call, "jClass Located?");
    if (owner) {
        callMethod(env, owner, call);
        // A native thread that stays attached would otherwise keep this reference after the call.
        env.DeleteLocalRef(owner);
    }
    if (env.ExceptionCheck()) {
        // Left pending, the exception would make most later JNI calls on this thread invalid.
        env.ExceptionClear();
        log::warning("The Java method %s.%s is missing or has failed", call.className, call.method);
    }
}

}  // namespace

void JniJava::call(const JavaCall& call) {
    void* env = nullptr;
    jint status = machine.GetEnv(&env, version);
    const bool mustAttach = status != JNI_OK;
    if (mustAttach) {
        status = machine.AttachCurrentThread(&env, nullptr);
        trace(call, "Status 2: %d", status);
        if (status != JNI_OK) return;
        trace(call, "Status isAttached: %d", 1);
    }
    trace(call, "Status: %d", status);

    invoke(*static_cast<JNIEnv*>(env), call);
    log::debug("Finish");
    // Only a thread attached here is detached; one that Java already knew must stay attached.
    if (mustAttach) machine.DetachCurrentThread();
}

}  // namespace engine
