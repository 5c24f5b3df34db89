/*
 * Checks AntWorld, a grid of two-state cells walked by an ant that turns right on a state-0 cell
 * and left on a state-1 cell, flips the cell and steps on, wrapping at the edges of a field
 * numbered from 1. WorldOf builds a world with one cell per drawing unit, and Steps runs steps
 * whose changes are ignored. Pose, Position and Recount read the ant and recount the state-1
 * cells, so the running count can be checked against the grid. The cases cover first steps,
 * wrapping, the start cell, grid sizing, percentage shares, reset, long random runs, marking steps
 * and packed output.
 */
#include "antworld.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace {

using sim::AntWorld;

// One reported change: a cell and the state it was flipped to; the defaulted == lets whole vectors
// of changes be compared.
struct Change {
    int x, y, state;
    bool operator==(const Change&) const = default;
};

// A dot size of 1 makes the grid exactly width x height cells.
AntWorld WorldOf(int width, int height)
{
    AntWorld world;
    world.setDotSize(1);
    world.ResetWorld(static_cast<float>(width), static_cast<float>(height));
    return world;
}

void Steps(AntWorld& world, long steps)
{
    for (long i = 0; i < steps; ++i)
        world.StepAnt([](int, int, int) {});
}

std::tuple<int, int, int> Pose(const AntWorld& world)
{
    return {world.antX(), world.antY(), world.heading()};
}

std::tuple<int, int> Position(const AntWorld& world)
{
    return {world.antX(), world.antY()};
}

// Counts the state-1 cells from the grid itself, apart from the world's running count.
int Recount(const AntWorld& world)
{
    int count = 0;
    for (int y = 0; y <= world.gridHeight(); ++y)
        for (int x = 0; x <= world.gridWidth(); ++x)
            count += world.cell(x, y);
    return count;
}

TEST(AntWorld, NoWorldUntilTheFirstReset)
{
    AntWorld world;
    static_assert(sizeof(world.stepCount()) == 8, "the step count never wraps at 2^31");
    EXPECT_FALSE(world.hasWorld());
    EXPECT_EQ(world.gridWidth(), 0);
    EXPECT_EQ(world.gridHeight(), 0);
}

TEST(AntWorld, FirstStepsOnATenByTenWorld)
{
    // From (5, 5) heading 0 (up), a state-0 cell turns the ant right to heading 1, which moves it
    // to x + 1; heading 2 then moves it to y + 1. Each flip reaches the callback in step order,
    // with its new state.
    AntWorld world = WorldOf(10, 10);
    EXPECT_EQ(Pose(world), std::make_tuple(5, 5, 0));

    std::vector<Change> changes;
    auto record = [&](int x, int y, int s) { changes.push_back({x, y, s}); };
    world.StepAnt(record);
    EXPECT_EQ(world.heading(), 1);
    EXPECT_EQ(world.cell(5, 5), 1);
    EXPECT_EQ(Position(world), std::make_tuple(6, 5));
    EXPECT_EQ(world.colorOneCount(), 1);
    EXPECT_EQ(world.stepCount(), 1);

    world.StepAnt(record);
    EXPECT_EQ(world.heading(), 2);
    EXPECT_EQ(world.cell(6, 5), 1);
    EXPECT_EQ(Position(world), std::make_tuple(6, 6));
    EXPECT_EQ(world.colorOneCount(), 2);
    EXPECT_EQ(changes, (std::vector<Change>{{5, 5, 1}, {6, 5, 1}}));
}

TEST(AntWorld, ACellInStateOneTurnsLeftAndLowersTheCount)
{
    // Four right turns bring the ant back to its start cell, heading up again, onto a state-1 cell.
    AntWorld world = WorldOf(10, 10);
    // The four right turns visit (5, 5), (6, 5), (6, 6) and (5, 6), flipping each to 1, so the
    // count is 4.
    Steps(world, 4);
    ASSERT_EQ(Pose(world), std::make_tuple(5, 5, 0));
    ASSERT_EQ(world.colorOneCount(), 4);
    std::vector<Change> changes;
    world.StepAnt([&](int x, int y, int s) { changes.push_back({x, y, s}); });
    // A left turn from heading 0 wraps to 3, which moves the ant to x - 1.
    EXPECT_EQ(world.heading(), 3);
    EXPECT_EQ(world.colorOneCount(), 3);
    EXPECT_EQ(changes, (std::vector<Change>{{5, 5, 0}}));
    EXPECT_EQ(Position(world), std::make_tuple(4, 5));
}

TEST(AntWorld, WrapsFromTheLastColumnAndTheFirstRow)
{
    // A 1-row field: the first step turns right and the ant walks along the row, wrapping from
    // column W to column 1; a 1-column field wraps from row 1 up to row H.
    AntWorld row = WorldOf(3, 1);
    ASSERT_EQ(Position(row), std::make_tuple(2, 1));
    Steps(row, 1); // right turn at (2, 1) -> heading right -> (3, 1)
    Steps(row, 1); // right turn -> heading down; row H = 1 wraps to 1 -> (3, 1)
    Steps(row, 1); // (3, 1) is now 1: left turn -> heading right -> column 4 wraps to 1
    EXPECT_EQ(Pose(row), std::make_tuple(1, 1, 1));

    AntWorld column = WorldOf(1, 3);
    ASSERT_EQ(Position(column), std::make_tuple(1, 2));
    Steps(column, 1); // right -> column 2 wraps to 1 -> (1, 2) again, now state 1
    Steps(column, 1); // left turn -> heading up -> (1, 1)
    Steps(column, 1); // right turn -> heading right -> wraps to (1, 1)
    Steps(column, 1); // (1, 1) state 1 -> left -> heading up -> row 0 wraps to row 3
    EXPECT_EQ(Pose(column), std::make_tuple(1, 3, 0));
}

TEST(AntWorld, StartsAtTheCentreWithHalvesGoingToEven)
{
    // The start column is width / 2 rounded half to even: 151 gives 75.5, so 76; 153 gives 76.5,
    // so 76; 5 gives 2.5, so 2; 3 gives 1.5, so 2. A width of 1 expects column 1, the only one.
    const std::vector<std::pair<int, int>> cases{{152, 76}, {151, 76}, {153, 76}, {5, 2}, {3, 2}, {2, 1}, {1, 1}};
    for (auto [width, column] : cases) {
        AntWorld world = WorldOf(width, width);
        EXPECT_EQ(world.antX(), column) << "width " << width;
        EXPECT_EQ(world.antY(), column) << "height " << width;
    }
}

TEST(AntWorld, GridSizeIsTheDrawingAreaDividedByTheDotSizeRoundedDown)
{
    AntWorld world;
    world.setDotSize(3);
    // 457 / 3 is 152.3 and 335 / 3 is 111.7, both rounded down; below, 455 / 15 gives 30.
    world.ResetWorld(457.0F, 335.0F);
    EXPECT_EQ(world.gridWidth(), 152);
    EXPECT_EQ(world.gridHeight(), 111);
    world.setDotSize(15);
    world.ResetWorld(455.0F, 14.0F); // less than one dot high still gives one row
    EXPECT_EQ(world.gridWidth(), 30);
    EXPECT_EQ(world.gridHeight(), 1);
    EXPECT_EQ(world.antY(), 1);
    // GridCells caps an area that is far too large at MaxGridCells and turns a negative one into a
    // single cell.
    EXPECT_EQ(sim::GridCells(1e12, 1), sim::MaxGridCells);
    EXPECT_EQ(sim::GridCells(-5, 3), 1);
}

TEST(AntWorld, WorkedRuns)
{
    struct Case {
        int width, height;
        long steps;
        int x, y, heading, ones, shareOne, shareTwo;
    };
    // Shares are each colour's percentage of all cells: 6 of 9 is 66.7, so 67, against 33.3, so
    // 33; 118 of 151 x 111 = 16761 is 0.70, so 1, against 99.30, so 99.
    const Case cases[] = {
        {10, 10, 100, 5, 3, 0, 20, 20, 80},
        {3, 3, 10, 1, 3, 2, 6, 67, 33},
        {151, 111, 1000, 84, 50, 2, 118, 1, 99},
    };
    for (const Case& c : cases) {
        AntWorld world = WorldOf(c.width, c.height);
        Steps(world, c.steps);
        EXPECT_EQ(Pose(world), std::make_tuple(c.x, c.y, c.heading))
            << c.width << " x " << c.height;
        EXPECT_EQ(world.colorOneCount(), c.ones);
        EXPECT_EQ(world.stepCount(), c.steps);
        EXPECT_EQ(world.ColorShares().colorOne, c.shareOne);
        EXPECT_EQ(world.ColorShares().colorTwo, c.shareTwo);
    }
}

TEST(AntWorld, SharesRoundHalfUpIndependently)
{
    AntWorld eight = WorldOf(4, 2); // 8 cells
    EXPECT_EQ(eight.ColorShares().colorOne, 0);
    EXPECT_EQ(eight.ColorShares().colorTwo, 100);
    Steps(eight, 1);
    ASSERT_EQ(eight.colorOneCount(), 1);
    EXPECT_EQ(eight.ColorShares().colorOne, 13); // 12.5 goes up
    EXPECT_EQ(eight.ColorShares().colorTwo, 88); // 87.5 goes up too: the sum is 101

    // Exact halves that binary floating point cannot hold go up too, on every machine, and the
    // largest grid's counts do not overflow.
    constexpr std::int64_t largest = std::int64_t{sim::MaxGridCells} * sim::MaxGridCells;
    // 23 of 40 is 57.5 % and the other 17 make 42.5 %, so 58 and 43; 29 of 200 is 14.5 % against
    // 85.5 %, so 15 and 86, and 1450 of 10000 gives the same.
    for (const auto& [ones, total, one, two] : std::vector<std::tuple<std::int64_t, std::int64_t, int, int>>{
             {23, 40, 58, 43}, {29, 200, 15, 86}, {1450, 10000, 15, 86}, {largest, largest, 100, 0}, {largest / 2, largest, 50, 50}})
        EXPECT_EQ(std::make_pair(sim::SharesOf(ones, total).colorOne, sim::SharesOf(ones, total).colorTwo), std::make_pair(one, two))
            << ones << " of " << total;
}

TEST(AntWorld, ASecondResetStartsAfresh)
{
    // After 5000 steps, a reset clears every cell, the step count and the count of state-1 cells,
    // and puts the ant back at (10, 10) heading up.
    AntWorld world = WorldOf(20, 20);
    Steps(world, 5000);
    world.ResetWorld(20.0F, 20.0F);
    EXPECT_EQ(Recount(world), 0);
    EXPECT_EQ(world.stepCount(), 0);
    EXPECT_EQ(world.colorOneCount(), 0);
    EXPECT_EQ(Pose(world), std::make_tuple(10, 10, 0));
}

TEST(AntWorld, LongRunsKeepTheCountExactAndTheAntInsideTheField)
{
    // A fixed seed gives the same twelve sizes, from 1 to 60 each way, on every run.
    std::mt19937 random(20261208);
    for (int round = 0; round < 12; ++round) {
        const int width = 1 + static_cast<int>(random() % 60);
        const int height = 1 + static_cast<int>(random() % 60);
        AntWorld world = WorldOf(width, height);
        long flips = 0;
        for (int i = 0; i < 20000; ++i) {
            // In gtest, an ASSERT inside the callback returns only from the callback, so a failure
            // is reported but the stepping goes on.
            world.StepAnt([&](int x, int y, int s) {
                ASSERT_GE(x, 1);
                ASSERT_LE(x, width);
                ASSERT_GE(y, 1);
                ASSERT_LE(y, height);
                ASSERT_EQ(world.cell(x, y), s);
                ++flips;
            });
            ASSERT_GE(world.antX(), 1);
            ASSERT_LE(world.antX(), width);
            ASSERT_GE(world.antY(), 1);
            ASSERT_LE(world.antY(), height);
        }
        EXPECT_EQ(world.colorOneCount(), Recount(world)) << width << " x " << height;
        // Exactly one cell flips per step.
        EXPECT_EQ(flips, 20000);
        const auto shares = world.ColorShares();
        EXPECT_GE(shares.colorOne, 0);
        EXPECT_LE(shares.colorOne, 100);
        EXPECT_GE(shares.colorTwo, 0);
        EXPECT_LE(shares.colorTwo, 100);
    }
}

} // namespace

namespace {

// A plain world and a marking world take the same steps. isNew must be set just once for each
// flipped cell in a round, so the cells reported as new must equal the cells flipped. Marking must
// not change the ant or the count, and Unmark must return each cell's state, matching the plain
// world, while clearing the mark so the next round reports afresh.
TEST(AntWorld, MarkingStepsReportEachFlippedCellOnceAndLeaveTheRuleAlone)
{
    AntWorld plain = WorldOf(40, 30);
    AntWorld marking = WorldOf(40, 30);
    for (int round = 0; round < 3; ++round) {
        std::set<std::pair<int, int>> flipped, reported;
        for (int i = 0; i < 2000; ++i) {
            plain.StepAnt([](int, int, int) {});
            marking.StepAntMarking([&](int x, int y, int state, std::uint32_t isNew) {
                EXPECT_EQ(marking.cell(x, y), state);
                flipped.insert({x, y});
                if (isNew) {
                    EXPECT_TRUE(reported.insert({x, y}).second) << "reported twice";
                }
            });
        }
        EXPECT_EQ(reported, flipped);
        EXPECT_EQ(Pose(marking), Pose(plain));
        EXPECT_EQ(marking.colorOneCount(), Recount(marking));
        EXPECT_EQ(marking.colorOneCount(), plain.colorOneCount());
        for (auto [x, y] : flipped)
            EXPECT_EQ(marking.Unmark(x, y), plain.cell(x, y)); // every mark cleared for the next round
    }
}

} // namespace

// Packed states: rows of every length around the eight- and 64-cell chunks, each cell's bit in its
// place, rows running on without a gap.
TEST(AntWorld, PackedStatesAreTheCellsRowByRow)
{
    std::size_t allOnes = 0;
    for (const int width : {1, 7, 8, 9, 63, 64, 65, 130}) {
        AntWorld world = WorldOf(width, 11);
        Steps(world, 3000);
        const auto cells = static_cast<std::size_t>(world.gridWidth() * world.gridHeight());
        // One bit per cell, rounded up to whole 64-bit words and preset to all ones, so a bit that
        // PackStates leaves unwritten would fail wherever the cell is 0.
        std::vector<std::uint64_t> packed((cells + 63) / 64, ~std::uint64_t{0});
        world.PackStates(packed.data());
        std::size_t ones = 0;
        for (int y = 1; y <= world.gridHeight(); ++y)
            for (int x = 1; x <= world.gridWidth(); ++x) {
                // Cell (x, y) is bit i = (y - 1) x width + (x - 1), found in word i / 64 at bit i
                // % 64; with width 9, cell (2, 3) is i = 19.
                const std::size_t i = static_cast<std::size_t>(y - 1) * static_cast<std::size_t>(world.gridWidth()) + static_cast<std::size_t>(x - 1);
                ASSERT_EQ((packed[i / 64] >> (i % 64)) & 1, world.cell(x, y)) << width << " wide, cell " << x << "," << y;
                ones += world.cell(x, y);
            }
        EXPECT_EQ(ones, static_cast<std::size_t>(world.colorOneCount()));
        allOnes += ones;
    }
    // More than 100 state-1 cells in all shows that the bit checks met ones and not only zeros.
    EXPECT_GT(allOnes, 100U);
}
