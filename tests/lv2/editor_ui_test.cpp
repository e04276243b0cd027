// The editor as the plug-in's X11 UI, on an Xvfb of the test's own: embedded
// in a window standing in for the host's, opened and closed again and again
// while another thread runs the plug-in, and a click on its bypass button
// written to the host as the bypass port's new value.
#include <gtest/gtest.h>
// Xlib's macros (None, Bool) come after GoogleTest's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <lv2/instance-access/instance-access.h>
#include <lv2/ui/ui.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "lv2/plugin_uris.h"
#include "lv2/port_layout.h"
#include "support/lilv_test_host.h"
#include "tests/support/xvfb/xvfb_server.h"

namespace trivo::lv2::testing {
namespace {

// The editor's outer size: its 513 x 365 background bitmap below a
// 20-pixel caption; its bypass button's middle in client coordinates.
constexpr int kCaption = 20;
// The width and height of the whole editor window. The height is 365 + 20 = 385, and the resize
// request, the window's attributes and the captured image are all held against these two.
constexpr int kEditorWidth = 513;
constexpr int kEditorHeight = 365 + kCaption;
// The button's middle relative to the bitmap, so the caption is not included: x is 472 + 12 = 484
// and y is 338 + 8 = 346. A click on the screen has to add kCaption to y.
constexpr int kBypassX = 472 + 12;
constexpr int kBypassY = 338 + 8;

// The control values the UI writes, applied by the audio thread before each run.
struct HostControls {
  // Both arrays are indexed by port number, and the audio thread reads pending for each port of
  // the plug-in, so the plug-in's port count must stay at or below 128.
  std::array<std::atomic<float>, 128> written{};
  std::array<std::atomic<bool>, 128> pending{};
  std::atomic<int> writes{0};
};

// The UI's write callback; the controller is the fixture's HostControls. It takes only a single
// plain float (format 0) for a port inside the arrays and drops anything else without counting it.
void WriteFromUi(LV2UI_Controller controller, uint32_t port, uint32_t size, uint32_t format, const void* buffer) {
  auto* controls = static_cast<HostControls*>(controller);
  if (format != 0 || size != sizeof(float) || port >= controls->written.size()) return;
  // The value is stored before its pending flag is raised. The audio thread clears the flag first
  // and reads the value second, so a write arriving in between raises the flag again and is
  // applied on the next pass at the latest.
  controls->written[port] = *static_cast<const float*>(buffer);
  controls->pending[port] = true;
  ++controls->writes;
}

// Stands in for the host's resize function: it only notes the size asked for, leaves the parent
// window as it is, and returns 0 for success.
int OnResize(LV2UI_Feature_Handle handle, int width, int height) {
  auto* size = static_cast<std::pair<int, int>*>(handle);
  *size = {width, height};
  return 0;
}

// One X server for the test program: the plug-in's windowing layer keeps its
// connection for the life of the process.
class EditorInHost : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = new trivo_test::XvfbServer;
    // DISPLAY must be set before anything opens a connection: XOpenDisplay(nullptr) in SetUp takes
    // the server's name from it.
    if (server_->ready()) setenv("DISPLAY", server_->name().c_str(), 1);
  }

  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  // Builds the host's side in order: the parent window, the UI's descriptor, the plug-in instance,
  // and last the thread that runs it. A failed assertion leaves early with the thread not started,
  // which is why TearDown checks what exists before it cleans up.
  void SetUp() override {
    ASSERT_TRUE(server_ != nullptr && server_->ready()) << "no Xvfb (tools/setup-debian.sh installs it)";
    x_ = XOpenDisplay(nullptr);
    ASSERT_NE(x_, nullptr);
    parent_ = XCreateSimpleWindow(x_, DefaultRootWindow(x_), 0, 0, 600, 450, 0, 0, 0);
    XMapWindow(x_, parent_);
    // Makes sure the server has created and mapped the parent before another connection uses its
    // ID.
    XSync(x_, False);

    library_ = dlopen((InstalledBundle() + kWrapperBinary).c_str(), RTLD_NOW);
    ASSERT_NE(library_, nullptr) << dlerror();
    auto descriptorOf = reinterpret_cast<const LV2UI_Descriptor* (*)(uint32_t)>(dlsym(library_, "lv2ui_descriptor"));
    ASSERT_NE(descriptorOf, nullptr);
    ui_ = descriptorOf(0);
    ASSERT_NE(ui_, nullptr);
    EXPECT_STREQ(ui_->URI, kEditorUri);
    idle_ = static_cast<const LV2UI_Idle_Interface*>(ui_->extension_data(LV2_UI__idleInterface));
    ASSERT_NE(idle_, nullptr);

    host_ = std::make_unique<LilvTestHost>();
    ASSERT_NE(host_->plugin(), nullptr);
    instance_ = std::make_unique<TestInstance>(*host_, 48000, 256);
    ASSERT_TRUE(instance_->ok());
    instance_->Activate();
    input_.assign(256, 0.25f);
    for (auto& out : outputs_) out.assign(256, 0.0f);
    // The audio thread applies the UI's pending values, runs one period of 256 frames with the
    // same constant input on both channels, then does the plug-in's deferred work. From here until
    // TearDown joins it, it runs beside the UI calls made by the test's thread.
    audio_ = std::thread([this] {
      while (running_) {
        for (std::uint32_t p = 0; p < instance_->portCount(); ++p) {
          if (controls_.pending[p].exchange(false)) instance_->SetControl(p, controls_.written[p]);
        }
        std::array<float*, 8> outs;
        for (int o = 0; o < 8; ++o) outs[o] = outputs_[o].data();
        instance_->Run(256, input_.data(), input_.data(), outs);
        instance_->DoWork();
        ++runs_;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
  }

  // The thread must be stopped and joined before the instance goes, as it calls into it on every
  // pass. The instance in turn goes before the host it was made from.
  void TearDown() override {
    running_ = false;
    if (audio_.joinable()) audio_.join();
    instance_.reset();
    host_.reset();
    if (x_ != nullptr) {
      XDestroyWindow(x_, parent_);
      XCloseDisplay(x_);
    }
  }

  // Instantiates the UI as a host would: parent window, direct access to the running instance, and
  // a resize callback, in a list ended by nullptr. The caller closes the returned handle with
  // cleanup.
  LV2UI_Handle OpenUi(LV2UI_Widget* widget) {
    const LV2_Feature parent = {LV2_UI__parent, reinterpret_cast<void*>(parent_)};
    const LV2_Feature access = {LV2_INSTANCE_ACCESS_URI, instance_->handle()};
    LV2UI_Resize resize = {&size_, &OnResize};
    const LV2_Feature resizing = {LV2_UI__resize, &resize};
    const LV2_Feature* features[] = {&parent, &access, &resizing, nullptr};
    return ui_->instantiate(ui_, kPluginUri, InstalledBundle().c_str(), &WriteFromUi, &controls_, widget, features);
  }

  // The UI gets its turn only through these calls, about 10 ms apart, so four rounds give it some
  // 40 ms. A result other than 0 would mean that the UI has been closed.
  void Idle(LV2UI_Handle ui, int rounds) {
    for (int i = 0; i < rounds; ++i) {
      EXPECT_EQ(idle_->idle(ui), 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  // Asks the X server itself, so it shows which windows really exist under the parent, whatever
  // the UI reports. The list Xlib allocates is copied and then freed.
  std::vector<Window> ChildrenOfParent() {
    Window root = 0, parentOfParent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(x_, parent_, &root, &parentOfParent, &children, &count);
    std::vector<Window> list(children, children + count);
    if (children != nullptr) XFree(children);
    return list;
  }

  // Distinct colours shown in the editor's area of the host's window.
  std::size_t ColoursShown() {
    // An image of the parent also holds the visible parts of its child windows, so the embedded
    // editor is captured through it. Every third pixel each way gives 171 x 129 samples.
    XImage* image = XGetImage(x_, parent_, 0, 0, kEditorWidth, kEditorHeight, AllPlanes, ZPixmap);
    if (image == nullptr) return 0;
    std::set<unsigned long> colours;
    for (int y = 0; y < kEditorHeight; y += 3) {
      for (int x = 0; x < kEditorWidth; x += 3) colours.insert(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return colours.size();
  }

  static inline trivo_test::XvfbServer* server_ = nullptr;
  Display* x_ = nullptr;
  Window parent_ = 0;
  void* library_ = nullptr;
  const LV2UI_Descriptor* ui_ = nullptr;
  const LV2UI_Idle_Interface* idle_ = nullptr;
  std::unique_ptr<LilvTestHost> host_;
  std::unique_ptr<TestInstance> instance_;
  HostControls controls_;
  std::pair<int, int> size_{0, 0};
  std::vector<float> input_;
  std::array<std::vector<float>, 8> outputs_;
  // True from construction, so the thread's loop starts at once; TearDown clears it to end the
  // loop.
  std::atomic<bool> running_{true};
  std::atomic<int> runs_{0};
  std::thread audio_;
};

// Twelve full open and close rounds against one plug-in instance, so anything a closed editor
// leaves behind meets the next one. The parent must hold exactly one child while the editor is
// open and none after cleanup.
TEST_F(EditorInHost, OpensInsideTheHostWindowAndClosesAgainWhileAudioRuns) {
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    LV2UI_Widget widget = nullptr;
    LV2UI_Handle ui = OpenUi(&widget);
    ASSERT_NE(ui, nullptr);
    Idle(ui, 4);
    // The widget is an X window ID carried in a pointer type, so it is converted back by value and
    // not dereferenced.
    const auto window = static_cast<Window>(reinterpret_cast<std::uintptr_t>(widget));
    EXPECT_EQ(ChildrenOfParent(), std::vector<Window>{window});
    XWindowAttributes attributes{};
    ASSERT_NE(XGetWindowAttributes(x_, window, &attributes), 0);
    EXPECT_EQ(attributes.x, 0);
    EXPECT_EQ(attributes.y, 0);
    EXPECT_EQ(attributes.width, kEditorWidth);
    EXPECT_EQ(attributes.height, kEditorHeight);
    EXPECT_EQ(attributes.map_state, IsViewable);
    EXPECT_EQ(size_, std::make_pair(kEditorWidth, kEditorHeight));
    // A window that was mapped but not painted would show a colour or two; the bitmap gives far
    // more than 40.
    EXPECT_GT(ColoursShown(), 40u) << "the editor's skin is not shown";
    ui_->cleanup(ui);
    XSync(x_, False);
    EXPECT_TRUE(ChildrenOfParent().empty());
  }
  // A pass sleeps 2 ms, so 50 ms leaves room for many passes and one more is enough to show that
  // the thread still runs.
  const int before = runs_;
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_GT(runs_, before) << "the audio thread stopped";
  float peak = 0.0f;
  for (const auto& out : outputs_) {
    for (const float v : out) peak = std::max(peak, std::abs(v));
  }
  EXPECT_GT(peak, 0.0f);
}

// Sends a real pointer click through the X server and follows it through the UI's idle calls to
// WriteFromUi.
TEST_F(EditorInHost, AClickOnTheBypassButtonWritesTheBypassPort) {
  LV2UI_Widget widget = nullptr;
  LV2UI_Handle ui = OpenUi(&widget);
  ASSERT_NE(ui, nullptr);
  Idle(ui, 4);
  const std::uint32_t bypass = kFirstControlPort;  // the first control port
  ASSERT_EQ(ControlPorts()[0].symbol, "bypass");
  // Nothing may be pending before the click, or the write seen later could come from opening the
  // editor.
  EXPECT_FALSE(controls_.pending[bypass]);
  // The parent was placed at 0, 0 of the screen, so the click goes to 484, 20 + 346 = 366.
  // Afterwards the pointer moves to 700, 550, outside the 600 x 450 parent.
  ASSERT_EQ(server_->Xdotool({"mousemove", std::to_string(kBypassX), std::to_string(kCaption + kBypassY), "sleep",
                              "0.1", "click", "1", "sleep", "0.1", "mousemove", "700", "550"}),
            0);
  // Idles one round at a time until the first write arrives, for at most 100 rounds or about a
  // second.
  for (int i = 0; i < 100 && controls_.writes == 0; ++i) Idle(ui, 1);
  EXPECT_EQ(controls_.written[bypass].load(), 1.0f);
  // The host's port now says so, and the next run keeps it.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Gives the UI time to react to the new port value; a write of the old value back to the port
  // would show in the next check.
  Idle(ui, 3);
  EXPECT_EQ(controls_.written[bypass].load(), 1.0f);
  ui_->cleanup(ui);
}

}  // namespace
}  // namespace trivo::lv2::testing
