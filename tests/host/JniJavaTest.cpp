/*
 * Calls a Java probe class through JniJava on a real Java machine and checks what arrived, what
 * was logged and whether the thread stayed attached. The tests share one machine, started by the
 * first fixture, and read the probe's static field to see the effect of a call.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/system/JniJava.h"
#include "tests/support/Fakes.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Dotted, as JniJava is given it; FindClass below wants the same name with slashes.
constexpr const char* probe = "velkandrum.tests.Probe";

/// A process can start only one. It checks how JNI is used.
JavaVM& machine() {
    static JavaVM* const started = [] {
        // The options point into these two strings, which therefore have to outlive the call that
        // creates the machine.
        std::string classPath = "-Djava.class.path=" PROBE_JAR;
        std::string strict = "-Xcheck:jni";
        std::array options{JavaVMOption{classPath.data(), nullptr}, JavaVMOption{strict.data(), nullptr}};
        JavaVMInitArgs arguments{JniJava::version, options.size(), options.data(), JNI_FALSE};
        JavaVM* created = nullptr;
        void* env = nullptr;
        // Creating the machine also attaches the calling thread, which is why the tests can use
        // env() on it directly.
        if (JNI_CreateJavaVM(&created, &env, &arguments) != JNI_OK) throw std::runtime_error("no Java machine");
        return created;
    }();
    return *started;
}

/// Null on a thread that is not attached.
JNIEnv* env() {
    void* found = nullptr;
    machine().GetEnv(&found, JniJava::version);
    return static_cast<JNIEnv*>(found);
}

// Needs an attached thread, because env() is null on any other.
int received() {
    jclass owner = env()->FindClass("velkandrum/tests/Probe");
    return env()->GetStaticIntField(owner, env()->GetStaticFieldID(owner, "received", "I"));
}

struct JniJavaTest : testing::Test {
    fakes::LogCapture log;
    JniJava java{machine()};
};

TEST_F(JniJavaTest, PassesArgumentsInOrderAndLeavesAnAttachedThreadAttached) {
    // The digits form one number, 3071, so a swapped argument would show.
    java.call({probe, "digits", std::array{3, 0, 7, 1}});

    ASSERT_NE(env(), nullptr);
    EXPECT_EQ(received(), 3071);
    EXPECT_THAT(log.lines(), ElementsAre("Finish"));
}

TEST_F(JniJavaTest, AttachesAForeignThreadForTheCallOnly) {
    std::thread([this] {
        java.call({probe, "noArguments", {}, true});
        // Asked inside the thread, since attachment belongs to the thread that asks.
        EXPECT_EQ(env(), nullptr);
    }).join();

    EXPECT_EQ(received(), -1);
    EXPECT_THAT(log.lines(), ElementsAre("Status 2: 0", "Status isAttached: 1", "Status: 0", "jClass Located?",
                                         StartsWith("mID: "), "Finish"));
}

TEST_F(JniJavaTest, AFailedLookUpOrCallLeavesNoExceptionPending) {
    // In turn: an unknown class, an unknown method, a known method without the arguments it takes,
    // and a method whose call fails.
    for (const JavaCall& call : {JavaCall{"no.such.Class", "noArguments", {}}, JavaCall{probe, "noSuchMethod", {}},
                                 JavaCall{probe, "digits", {}}, JavaCall{probe, "fail", {}}}) {
        log.clear();
        java.call(call);
        EXPECT_FALSE(env()->ExceptionCheck()) << call.method;
        EXPECT_THAT(log.lines(), ElementsAre(testing::HasSubstr(call.method), "Finish"));
    }

    // A call that works afterwards shows that the failures left the bridge usable.
    java.call({probe, "digits", std::array{1, 2, 3, 4}});
    EXPECT_EQ(received(), 1234);
}

}  // namespace
}  // namespace engine
