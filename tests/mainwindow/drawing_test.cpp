/*
 * Checks that the drawing area's pixels and the caption match a run of the simulation library
 * alone. ExpectPictureOf compares every pixel with a reference world. The tests cover several dot
 * sizes, shrinking and minimising, the strip left past the last whole dot, the first dot of a run,
 * and a colour change between cycles. Each test runs its cycles by hand through Timer_Timer, so no
 * timer cycle can slip in.
 */
#include "captions.h"
#include "form1fixture.h"

using namespace testing_form1;

namespace {

// Every pixel of the drawing area, on screen, against the simulation run alone: cells in state 1
// are colour one, all else colour two.
void ExpectPictureOf(const mainwindow::Form1& form, const sim::AntWorld& reference, const QImage& screen)
{
    const int size = form.dotSize();
    const int width = static_cast<int>(form.picDest.ScaleWidth());
    const int height = static_cast<int>(form.picDest.ScaleHeight());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Cells count from 1, so pixel x lies in cell x / size + 1; at size 3, pixel 14 is in
            // cell 5.
            const int cx = x / size + 1;
            const int cy = y / size + 1;
            // Pixels past the last whole cell, such as the strip a large dot leaves, must stay
            // colour two.
            const bool inGrid = cx <= reference.gridWidth() && cy <= reference.gridHeight();
            const ColorValue expected = inGrid && reference.cell(cx, cy) ? SpringGreen : Purple;
            // The grabbed screen image is read one pixel right and down of the area's own
            // coordinates.
            ASSERT_EQ(platform::FromPixel(screen.pixel(x + 1, y + 1)), expected) << "pixel " << x << "," << y;
        }
}

class DotSizes : public Form1Test, public ::testing::WithParamInterface<int> {};

TEST_P(DotSizes, ThePictureMatchesTheSimulation)
{
    // Three cycles of 10000 steps, so the reference and the caption both use 30000 steps.
    const sim::AntWorld reference = RunThreeCycles(GetParam());
    EXPECT_EQ(form.world().colorOneCount(), reference.colorOneCount());
    ExpectPictureOf(form, reference, Screen());
    const auto shares = reference.ColorShares();
    EXPECT_EQ(form.Caption(),
              sim::RunCaption(reference.gridWidth(), reference.gridHeight(), 30000, shares.colorOne, shares.colorTwo));
}

INSTANTIATE_TEST_SUITE_P(Form1, DotSizes, ::testing::Values(1, 3, 15));

TEST_F(Form1Test, ThePictureSurvivesShrinkingMinimisingAndGrowingBack)
{
    Pick(form.cboSteps, "10000");
    Pick(form.cboInterval, "30000");
    StartByHand();
    form.Timer_Timer();
    form.Timer_Timer();
    const sim::AntWorld reference = Reference(form, 30000);
    ResizeTo(200, 150);
    // This cycle runs while the area is smaller, so some of its dots fall outside the visible
    // part.
    form.Timer_Timer(); // dots drawn beyond the visible part are kept too
    ResizeTo(1, 1);
    form.setWindowState(platform::Form::Minimized);
    // A minimised window reports a zero width; waiting for it makes sure the shrink really
    // happened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.ScaleWidth() == 0; }, 20000));
    form.setWindowState(platform::Form::Normal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.ScaleWidth() == 1; }, 20000));
    ResizeTo(568, 407);
    // Growing back must not rebuild the world; the same grid width shows that the run was kept.
    ASSERT_EQ(form.world().gridWidth(), reference.gridWidth());
    EXPECT_EQ(form.world().colorOneCount(), reference.colorOneCount());
    ExpectPictureOf(form, reference, Screen());
}

TEST_F(Form1Test, TheLargestDotLeavesTheRightStripUntouched)
{
    // 455 pixels inside at dot size 15 gives 30 cells, or 450 pixels, so pixels 450 to 454 form a
    // strip that no dot covers.
    ResizeTo(457, 24 + 337);
    Pick(form.cboDotSize, "15");
    Pick(form.cboSteps, "100000");
    StartByHand();
    EXPECT_EQ(form.world().gridWidth(), 30);
    form.Timer_Timer();
    for (int y = 0; y < 335; ++y)
        for (int x = 450; x < 455; ++x)
            ASSERT_EQ(Drawn(x, y), Purple);
    int columnLast = 0;
    for (int y = 0; y < 335; ++y)
        columnLast += Drawn(449, y) == SpringGreen;
    EXPECT_GT(columnLast, 0) << "the last column, pixels 435 to 449, is drawn";
}

TEST_F(Form1Test, TheFirstDotOfARunOnATenByTenGrid)
{
    // At the default dot size, 30 pixels give a 10 by 10 grid, and the first dot covers pixels 12
    // to 14, which is cell 5.
    ResizeTo(32, 24 + 32); // a drawing area 30 by 30 inside
    Pick(form.cboSteps, "1");
    StartByHand();
    ASSERT_EQ(form.world().gridWidth(), 10);
    form.Timer_Timer();
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(Drawn(x, y), x >= 12 && x <= 14 && y >= 12 && y <= 14 ? SpringGreen : Purple) << x << "," << y;
    // One cell of 100 is in colour one, so the shares round to 1% and 99%.
    EXPECT_EQ(form.Caption(), "10 x 10  1 Steps  Color 1: 1%  Color 2: 99%");

    Pick(form.cboSteps, "1");
    Click(form.cmdStop);
    Pick(form.cboDotSize, "1");
    StartByHand();
    form.Timer_Timer();
    EXPECT_EQ(Drawn(14, 14), SpringGreen) << "dot size 1: the start cell (15, 15) is pixel (14, 14)";
    EXPECT_EQ(Drawn(15, 14), Purple);
}

TEST_F(Form1Test, DotsDrawnBeforeAColourChangeKeepTheirColour)
{
    Pick(form.cboSteps, "1000");
    StartByHand();
    form.Timer_Timer();
    const sim::AntWorld before = Reference(form, 1000);
    // Pick pure red (column 0, row 0) in the colour-one picker.
    QTest::mouseClick(window(), Qt::LeftButton, {}, PaletteCell(mainwindow::design::cpOne, 0, 0));
    ASSERT_EQ(form.cpOne.RGBColor(), RGB(255, 0, 0));
    EXPECT_EQ(form.picSrc(1).BackColor(), RGB(255, 0, 0));
    form.Timer_Timer();
    const sim::AntWorld after = Reference(form, 2000);
    // Which cells did the second cycle flip? Those whose dot was drawn again.
    sim::AntWorld replay = Reference(form, 1000);
    std::vector<std::uint8_t> flipped(replay.storeSize(), 0);
    for (int i = 0; i < 1000; ++i)
        replay.StepAnt([&](int x, int y, int) { flipped[replay.index(x, y)] = 1; });
    const int size = form.dotSize();
    for (int cy = 1; cy <= after.gridHeight(); ++cy)
        for (int cx = 1; cx <= after.gridWidth(); ++cx) {
            // A flipped cell shows its new state in the colours of the moment, with red for state
            // 1. Any other cell keeps the colour it had after the first cycle.
            ColorValue expected = Purple;
            if (flipped[after.index(cx, cy)])
                expected = after.cell(cx, cy) ? RGB(255, 0, 0) : Purple;
            else if (before.cell(cx, cy))
                expected = SpringGreen;
            // Only the top-left pixel of each cell's dot is sampled.
            ASSERT_EQ(Drawn((cx - 1) * size + 1, (cy - 1) * size + 1), expected) << cx << "," << cy;
        }
}

} // namespace
