/*
 * Checks two road helpers against fixed tables: RoundRatio, which rounds a fraction to the nearest
 * integer with exact halves going to the even neighbour and negatives mirrored, and GroundTop, the
 * ground surface's height at chosen x positions.
 */
#include "battle/RoadProfile.h"

#include <gtest/gtest.h>

namespace {

TEST(RoadProfile, RoundsHalvesToTheEvenNeighbour) {
    struct Case {
        long long num, den;
        int nearest;
    };
    // For example, 5/2 is 2.5, a half, so it goes to the even 2, while 7/2 is 3.5 and goes to 4;
    // 10/3 is about 3.33 and rounds to 3, and -11/3 is about -3.67 and rounds to -4.
    for (const Case c : {Case{5, 2, 2}, Case{7, 2, 4}, Case{-5, 2, -2}, Case{-7, 2, -4},
                         Case{10, 3, 3}, Case{11, 3, 4}, Case{-11, 3, -4}})
        EXPECT_EQ(road::RoundRatio(c.num, c.den), c.nearest) << c.num << "/" << c.den;
}

// The ground's landmarks: where the vehicle starts, the dip, the slopes and the ridge.
TEST(RoadProfile, GroundFollowsTheDrivingRightTable) {
    struct Case {
        int x, top;
    };
    // A larger top lies lower on screen, so 533 at x 191 to 274 is the dip and 489 at x 656 to 664
    // is the ridge.
    for (const Case c : {
             Case{0, 523},
             Case{162, 523},
             Case{177, 528},
             Case{191, 533},
             Case{274, 533},
             Case{323, 514},
             Case{370, 496},
             Case{371, 496},
             Case{564, 496},
             Case{610, 492},
             Case{656, 489},
             Case{664, 489},
             Case{679, 504},
             Case{692, 518},
             Case{693, 522},
             Case{760, 530},
             Case{799, 530},
         })
        EXPECT_EQ(road::GroundTop(c.x), c.top) << "x " << c.x;
}

} // namespace
