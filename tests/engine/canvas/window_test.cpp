/*
 * Runs the engine in a real window on a private X server and works it with xdotool. The fixture
 * starts the server before the engine, and the title it sets is how xdotool finds the window. Each
 * command is followed by a wait, because its events arrive some frames later.
 */
#include <csignal>
#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/canvas/controls/ui_button.h"
#include "engine/canvas/controls/ui_slider.h"
#include "engine/canvas/ui_image.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "tests/engine/support/test_ui.h"

namespace pelmora {
namespace {

/// An X server of the test's own, which `DISPLAY` names while it lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("No pipe to Xvfb.");
        // Made before the fork, so the child has no memory to allocate.
        const std::string writeEnd = std::to_string(ends[1]);
        _server = fork();
        if (_server == 0) {
            // The kernel ends the server if the test dies without running the destructor.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            // With -displayfd the server picks a free display number and writes it to the pipe,
            // with a newline, once it accepts clients.
            execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "640x640x24", "-noreset",
                   "-nolisten", "tcp", nullptr);
            // Reached only if the server cannot be run. Unlike exit, it leaves the parent's exit
            // handlers and buffered output alone.
            _exit(EXIT_FAILURE);
        }
        // The child must hold the only write end, or the read below would wait for ever when the
        // server dies early.
        close(ends[1]);
        std::string name = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        if (name == ":") throw std::runtime_error("Xvfb did not start.");
        setenv("DISPLAY", name.c_str(), 1);
    }

    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        kill(_server, SIGTERM);
        // Reaps the child, so no zombie stays behind.
        waitpid(_server, nullptr, 0);
    }

private:
    pid_t _server = 0;
};

class RealWindow : public testing::Test {
protected:
    RealWindow() { Graphics::Get().SetWindowTitle("Pointers"); }

    /// In the commands, %1 is the window.
    static void Xdotool(const std::string& commands) {
        ASSERT_EQ(std::system(("xdotool search --name Pointers " + commands).c_str()), 0) << commands;
    }

    /// To a place given as fractions of the window, from its top left.
    static std::string MoveMouse(float x, float y) {
        // The size is read when the text is built, so a resize must have reached Screen first.
        return fmt::format("mousemove --window %1 {:.0f} {:.0f} ", x * Screen::Size().x,
                           y * Screen::Size().y);
    }

    /// The server's events come in their own time, however fast frames go.
    bool Await(const std::function<bool()>& condition) {
        return engine.PlayUntil([&] { return usleep(10'000), condition(); });
    }

    // The display has to come before the engine, which opens its window on it, and it is destroyed
    // after it.
    VirtualDisplay display;
    TestEngine engine{{.output = Output::Window, .screenSize = Int2(180, 320)}};
};

TEST_F(RealWindow, TheMouseClicksAndDragsBeforeAndAfterAResize) {
    UiRect& root = TestUi::CreateCanvas();
    UiRect& corner = root.CreateChild("Button", {0.8f, 0.8f}, {1, 1});
    corner.Add<UiImage>();
    int clicks = 0;
    corner.Add<UiButton>().AddListener([&] { ++clicks; });
    UiRect& rail = root.CreateChild("Rail", {0, 0}, {1, 0.2f});
    rail.Add<UiImage>();
    UiSlider& slider = rail.Add<UiSlider>();

    for (const Int2 size : {Int2(180, 320), Int2(300, 400)}) {
        Xdotool(fmt::format("windowmove %1 0 0 windowsize %1 {} {}", size.x, size.y));
        ASSERT_TRUE(Await([&] { return Screen::Size() == size; }));
        clicks = 0;
        slider.SetValue(0);

        // The mouse counts y from the top and the canvas from the bottom, so 0.1 here falls inside
        // the button at 0.8 to 1.
        Xdotool(MoveMouse(0.9f, 0.1f) + "click 1");
        EXPECT_TRUE(Await([&] { return clicks == 1; })) << size.x;
        // The button is let go above the rail, and the slider still follows x to 0.75.
        Xdotool(MoveMouse(0.25f, 0.9f) + "mousedown 1 " + MoveMouse(0.75f, 0.5f) + "mouseup 1");
        EXPECT_TRUE(Await([&] { return std::abs(slider.Value() - 0.75f) < 0.01f; })) << slider.Value();
    }
}

}  // namespace
}  // namespace pelmora
