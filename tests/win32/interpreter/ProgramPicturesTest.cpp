/*
 * Checks, at 96 and 144 DPI, that every picture the program draws loads from its resources at a
 * third of the DPI (32 and 48 pixels). It also checks that out-of-range clock frames are clamped,
 * and that the program icon's colour bitmap really has that width.
 */
#include "interpreter/win32/ProgramPictures.h"

#include <gtest/gtest.h>

namespace qv::win32 {
namespace {

TEST(ProgramPictures, EveryDrawnPictureIsInTheResourcesAtTheSizeOfTheDpi) {
    for (int dpi : {96, 144}) {
        ProgramPictures pictures;
        pictures.Load(dpi);
        EXPECT_EQ(pictures.Size(), dpi / 3);
        EXPECT_NE(pictures.Program(), nullptr);
        for (int frame = 0; frame < ProgramPictures::ClockFrames; ++frame) {
            EXPECT_NE(pictures.Clock(frame), nullptr) << frame;
        }
        EXPECT_NE(pictures.Network(0), nullptr);
        EXPECT_NE(pictures.Network(2), nullptr);
        // Network states 0 and 2 must be separate icons, not one shared picture.
        EXPECT_NE(pictures.Network(0), pictures.Network(2));
        // Frame 42 is far past the last frame, so it must give the same icon as frame 8.
        EXPECT_EQ(pictures.Clock(42), pictures.Clock(8)) << "frames are clamped";
        ICONINFO info{};
        // GetIconInfo makes new copies of the icon's bitmaps, so the caller must delete both
        // afterwards.
        ASSERT_TRUE(::GetIconInfo(pictures.Program(), &info));
        BITMAP bitmap{};
        ::GetObjectA(info.hbmColor, sizeof(bitmap), &bitmap);
        EXPECT_EQ(bitmap.bmWidth, dpi / 3);
        ::DeleteObject(info.hbmColor);
        ::DeleteObject(info.hbmMask);
    }
}

} // namespace
} // namespace qv::win32
