// The skin as the host gets it: loading the built effect library registers
// its resources under the library's own module handle.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/resources/resources.h"
#include "support/skin_images.h"

#ifndef TRIVO4WAY_LIBRARY_PATH
#error "TRIVO4WAY_LIBRARY_PATH names the built libtrivo4way.so"
#endif

namespace {

using trivo::resources_test::GdiplusSession;
using trivo::resources_test::LoadedBitmap;
using trivo::resources_test::LoadedPng;

// Loads the built effect library with dlopen for each test and looks its resources up under the
// module handle derived from the address of LoadEffect. SetUp obtains the library first and the
// handle second, the tests use only that handle, and TearDown closes the library again.
class EffectLibrarySkin : public ::testing::Test {
 protected:
  void SetUp() override {
    // RTLD_NOW resolves the symbols at load time, so an undefined one fails here with a message
    // from dlerror and not later in a test.
    library_ = dlopen(TRIVO4WAY_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library_, nullptr) << dlerror();
    // The library's handle is its load address, found from any of its symbols.
    void* entry = dlsym(library_, "LoadEffect");
    ASSERT_NE(entry, nullptr);
    module_ = platform::ModuleOfAddress(entry);
    ASSERT_NE(module_, nullptr);
  }
  void TearDown() override {
    // TearDown also runs when SetUp failed, and then library_ may still be null.
    if (library_) dlclose(library_);
  }
  void* library_ = nullptr;
  platform::HINSTANCE module_ = nullptr;
};

TEST_F(EffectLibrarySkin, EveryBitmapIsFoundUnderTheLibrarysHandle) {
  // The list skips 108 and 130, which the next test loads as PNG images.
  for (int id : {101, 102, 103, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118,
                 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 131, 132,
                 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143}) {
    EXPECT_NE(platform::FindResourceA(module_, platform::MAKEINTRESOURCE(static_cast<platform::WORD>(id)),
                                   platform::RT_BITMAP),
              nullptr)
        << "bitmap " << id;
  }
  LoadedBitmap editor(module_, 101);
  ASSERT_TRUE(editor.loaded());
  EXPECT_EQ(editor.width(), 513);
  EXPECT_EQ(editor.height(), 365);
  LoadedBitmap display(module_, 102);
  ASSERT_TRUE(display.loaded());
  EXPECT_EQ(display.width(), 491);
  EXPECT_EQ(display.height(), 160);
}

TEST_F(EffectLibrarySkin, PngImagesAndTheIconComeFromTheLibrary) {
  // Declared before the images, the session is destroyed after them, since locals go in reverse
  // order.
  GdiplusSession session;
  LoadedPng thumb(module_, 130);
  ASSERT_TRUE(thumb.loaded());
  EXPECT_EQ(thumb.width(), 15);
  EXPECT_EQ(thumb.height(), 15);
  LoadedPng dot(module_, 145);
  ASSERT_TRUE(dot.loaded());
  EXPECT_EQ(dot.width(), 7);
  EXPECT_EQ(dot.height(), 7);
  LoadedPng mark(module_, 108);
  ASSERT_TRUE(mark.loaded());
  EXPECT_EQ(mark.width(), 30);
  EXPECT_EQ(mark.height(), 28);
  EXPECT_NE(platform::LoadIconA(module_, platform::MAKEINTRESOURCE(5)), nullptr);
}

}  // namespace
