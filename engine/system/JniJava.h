#pragma once

#include <jni.h>

#include "engine/system/Java.h"

namespace engine {

/// Calls into a real Java machine, from any thread: one that the machine does not know is attached for the call.
/// No call leaves an exception pending or a local reference behind.
class JniJava final : public Java {
public:
    static constexpr jint version = JNI_VERSION_1_6;

    explicit JniJava(JavaVM& machine) : machine(machine) {}

    void call(const JavaCall& call) override;

private:
    JavaVM& machine;
};

}  // namespace engine
