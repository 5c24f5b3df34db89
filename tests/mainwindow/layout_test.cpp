/*
 * Checks how the drawing area is laid out below the fixed row of controls as the window is
 * resized, minimised and restored, and the size caption that each layout writes. ResizeTo and Pick
 * come from the fixture.
 */
#include "form1fixture.h"

using namespace testing_form1;

namespace {

TEST_F(Form1Test, TheDrawingAreaFillsTheWindowBelowTheRow)
{
    EXPECT_EQ(form.picDest.pixelRect(), QRect(0, 24, 568, 383));
    ResizeTo(700, 500);
    EXPECT_EQ(form.picDest.pixelRect(), QRect(0, 24, 700, 476));
    EXPECT_EQ(form.Caption(), "Vemmick 2  Size: 232 x 158");
    EXPECT_EQ(form.cmdStart.pixelRect(), QRect(32, 0, 30, 21)) << "the row never moves";
}

TEST_F(Form1Test, TheDrawingAreaKeepsItsMinimumSize)
{
    // A window 24 high leaves no room below the row at y 24, yet the area still gets dot size 3 +
    // 4 = 7 pixels.
    ResizeTo(300, 24);
    EXPECT_EQ(form.picDest.pixelRect(), QRect(0, 24, 300, 7)) << "height raised to dot size + 4";
    EXPECT_EQ(form.Caption(), "Vemmick 2  Size: 99 x 1");
    ResizeTo(5, 100);
    EXPECT_EQ(form.picDest.pixelRect(), QRect(0, 24, 7, 76)) << "width raised past the right edge";
    EXPECT_EQ(form.Caption(), "Vemmick 2  Size: 1 x 24");
    // A height of 1 would give the area 1 − 24 = −23 pixels, so the whole resize is dropped and
    // the last layout stays, width included.
    ResizeTo(1, 1);
    EXPECT_EQ(form.picDest.pixelRect(), QRect(0, 24, 7, 76)) << "the move to a negative height is rejected as a whole";
}

TEST_F(Form1Test, TheMinimumFollowsTheDotSizeOfTheMomentOfTheResize)
{
    // At dot size 15 the minimum is 15 + 4 = 19 each way, so a 10 by 30 window (6 pixels below the
    // row) gets 19 by 19.
    Pick(form.cboDotSize, "15");
    ResizeTo(10, 30);
    EXPECT_EQ(form.picDest.pixelRect(), QRect(0, 24, 19, 19));
    Pick(form.cboDotSize, "3");
    EXPECT_EQ(form.picDest.pixelRect(), QRect(0, 24, 19, 19)) << "a later dot size does not lay out again";
    // Only a new resize uses dot size 3: a height of 29 − 24 = 5 is raised to 7, and the width of
    // 10 stays.
    ResizeTo(10, 29);
    EXPECT_EQ(form.picDest.pixelRect(), QRect(0, 24, 10, 7));
}

TEST_F(Form1Test, MinimisingLeavesTheDrawingAreaAndRestoringLaysItOutAgain)
{
    ResizeTo(400, 300);
    form.setWindowState(platform::Form::Minimized);
    // Waits up to 20 s for the minimise to reach the form, then runs the events that follow it,
    // before checking that the area and caption are unchanged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.ScaleWidth() == 0; }, 20000));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.picDest.pixelRect(), QRect(0, 24, 400, 276));
    EXPECT_EQ(form.Caption(), "Vemmick 2  Size: 132 x 91");
    form.setWindowState(platform::Form::Normal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.ScaleWidth() == 400; }, 20000));
    EXPECT_EQ(form.picDest.pixelRect(), QRect(0, 24, 400, 276));
}

TEST_F(Form1Test, AResizeDuringARunShowsTheSizeCaptionUntilTheNextCycle)
{
    StartByHand();
    form.Timer_Timer();
    ResizeTo(300, 200);
    EXPECT_EQ(form.Caption(), "Vemmick 2  Size: 99 x 58");
    EXPECT_EQ(form.world().gridWidth(), 188) << "the world keeps its size";
    form.Timer_Timer();
    // Two cycles have run, so the caption that the next cycle writes goes back to the world's 188
    // by 127 and its 2000 steps.
    EXPECT_EQ(form.Caption().rfind("188 x 127  2000 Steps", 0), 0U) << form.Caption();
}

} // namespace
