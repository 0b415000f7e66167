/*
 * Calls static Java methods from C++ through a real Java machine and checks what crosses: texts,
 * results, exceptions and listeners. Each test gets its own Java from the fixture. A listener is
 * handed over by playMovie and runs later, when endMovie is called.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "support/TestJava.h"

namespace vorpel {
namespace {

using namespace testing;

class RealJava : public Test {
protected:
    void SetUp() override {
        // Skipping here keeps the test bodies from dereferencing a null java.
        if (!java) GTEST_SKIP();
    }

    void PlayMovie(std::function<void(const JavaText&)> onEnd) {
        const JavaListener listener{"com.kestavo.velq.fun.EventListener", std::move(onEnd)};
        TestJava::Call(*java, "playMovie", {JavaText("intro"), true, listener});
    }

    std::unique_ptr<Java> java = TestJava::Make();
};

TEST_F(RealJava, TextsCrossWhole) {
    using namespace std::string_literals;
    // Characters are counted as code points: the emoji is one, though it takes two UTF-16 units,
    // and the NUL counts like any other.
    const std::pair<std::string, int> cases[] = {{"", 0}, {"héllo 世界", 8}, {"a😀b", 3}, {"a\0b"s, 3}};
    for (const auto& [text, characters] : cases) {
        EXPECT_EQ(TestJava::Call(*java, "echo", {JavaText(text)}, JavaType::Text), JavaResult(text));
        EXPECT_EQ(TestJava::Call(*java, "countCharacters", {JavaText(text)}, JavaType::Int), JavaResult(characters));
    }
    // A text without a value comes back as no value, which is not the same as the empty text
    // above.
    EXPECT_EQ(TestJava::Call(*java, "echo", {JavaText()}, JavaType::Text), JavaResult());
    EXPECT_EQ(TestJava::Call(*java, "echo", {JavaText("\xFF")}, JavaType::Text), JavaResult("\uFFFD"));
}

TEST_F(RealJava, AFailureIsAnErrorAndLeavesTheMachineUsable) {
    // Lookup goes by signature, return type included, so asking hasNotch for an Int finds no
    // method although the name exists.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { TestJava::Call(*java, "StartIntent", {JavaText("throw")}); }, "IllegalStateException: told to"},
        {[&] { TestJava::Call(*java, "getMetaDataValue", {JavaText("throw")}, JavaType::Text); }, "told to"},
        {[&] { TestJava::Call(*java, "missing"); }, "NAPI.missing: java.lang.NoSuchMethodError"},
        {[&] { TestJava::Call(*java, "hasNotch", {}, JavaType::Int); }, "NoSuchMethodError"},
        {[&] { java->CallStatic("no.Such", "method", {}, JavaType::Void); }, "NoClassDefFoundError"},
    };
    for (const auto& [call, message] : cases) {
        EXPECT_THAT(call, ThrowsMessage<Error>(HasSubstr(message)));
        // A Java exception left pending would spoil the next JNI call, so a plain call after each
        // failure shows that it was cleared.
        EXPECT_EQ(TestJava::Call(*java, "hasNotch", {}, JavaType::Boolean), JavaResult(true));
    }
}

TEST_F(RealJava, AListenerRunsOnTheThreadThatCallsIt) {
    std::vector<JavaText> heard;
    PlayMovie([&, main = std::this_thread::get_id()](const JavaText& text) {
        EXPECT_NE(std::this_thread::get_id(), main);
        heard.push_back(text);
    });
    EXPECT_EQ(TestJava::Call(*java, "listenerIsAnObject", {}, JavaType::Boolean), JavaResult(true));
    TestJava::Call(*java, "endMovie", {JavaText("done 🎬")});
    TestJava::Call(*java, "endMovie", {JavaText()});
    // The vector has no lock, so this read relies on endMovie returning after the listener has run
    // on its thread.
    EXPECT_THAT(heard, ElementsAre("done 🎬", std::nullopt));
}

TEST_F(RealJava, AListenerFallsSilentWhenTheEngineHasGone) {
    PlayMovie([](const JavaText&) { ADD_FAILURE(); });
    // The old engine must be gone before the new one calls endMovie; the listener left in Java
    // must then not reach the C++ function.
    java.reset();
    java = TestJava::Make();
    TestJava::Call(*java, "endMovie", {JavaText("late")});
}

} // namespace
} // namespace vorpel
